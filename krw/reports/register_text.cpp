#include "krw/reports/register_text.h"

#include "common/blanks.h"
#include "krw/data/record_text.h"
#include "krw/data/tables.h"

namespace krw::reports {
namespace {

// The person's name as the register writes it, or empty.
std::string plain_name(const data::Database& db, const common::IndividualRecord& r) {
  return std::string(common::trim(data::full_name(db, r, 100)));
}

std::string name_text(const data::Database& db, const common::IndividualRecord& r) {
  const std::string name = plain_name(db, r);
  return name.empty() ? "NAME UNKNOWN" : name;
}

// ", son of " or ", daughter of " and the parents whose names are known; nothing when neither is. The
// father is fetched, so that the mother is found also when his record was split by the collapse pass.
std::string parents_text(const data::Database& db, const common::IndividualRecord& r) {
  if (r.father == 0) return {};
  const common::IndividualRecord father = data::fetch_record(db, r.father);
  const std::string father_name = plain_name(db, father);
  const std::string mother_name =
      father.spouse != 0 ? plain_name(db, data::fetch_record(db, father.spouse)) : std::string();
  if (father_name.empty() && mother_name.empty()) return {};
  std::string text = r.sex == 'F' ? ", daughter of " : ", son of ";
  text += father_name;
  if (!father_name.empty() && !mother_name.empty()) text += " and ";
  text += mother_name;
  return text;
}

// Phrases one after the other: the first after the separator it starts with, each later one after "; ".
class Phrases {
 public:
  Phrases(const data::Database& db, std::string_view first_separator)
      : db_(db), separator_(first_separator) {}
  void add(std::string_view word, const common::Event& event) {
    const std::string phrase = event_phrase(db_, separator_, word, event);
    if (phrase.empty()) return;
    text_ += phrase;
    separator_ = "; ";
  }
  const std::string& text() const { return text_; }

 private:
  const data::Database& db_;
  std::string separator_;
  std::string text_;
};

void add_life(Phrases& phrases, const common::IndividualRecord& r) {
  phrases.add("born ", r.birth);
  phrases.add("christened ", r.christening);
  phrases.add("died ", r.death);
  phrases.add("buried ", r.burial);
}

}  // namespace

std::string event_phrase(const data::Database& db, std::string_view separator, std::string_view word,
                         const common::Event& event) {
  const std::string date = data::date_text(event.date);
  const std::string_view day_month_year = common::trim(date);
  const std::string place(common::trim(data::place_text(db, event.place)));
  if (day_month_year.empty() && place.empty()) return {};
  std::string text(separator);
  text += word;
  if (!day_month_year.empty()) {
    const bool on_a_day =
        !common::trim(date.substr(0, 3)).empty() && !common::trim(date.substr(3, 3)).empty();
    text += on_a_day ? "on " : "in ";
    text += day_month_year;
    if (!place.empty()) text += ' ';
  }
  if (!place.empty()) text += "in " + place;
  return text;
}

std::string entry_text(const data::Database& db, long record) {
  const common::IndividualRecord r = data::fetch_record(db, record);
  std::string text = name_text(db, r) + parents_text(db, r);
  Phrases life(db, ", ");
  add_life(life, r);
  text += life.text() + ".";
  if (r.spouse == 0) return text;
  const common::IndividualRecord spouse = data::fetch_record(db, r.spouse);
  text += r.sex == 'F' ? " She " : " He ";
  text += "married " + name_text(db, spouse) + parents_text(db, spouse) + ",";
  Phrases marriage(db, " ");
  marriage.add("", spouse.marriage);
  add_life(marriage, spouse);
  return text + marriage.text() + ".";
}

std::vector<std::string> wrap_words(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width > 0 ? width : 1);
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (text.size() - at > w) {
    // The last blank with no more than `w` characters before it on the line.
    const std::size_t blank = text.rfind(' ', at + w);
    if (blank != std::string_view::npos && blank > at) {
      lines.emplace_back(text.substr(at, blank - at));
      at = blank + 1;
    } else {
      lines.emplace_back(text.substr(at, w));
      at += w;
    }
  }
  lines.emplace_back(text.substr(at));
  return lines;
}

}  // namespace krw::reports
