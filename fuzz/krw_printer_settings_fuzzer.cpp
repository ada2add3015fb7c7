// prtopt.krw as a person may have left it: reading never fails in a way that crashes, the settings read
// are within what the screens and the file can hold, and writing them gives a file that reads back the
// same. A damaged file gives the defaults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/krw_check.h"
#include "krw/data/item_file.h"
#include "krw/print/printer_settings.h"

using krw_fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const krw::print::ParsedSettings parsed = krw::print::parse_settings(bytes);
  const krw::print::PrinterSettings& s = parsed.settings;
  if (parsed.outcome == krw::print::ParsedSettings::Outcome::damaged) {
    check(s == krw::print::PrinterSettings{});
    check(!parsed.problem.empty());
    return 0;
  }
  check(s.translation.size() == krw::print::kTranslationSize);
  check(s.device.size() <= krw::print::kMaxDeviceLength);
  for (char c : s.device) check(static_cast<unsigned char>(c) >= 32);
  for (const std::string* text : {&s.init_string, &s.bold_on, &s.bold_off, &s.translation, &s.device,
                                  &s.chart_mode_command, &s.index_mode_command}) {
    check(krw::data::can_be_item(*text));
  }
  const krw::print::ParsedSettings again = krw::print::parse_settings(krw::print::format_settings(s));
  check(again.outcome == krw::print::ParsedSettings::Outcome::complete);
  check(again.settings == s);
  return 0;
}
