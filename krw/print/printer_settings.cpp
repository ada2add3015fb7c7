/*
 * Reads and writes the printer settings file as ten lines of comma-separated items. A single table
 * of member pointers gives, for each line, the settings fields it holds and their order, so
 * parsing and formatting follow the same layout. Loading creates a missing file with the defaults
 * and rewrites a file of an older, shorter layout after completing it with defaults. On damage,
 * loading falls back to the defaults and leaves a message for the person. Saving writes the whole
 * file through common::write_file_atomically.
 */
#include "krw/print/printer_settings.h"

#include <span>
#include <variant>
#include <vector>

#include "common/file_io.h"
#include "krw/data/item_file.h"
#include "platform/files.h"

namespace krw::print {
namespace {

constexpr std::string_view kFileName = "prtopt.krw";

using Field = std::variant<std::string PrinterSettings::*, int PrinterSettings::*>;
using S = PrinterSettings;

// The items of the file, line by line, in the order they are written and read.
const std::vector<std::vector<Field>>& layout() {
  // Built once on first use. Each entry points to a text or a number member, and the variant's
  // alternative tells read_item and format_settings which kind of item to expect.
  static const std::vector<std::vector<Field>> lines = {
      {&S::init_string, &S::bold_on, &S::bold_off, &S::single_sheet, &S::translation},
      {&S::chart_mode_command, &S::chart_left_margin, &S::chart_binding, &S::chart_double_sided},
      {&S::wall_spacing, &S::wall_optimization},
      {&S::wall_mode_command, &S::wall_total_lines, &S::wall_usable_lines, &S::wall_page_length,
       &S::wall_chars_per_line, &S::wall_line_width},
      {&S::wall_dot_blank, &S::wall_dates, &S::wall_marriage_ref, &S::wall_cross_ref},
      {&S::index_mode_command, &S::index_left_margin, &S::index_binding, &S::index_column_width,
       &S::index_top_margin, &S::index_usable_lines, &S::index_double_sided},
      {&S::postscript, &S::chart_font_size, &S::wall_font_size, &S::index_font_size, &S::wall_landscape},
      {&S::device, &S::wall_cell_width},
      {&S::register_mode_command, &S::register_left_margin, &S::register_column_width,
       &S::register_top_margin, &S::register_usable_lines, &S::register_font_size, &S::register_double_sided},
      {&S::group_mode_command, &S::group_double_sided, &S::group_font_size, &S::wall_collapses},
  };
  return lines;
}

constexpr std::size_t kDeviceLine = 7;  // 0-based: line 8 begins with the device

// Reads one item into its field; false when the file is damaged there.
bool read_item(data::ItemReader& in, PrinterSettings& s, const Field& field) {
  // A text member takes a text item and any other member a number item; on failure the reader's
  // error text explains why.
  if (const auto* text = std::get_if<std::string S::*>(&field)) {
    auto value = in.text();
    if (!value) return false;
    s.*(*text) = std::move(*value);
    return true;
  }
  auto value = in.number();
  if (!value) return false;
  s.*std::get<int S::*>(field) = *value;
  return true;
}

// A device name is a path: it must fit the configuration screen and hold no control code (a zero byte
// would name another file than the one shown).
bool usable_device(std::string_view device) {
  // Checked when reading, so an edited file cannot bring in a name that the configuration screen's
  // 63-column field could not hold.
  if (device.size() > kMaxDeviceLength) return false;
  for (char c : device) {
    if (static_cast<unsigned char>(c) < 32) return false;
  }
  return true;
}

}  // namespace

ParsedSettings parse_settings(std::string_view bytes) {
  ParsedSettings result;
  PrinterSettings& s = result.settings;
  data::ItemReader in(bytes);
  const auto& lines = layout();
  auto damaged = [&](std::size_t line, std::size_t item, const std::string& why) {
    ParsedSettings d;
    d.outcome = ParsedSettings::Outcome::damaged;
    d.problem = "line " + std::to_string(line + 1) + ", item " + std::to_string(item + 1) + ": " + why;
    return d;
  };
  for (std::size_t line = 0; line < lines.size(); ++line) {
    // A file of an older layout ends after line 7, or after the device name.
    if (line == kDeviceLine && in.at_end()) {
      result.outcome = ParsedSettings::Outcome::old_layout;
      s.device = PrinterSettings{}.device;
      break;
    }
    bool old_layout = false;
    for (std::size_t item = 0; item < lines[line].size(); ++item) {
      if (line == kDeviceLine && item == 1 && in.at_end()) {
        old_layout = true;
        break;
      }
      if (!read_item(in, s, lines[line][item])) return damaged(line, item, in.error());
      if (line == kDeviceLine && item == 0 && !usable_device(s.device)) {
        return damaged(line, item, "the device name is longer than 63 characters or holds a control code");
      }
    }
    if (old_layout) {
      result.outcome = ParsedSettings::Outcome::old_layout;
      break;
    }
  }
  // A short replacement list is completed from the characters it replaces; a longer one is cut.
  if (s.translation.size() < kTranslationSize) {
    s.translation += kTranslationSource.substr(s.translation.size());
  }
  s.translation.resize(kTranslationSize);
  return result;
}

// Items are joined by commas with none after the last, and each line ends in CR LF. Texts go
// through quoted_item and numbers are written in decimal.
std::string format_settings(const PrinterSettings& settings) {
  std::string out;
  for (const auto& line : layout()) {
    for (std::size_t item = 0; item < line.size(); ++item) {
      if (item > 0) out += ',';
      if (const auto* text = std::get_if<std::string S::*>(&line[item])) {
        out += data::quoted_item(settings.*(*text));
      } else {
        out += std::to_string(settings.*std::get<int S::*>(line[item]));
      }
    }
    out += "\r\n";
  }
  return out;
}

// Always writes kFileName; the error text of the write is passed on unchanged, empty meaning
// success.
std::string save_settings(const std::filesystem::path& folder, const PrinterSettings& settings) {
  const std::string text = format_settings(settings);
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  return common::write_file_atomically(platform::path_for_writing(folder, kFileName),
                                       std::span<const std::uint8_t>(bytes, text.size()));
}

// An empty name from first_match means no file was found. The defaults are then written, so the
// next start finds a complete file.
LoadedSettings load_settings(const std::filesystem::path& folder) {
  LoadedSettings loaded;
  const std::string name = platform::first_match(folder, kFileName);
  if (name.empty()) {
    if (auto error = save_settings(folder, loaded.settings); !error.empty()) {
      loaded.message = "The printer settings cannot be written: " + error;
    }
    return loaded;
  }
  // An unreadable file is neither parsed nor overwritten.
  const auto bytes = common::read_whole_file(folder / name);
  if (!bytes) {
    loaded.message = "The printer settings in " + name + " cannot be read: the defaults are in use.";
    return loaded;
  }
  ParsedSettings parsed =
      parse_settings(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  // For a damaged file, parse_settings has already returned the defaults, so those are what is
  // taken here.
  loaded.settings = std::move(parsed.settings);
  switch (parsed.outcome) {
    case ParsedSettings::Outcome::complete: break;
    // Written back so that the file gets the full ten-line layout with the defaults filled in.
    case ParsedSettings::Outcome::old_layout:
      if (auto error = save_settings(folder, loaded.settings); !error.empty()) {
        loaded.message = "The printer settings cannot be written: " + error;
      }
      break;
    // The damaged file is not rewritten; only a later save from the configuration screen replaces
    // it.
    case ParsedSettings::Outcome::damaged:
      loaded.message = "The printer settings in " + name + " are damaged (" + parsed.problem +
                       "): the defaults are in use until they are saved again.";
      break;
  }
  return loaded;
}

}  // namespace krw::print
