#include "krw/data/record_text.h"

#include "common/blanks.h"
#include "common/number_text.h"
#include "common/text_case.h"

namespace krw::data {

// The title gets a leading blank only when it has text, so an empty title adds nothing.
std::string title_suffix(const Database& db, long title) {
  const std::string text = db.name_text(title);
  return text.empty() ? text : " " + text;
}

std::string surname_line(const Database& db, const IndividualRecord& r) {
  return common::to_upper_cp437(db.name_text(r.surname)) + title_suffix(db, r.title);
}

std::string place_text(const Database& db, const common::Place& place) {
  std::string text;
  for (common::NameNumber level : place.level) {
    const std::string part = db.name_text(level);
    if (!part.empty()) text += ", " + part;
  }
  // Each part was added with ", " before it; fewer than two characters means no part had text. The
  // joined text is cut to 64 characters.
  if (text.size() < 2) return {};
  std::string joined(common::trim_right(std::string_view(text).substr(2)));
  if (joined.size() > 64) joined.resize(64);
  return joined;
}

std::string month_abbrev(int month) {
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // An unknown month keeps its three columns as blanks.
  return month >= 1 && month <= 12 ? kMonths[month - 1] : "   ";
}

std::string date_text(common::DateCode date) {
  const int year = common::date_year(date);
  const int month = common::date_month(date);
  const int day = common::date_day(date);
  // Day 7, month 3, year 1994 give " 7 Mar 1994", 11 characters; a year of 1000 or less shows as
  // blanks.
  std::string text = day != 0 ? common::right_aligned(day, 2) + " " : "   ";
  text += month_abbrev(month);
  text += year > 1000 ? " " + common::right_aligned(year, 4) : "     ";
  // A damaged code (a negative day, a five-digit year) must not change the width that screens rely on.
  text.resize(11, ' ');
  return text;
}

// Characters 7 to 10 of " 7 Mar 1994" are "1994".
std::string year_text(common::DateCode date) { return date_text(date).substr(7, 4); }

std::string full_name(const Database& db, const IndividualRecord& r, int width) {
  const std::string g1 = db.name_text(r.given1);
  const std::string g2 = db.name_text(r.given2);
  const std::string s = common::to_upper_cp437(db.name_text(r.surname));
  const std::string title = title_suffix(db, r.title);
  auto build = [&](bool with_second) {
    std::string name;
    if (!g1.empty()) name += g1 + " ";
    if (with_second && !g2.empty()) name += g2 + " ";
    name += s + title;
    return name;
  };
  const auto w = static_cast<std::size_t>(width);
  std::string name = build(true);
  // A name too wide with both given names drops the second; the result is then cut or padded to
  // exactly the width.
  if (name.size() > w) name = build(false);
  name.resize(w, ' ');
  return name;
}

}  // namespace krw::data
