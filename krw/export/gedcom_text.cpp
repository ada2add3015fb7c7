/*
 * Turns database values into GEDCOM line values: control codes are dropped, name words escaped,
 * dates and places put in GEDCOM form, and a whole line converted from code page 437 to UTF-8.
 * Each function works only on its argument and keeps no state.
 */
#include "krw/export/gedcom_text.h"

#include "common/cp437.h"

namespace krw::gedcom_export {

std::string without_control_codes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 128 and above are kept; file_text converts them later with the rest of the line.
    if (byte >= 32 && byte != 127) out.push_back(c);
  }
  return out;
}

std::string name_word(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == ' ') c = '_';
    if (c == '/') c = '\\';
  }
  return out;
}

std::string gedcom_date(common::DateCode date) {
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const int year = common::date_year(date);
  if (year <= 0) return {};
  const int month = common::date_month(date);
  const int day = common::date_day(date);
  std::string text;
  if (month >= 1 && month <= 12) {
    // A day is written only with a valid month: year 1850 with month 0 and day 5 gives just
    // "1850".
    if (day >= 1 && day <= 31) text = std::to_string(day) + " ";
    text += kMonths[month - 1];
    text += ' ';
  }
  return text + std::to_string(year);
}

std::string gedcom_place(const std::array<std::string, 4>& levels) {
  std::size_t used = 0;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    // used is one past the last level with text: {"Boston", "", "Suffolk", ""} gives 3 and the
    // text "Boston, , Suffolk".
    if (!levels[level].empty()) used = level + 1;
  }
  if (used == 0) return {};
  std::string text = levels[0];
  for (std::size_t level = 1; level < used; ++level) text += ", " + levels[level];
  // A single level goes out as "Boston,,,", the form the system has always written.
  if (used == 1) text += ",,,";
  return text;
}

std::string file_text(std::string_view line) { return common::cp437_to_utf8(line); }

}  // namespace krw::gedcom_export
