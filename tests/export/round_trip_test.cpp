// The main proof of the GEDCOM export: each shared GEDCOM file is converted by the real gedscan and
// dbbuild programs, exported, converted again from the export, exported again, converted and exported a
// third time. Nothing the database holds may be lost or changed on the way.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "common/file_io.h"
#include "common/intermediate_records.h"
#include "krw/export/gedcom_file.h"
#include "krw/export/gedcom_text.h"
#include "testing/gedcom_samples.h"
#include "testing/listing_problems.h"
#include "testing/temp_folder.h"

namespace krw::gedcom_export {
namespace {

namespace fs = std::filesystem;
const std::string kBin = KRW_BIN_DIR;

int run_in(const fs::path& folder, const std::string& command) {
  const int status = std::system(("cd '" + folder.string() + "' && " + command + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// One conversion of a GEDCOM file in a folder of its own, and the export of the database it made.
struct Conversion {
  testing_support::TempFolder work;
  Database db;
  Tables tables;
  std::string listing;
  std::string exported;

  // False when the file does not convert.
  bool convert(const fs::path& gedcom, int day) {
    if (run_in(work.path(), "echo '" + gedcom.string() + "' | " + kBin + "/gedscan") != 0) return false;
    if (run_in(work.path(), kBin + "/dbbuild") != 0) return false;
    listing = work.read("OUTPUT.LST");
    const auto records = common::read_whole_file(work.path() / "INDIVGED.KRW");
    const auto names = common::read_whole_file(work.path() / "NAMES.KRW");
    if (!records || !names) return false;
    db = Database(*records, *names);
    tables = build_tables(db);
    const ExportSource source{db, tables, {}, {}, {2026, 12, day, 12, 0, 0}};
    if (write_gedcom_file(work.path(), source, {}).status != FileStatus::written) return false;
    exported = work.read(gedcom_file_name());
    return true;
  }
  fs::path export_path() const { return work.path() / gedcom_file_name(); }
};

std::string trimmed(std::string text) {
  text = without_control_codes(text);
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string place_of(const Database& db, const common::Place& place) {
  std::string text;
  for (const auto level : place.level) text += trimmed(db.name_text(level)) + ";";
  return text;
}

// What a person is, as one line of text. `as_exported` turns the first database's person into what the
// export promises to bring back: a third given name "Jr+Rev." gives the given name Jr and, when the record
// has no title of its own, the title Rev.; a sex that is no letter comes back as "U".
std::string person_facts(const Database& db, long record, bool as_exported) {
  const IndividualRecord r = fetch_record(db, record);
  std::string g3 = trimmed(db.name_text(r.given3));
  std::string title = trimmed(db.name_text(r.title));
  char sex = static_cast<char>(r.sex);
  if (as_exported) {
    if (const auto plus = g3.find('+'); plus != std::string::npos) {
      if (title.empty()) title = trimmed(g3.substr(plus + 1));
      g3 = trimmed(g3.substr(0, plus));
    }
    const bool letter = (sex >= 'A' && sex <= 'Z') || (sex >= 'a' && sex <= 'z');
    if (!letter) sex = 'U';
  }
  std::string facts = trimmed(db.name_text(r.given1)) + "|" + trimmed(db.name_text(r.given2)) + "|" + g3 +
                      "|" + trimmed(db.name_text(r.surname)) + "|" + title + "|" + std::string(1, sex);
  for (const common::Event& e : {r.birth, r.christening, r.death, r.burial}) {
    facts += "|" + std::to_string(e.date) + " " + place_of(db, e.place);
  }
  return facts;
}

// A person's number in the first database: the first record, which the export uses as its number.
long first_record(const Database& db, long record) {
  const IndividualRecord r = fetch_record(db, record);
  return r.main_record != 0 ? r.main_record : record;
}

// Every family as a line of text: the partners and children by their number in the first database (given
// by `person`), the marriage, and the children in their order.
template <typename PersonOf>
std::vector<std::string> family_facts(const Database& db, const Tables& tables, PersonOf person) {
  std::vector<std::string> families;
  for (long page = 1; page <= tables.last_page; ++page) {
    const IndividualRecord a = fetch_record(db, tables.first_record_of_page(page));
    const long p1 = person(tables.first_record_of_page(page));
    const long p2 = person(a.spouse);
    std::string facts = std::to_string(std::min(p1, p2)) + "+" + std::to_string(std::max(p1, p2)) + "|" +
                        std::to_string(a.marriage.date) + " " + place_of(db, a.marriage.place) + "|";
    for (long c = a.first_child; c != 0; c = fetch_record(db, c).next_sibling) {
      facts += std::to_string(person(c)) + ",";
    }
    families.push_back(facts);
  }
  std::sort(families.begin(), families.end());
  return families;
}

// The individual numbers of an export in the order of its INDI records: the reader numbers them 1, 2, ...
std::vector<long> individuals_in_order(const std::string& exported) {
  std::vector<long> numbers;
  std::istringstream in(exported);
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("0 @I") && line.find("@ INDI") != std::string::npos) {
      numbers.push_back(std::stol(line.substr(4)));
    }
  }
  return numbers;
}

std::string without_date_line(const std::string& exported) {
  const auto at = exported.find("\r\n1 DATE ");
  if (at == std::string::npos) return exported;
  return exported.substr(0, at) + exported.substr(exported.find("\r\n", at + 2));
}

template <typename T>
std::string first_differences(const std::vector<T>& expected, const std::vector<T>& actual) {
  std::ostringstream out;
  int shown = 0;
  for (std::size_t k = 0; k < std::max(expected.size(), actual.size()) && shown < 5; ++k) {
    const std::string e = k < expected.size() ? expected[k] : "(none)";
    const std::string a = k < actual.size() ? actual[k] : "(none)";
    if (e != a) {
      out << "\n  #" << k << " expected " << e << "\n  #" << k << " got      " << a;
      ++shown;
    }
  }
  return out.str();
}

// Converts, exports and converts again, twice, and checks that nothing changed on the way. The first
// conversion is given back for further checks.
void check_round_trip(const fs::path& gedcom, Conversion& first) {
  Conversion second, third;
  ASSERT_TRUE(first.convert(gedcom, 1));
  ASSERT_TRUE(second.convert(first.export_path(), 2));
  ASSERT_TRUE(third.convert(second.export_path(), 3));

  // The second conversion finds nothing that the first did not.
  EXPECT_EQ(testing_support::new_problems(first.listing, second.listing), (std::map<std::string, int>{}));

  // The same people: the n-th individual of the export is record n of the second database.
  const std::vector<long> order = individuals_in_order(first.exported);
  ASSERT_EQ(order.size() * common::kPersonRecordSize, second.work.read("PEOPLE.KRW").size());
  std::vector<std::string> expected_people, people;
  std::vector<bool> exported(static_cast<std::size_t>(first.db.record_count()) + 1, false);
  for (std::size_t k = 0; k < order.size(); ++k) {
    exported[static_cast<std::size_t>(order[k])] = true;
    expected_people.push_back(person_facts(first.db, order[k], true));
    people.push_back(person_facts(second.db, static_cast<long>(k) + 1, false));
  }
  EXPECT_EQ(expected_people, people) << first_differences(expected_people, people);
  // Everyone left out has no family link at all.
  for (long n = 1; n <= first.db.record_count(); ++n) {
    const IndividualRecord r = fetch_record(first.db, first_record(first.db, n));
    if (!exported[static_cast<std::size_t>(first_record(first.db, n))]) {
      EXPECT_TRUE(r.father == 0 && r.spouse == 0 && r.first_child == 0) << "record " << n << " left out";
    }
  }

  // The same families, with the same marriages and the same children in the same order.
  const auto in_first =
      family_facts(first.db, first.tables, [&](long r) { return first_record(first.db, r); });
  const auto in_second = family_facts(second.db, second.tables, [&](long r) {
    const long k = first_record(second.db, r);
    return k >= 1 && k <= static_cast<long>(order.size()) ? order[static_cast<std::size_t>(k - 1)] : -k;
  });
  EXPECT_EQ(in_first, in_second) << first_differences(in_first, in_second);

  // Once converted from an export, the file comes out the same again, apart from the day in its header.
  EXPECT_EQ(without_date_line(second.exported), without_date_line(third.exported));
  EXPECT_NE(second.exported, third.exported);
}

class RoundTrip : public ::testing::TestWithParam<const char*> {};

TEST_P(RoundTrip, ExportConvertsBackToTheSameFamilyHistory) {
  SKIP_WITHOUT_GEDCOM_SAMPLES();
  Conversion first;
  check_round_trip(testing_support::gedcom_sample(GetParam()), first);
}

// What the shared files do not hold: a couple without a partner of sex "F" (the builder keeps their
// children last first), a sex that is no letter, a title in the third given name, a year of 1000, place
// levels left empty, a person without links and a family without wife.
TEST(RoundTrip, ForgottenCornersComeBack) {
  testing_support::TempFolder source;
  source.write(
      "corners.ged",
      "0 HEAD\r\n1 SOUR TEST\r\n1 SUBM @U1@\r\n1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n"
      "1 CHAR UTF-8\r\n0 @U1@ SUBM\r\n1 NAME Tester\r\n"
      "0 @I1@ INDI\r\n1 NAME John William Jr+Rev. /Smith/\r\n1 SEX M\r\n1 BIRT\r\n2 DATE 1 JAN 1000\r\n"
      "2 PLAC , Suffolk, Massachusetts\r\n1 FAMS @F1@\r\n"
      "0 @I2@ INDI\r\n1 NAME Pat /Jones/\r\n1 SEX U\r\n1 DEAT\r\n2 PLAC Boston, , Massachusetts\r\n"
      "1 FAMS @F1@\r\n"
      "0 @I3@ INDI\r\n1 NAME Ann /Smith/\r\n1 SEX F\r\n1 FAMC @F1@\r\n"
      "0 @I4@ INDI\r\n1 NAME Bob /Smith/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
      "0 @I5@ INDI\r\n1 NAME Cid /Smith/\r\n1 SEX ?\r\n1 FAMC @F1@\r\n"
      "0 @I6@ INDI\r\n1 NAME Lone /Person/\r\n1 SEX F\r\n"
      "0 @I7@ INDI\r\n1 NAME Edward_VII Albert /Wettin/\r\n1 TITL King of England\r\n1 SEX M\r\n"
      "1 FAMS @F2@\r\n"
      "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n1 CHIL @I5@\r\n"
      "1 MARR\r\n2 DATE MAR 1875\r\n"
      "0 @F2@ FAM\r\n1 HUSB @I7@\r\n"
      "0 TRLR\r\n");
  Conversion first;
  check_round_trip(source.path() / "corners.ged", first);
  // The children go out in the order of the file they came from, not in the builder's order.
  const auto at = first.exported.find("0 @F1@ FAM\r\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(
      first.exported.substr(at, first.exported.find("0 @F2@", at) - at),
      "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n1 CHIL @I4@\r\n1 CHIL @I5@\r\n1 MARR\r\n"
      "2 DATE MAR 1875\r\n");
}

INSTANTIATE_TEST_SUITE_P(SharedFiles, RoundTrip,
                         ::testing::Values("royal92.ged", "pres2020.ged", "TGC551.ged", "TGC551LF.ged",
                                           "TGC55C.ged", "TGC55CLF.ged", "allged.ged", "ANSEL.GED",
                                           "unicode-littleendian-crlf.ged", "555SAMPLE.GED",
                                           "555SAMPLE16BE.GED", "555SAMPLE16LE.GED", "Simpsons.ged"),
                         [](const auto& param_info) {
                           std::string name = param_info.param;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace krw::gedcom_export
