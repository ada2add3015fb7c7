#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace krw::print {

// The box-drawing characters that the translation table replaces on output, in the order of its entries
// (keys "A" to "^" of the table editor).
inline constexpr std::string_view kTranslationSource =
    "\xDA\xBF\xD9\xC0\xC4\xB3\xC1\xC2\xC3\xB4\xC5\xC6\xB5\xC9\xBB"
    "\xBC\xC8\xCD\xBA\xCF\xD1\xC7\xB6\xCC\xB9\xFA\xD8\xCA\xB8\xD5";
inline constexpr std::size_t kTranslationSize = 30;

// All print settings and printer control strings. Control strings are bytes of any value; numbers and
// flags are 16-bit values (a flag is set when it is not 0).
struct PrinterSettings {
  std::string init_string = "\x1B@";
  std::string bold_on =
      "\x1B"
      "E";
  std::string bold_off =
      "\x1B"
      "F";
  int single_sheet = 0;
  std::string translation = std::string(kTranslationSource);
  std::string chart_mode_command = "\x12";
  int chart_left_margin = 1;
  int chart_binding = 5;
  int chart_double_sided = 0;
  int wall_spacing = 1;
  int wall_optimization = 4;
  std::string wall_mode_command = "\x12";
  int wall_total_lines = 66;
  int wall_usable_lines = 66;
  int wall_page_length = 11;
  int wall_chars_per_line = 80;
  int wall_line_width = 8;
  int wall_dot_blank = -1;
  int wall_dates = -1;
  int wall_marriage_ref = -1;
  int wall_cross_ref = -1;
  std::string index_mode_command = "\x0F";
  int index_left_margin = 10;
  int index_binding = 6;
  int index_column_width = 60;
  int index_top_margin = 6;
  int index_usable_lines = 54;
  int index_double_sided = 0;
  int postscript = 0;
  int chart_font_size = 12;
  int wall_font_size = 12;
  int index_font_size = 12;
  int wall_landscape = 0;
  std::string device = "prn";
  int wall_cell_width = 11;
  std::string register_mode_command = "\x0F";
  int register_left_margin = 10;
  int register_column_width = 65;
  int register_top_margin = 6;
  int register_usable_lines = 54;
  int register_font_size = 12;
  int register_double_sided = 0;
  std::string group_mode_command = "\x1B\x0F";
  int group_double_sided = 0;
  int group_font_size = 7;
  int wall_collapses = 0;

  bool operator==(const PrinterSettings&) const = default;
};

inline constexpr std::size_t kMaxDeviceLength = 63;

// What was made of the bytes of a settings file.
struct ParsedSettings {
  enum class Outcome {
    complete,    // every item was read
    old_layout,  // the file ended after line 7 or after the device name: the rest are defaults
    damaged,     // the settings are the defaults; `problem` says where the file went wrong
  };
  PrinterSettings settings;
  Outcome outcome = Outcome::complete;
  std::string problem;
};

ParsedSettings parse_settings(std::string_view bytes);
// The 10 lines of the settings file. Every text must satisfy can_be_item.
std::string format_settings(const PrinterSettings& settings);

// The settings as start-up loads them from prtopt.krw in `folder`. A missing file is created with the
// defaults, a file of an older layout is completed and written anew. A damaged file is left as it is and
// the defaults are used. `message` tells the person what went wrong, empty when nothing did.
struct LoadedSettings {
  PrinterSettings settings;
  std::string message;
};
LoadedSettings load_settings(const std::filesystem::path& folder);

// Writes prtopt.krw anew. Returns an error text, empty on success; a failed write leaves the old file.
std::string save_settings(const std::filesystem::path& folder, const PrinterSettings& settings);

}  // namespace krw::print
