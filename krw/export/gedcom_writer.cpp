/*
 * Writes a whole GEDCOM file as lines to a LineSink, following the ExportPlan that plan_export
 * works out before any line goes out. write puts out the header and submitter, then each planned
 * person at the record where the pass over all records reaches it, then each written family in
 * page order, then the trailer. The progress hook and the cancel check run once per record and
 * once per page. After the first line the sink refuses, no further line is sent and the outcome is
 * sink_failed.
 */
#include "krw/export/gedcom_writer.h"

#include "common/text_case.h"
#include "krw/export/gedcom_text.h"

namespace krw::gedcom_export {
namespace {

std::string trailing_blanks_removed(std::string text) {
  const auto end = text.find_last_not_of(' ');
  // A text of only blanks gives npos and is erased entirely; "Ann  " keeps "Ann".
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::string in_case(std::string surname, LastNameCase last_name_case) {
  switch (last_name_case) {
    case LastNameCase::unchanged: return surname;
    case LastNameCase::all_upper: return common::to_upper_cp437(surname);
    case LastNameCase::capitalized:
      for (std::size_t k = 0; k < surname.size(); ++k) {
        char& c = surname[k];
        // Only ASCII letters change, the first raised and the rest lowered: "mcDONALD" becomes
        // "Mcdonald", while code page 437 letters keep their case.
        if (k == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (k > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      }
      return surname;
  }
  return surname;
}

std::string cross_reference(char kind, long number) {
  return "@" + std::string(1, kind) + std::to_string(number) + "@";
}

class Writer {
 public:
  Writer(const ExportSource& source, const ExportOptions& options, LineSink& sink, const ExportHooks& hooks)
      : source_(source), db_(source.db), options_(options), sink_(sink), hooks_(hooks) {}

  WriteSummary write() {
    // The plan comes first because a person's FAMS and FAMC lines name families that are written
    // only later.
    const ExportPlan plan = plan_export(db_, source_.tables, options_.contents, source_.on_chart);
    header();
    std::size_t next = 0;
    const long records = db_.record_count();
    // A refused line ends the loop early; the trailer is then not sent, and finish reports
    // sink_failed.
    for (long t = 1; t <= records && !failed_; ++t) {
      if (stopped(Stage::individuals, t, records)) return finish(WriteOutcome::cancelled);
      while (next < plan.people.size() && plan.people[next].reached_at == t) individual(plan.people[next++]);
    }
    // Entry 0 of families is not used; the plan holds at least that entry, so last is never
    // negative.
    const long last = static_cast<long>(plan.families.size()) - 1;
    for (long page = 1; page <= last && !failed_; ++page) {
      if (stopped(Stage::families, page, last)) return finish(WriteOutcome::cancelled);
      if (plan.families[static_cast<std::size_t>(page)].written) {
        family(page, plan.families[static_cast<std::size_t>(page)]);
      }
    }
    line("0 TRLR");
    return finish(failed_ ? WriteOutcome::sink_failed : WriteOutcome::complete);
  }

 private:
  bool stopped(Stage stage, long done, long total) {
    if (hooks_.progress) hooks_.progress(stage, done, total);
    return hooks_.cancel_requested && hooks_.cancel_requested();
  }

  WriteSummary finish(WriteOutcome outcome) {
    // A sink failure outranks a cancel or a completion.
    summary_.outcome = failed_ ? WriteOutcome::sink_failed : outcome;
    return summary_;
  }

  void line(const std::string& text) {
    // The conversion covers the whole line, tags and cross-references included.
    if (!failed_ && !sink_.put(file_text(text))) failed_ = true;
  }

  std::string text_of(long name_number) const { return without_control_codes(db_.name_text(name_number)); }
  std::string word_of(long name_number) const { return name_word(text_of(name_number)); }

  void header() {
    line("0 HEAD");
    line("1 SOUR KRWEXPRT");
    line("2 VERS D");
    const platform::LocalTime& today = source_.today;
    // The date is packed as year × 10000 + month × 100 + day, so 5 March 1850 gives 18500305; an
    // empty result leaves out the DATE line.
    const std::string date = gedcom_date(today.year * 10000 + today.month * 100 + today.day);
    if (!date.empty()) line("1 DATE " + date);
    line("1 SUBM @S1@");
    line("1 FILE " + std::string(data::kDatabaseName) + ".GED");
    line("1 GEDC");
    line("2 VERS 5.5.1");
    line("2 FORM LINEAGE-LINKED");
    line("1 CHAR " + std::string(kCharacterSet));

    std::array<std::string, 4> preparer;
    for (std::size_t k = 0; k < preparer.size(); ++k) {
      preparer[k] = without_control_codes(source_.preparer[k]);
    }
    line("0 @S1@ SUBM");
    // A submitter record must have a name, and nothing may have filled the preparer lines.
    line("1 NAME " + (preparer[0].empty() ? std::string("Unknown") : preparer[0]));
    if (!preparer[1].empty()) {
      line("1 ADDR " + preparer[1]);
      if (!preparer[2].empty()) line("2 CONT " + preparer[2]);
    } else if (!preparer[2].empty()) {
      line("1 ADDR " + preparer[2]);  // a continuation needs an address line to continue
    }
    if (!preparer[3].empty()) line("1 PHON " + preparer[3]);
  }

  void event(const char* tag, common::DateCode date, const common::Place& place) {
    std::array<std::string, 4> levels;
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k] = text_of(place.level[k]);
    const std::string date_value = gedcom_date(date);
    const std::string place_value = gedcom_place(levels);
    // An event with neither date nor place is left out entirely.
    if (date_value.empty() && place_value.empty()) return;
    line(std::string("1 ") + tag);
    if (!date_value.empty()) line("2 DATE " + date_value);
    if (!place_value.empty()) line("2 PLAC " + place_value);
  }

  void individual(const PlannedPerson& person) {
    const IndividualRecord r = fetch_record(db_, person.number);
    line("0 " + cross_reference('I', person.number) + " INDI");

    // The third given name may carry a title after "+". word_of has already turned blanks into
    // "_", so "John+Jr Esq" gives "John" in the name and "Jr_Esq" as a title.
    const std::string g3 = word_of(r.given3);
    const auto plus = g3.find('+');
    std::string name = "1 NAME " + word_of(r.given1) + " " + word_of(r.given2) + " " + g3.substr(0, plus);
    const std::string surname = word_of(r.surname);
    if (!surname.empty()) name += "/" + in_case(surname, options_.last_name_case) + "/";
    // Empty given names still leave their blanks inside the line; only blanks at the end are
    // removed.
    line(trailing_blanks_removed(name));
    // The record's own title first: a reader that keeps one title keeps the one the screens show.
    const std::string title = word_of(r.title);
    if (!title.empty()) line("1 TITL " + title);
    if (plus != std::string::npos) {
      const std::string suffix_title = trailing_blanks_removed(g3.substr(plus + 1));
      if (!suffix_title.empty()) line("1 TITL " + suffix_title);
    }
    const char sex = static_cast<char>(r.sex);
    // Any ASCII letter goes out as it is stored, lower case included; any other byte gives "U".
    const bool letter = (sex >= 'A' && sex <= 'Z') || (sex >= 'a' && sex <= 'z');
    line(std::string("1 SEX ") + (letter ? sex : 'U'));
    event("BIRT", r.birth.date, r.birth.place);
    event("CHR", r.christening.date, r.christening.place);
    event("DEAT", r.death.date, r.death.place);
    event("BURI", r.burial.date, r.burial.place);
    // The REFN carries the same number as the @I..@ cross-reference.
    line("1 REFN " + std::to_string(person.number));
    for (const long page : person.spouse_families) line("1 FAMS " + cross_reference('F', page));
    for (const long page : person.child_families) line("1 FAMC " + cross_reference('F', page));
    ++summary_.individuals;
  }

  void family(long page, const PlannedFamily& family) {
    line("0 " + cross_reference('F', page) + " FAM");
    // A partner who is not in the file gets no HUSB or WIFE line.
    if (family.husband != 0) line("1 HUSB " + cross_reference('I', family.husband));
    if (family.wife != 0) line("1 WIFE " + cross_reference('I', family.wife));
    for (const long child : family.children) line("1 CHIL " + cross_reference('I', child));
    event("MARR", family.marriage.date, family.marriage.place);
    ++summary_.families;
  }

  const ExportSource& source_;
  const Database& db_;
  const ExportOptions& options_;
  LineSink& sink_;
  const ExportHooks& hooks_;
  bool failed_ = false;
  WriteSummary summary_;
};

}  // namespace

WriteSummary write_gedcom(const ExportSource& source, const ExportOptions& options, LineSink& sink,
                          const ExportHooks& hooks) {
  // Each call gets a fresh Writer, so the failure flag and counts start clean for every export.
  return Writer(source, options, sink, hooks).write();
}

}  // namespace krw::gedcom_export
