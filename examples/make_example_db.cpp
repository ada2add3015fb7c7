// Writes the example family database (INDIVGED.KRW and NAMES.KRW) into the folder given, so that the
// browser has a family to show: five generations of the Harrow family, with second marriages, a family
// whose father is unknown, a family of twelve children and people who never married.
#include <cstdio>
#include <filesystem>

#include "common/family_builder.h"

namespace {

using common::FamilyBuilder;
using common::RecordNumber;

// Places shared by several people, so each is written the same wherever it is used.
constexpr const char* kEly = "Ely, Cambridgeshire, England";
constexpr const char* kLynn = "King's Lynn, Norfolk, England";
constexpr const char* kYork = "York, Yorkshire, England";

// Adds every person and family of the example; each person call gives the record number that later
// marriages take as husband, wife or child.
void describe(FamilyBuilder& f) {
  // Edmund is the only person with all four events and their places set; fields left out of the
  // braces stay at their defaults.
  const auto edmund = f.person("Edmund James /Harrow/", 'M',
                               {.birth = 18010412,
                                .birth_place = kEly,
                                .christening = 18010419,
                                .christening_place = "St Mary, Ely",
                                .death = 18700302,
                                .death_place = kEly,
                                .burial = 18700306,
                                .burial_place = "Ely Cathedral, Ely"});
  const auto clara =
      f.person("Clara /Voss/", 'F', {.birth = 18050900, .birth_place = kLynn, .death = 18811118});
  const auto thomas =
      f.person("Thomas Edmund /Harrow/", 'M', {.birth = 18250217, .birth_place = kEly, .death = 18990000});
  const auto hannah =
      f.person("Hannah /Harrow/", 'F', {.birth = 18270630, .birth_place = kEly, .death = 19020114});
  const auto george = f.person("George William /Harrow/", 'M', {.birth = 18300000, .birth_place = kEly});
  const auto lucy =
      f.person("Lucy /Harrow/", 'F', {.birth = 18331001, .birth_place = kEly, .death = 19100000});
  const auto walter =
      f.person("Walter /Harrow/", 'M', {.birth = 18360700, .birth_place = kEly, .death = 18950000});
  // Edmund and Clara head the first generation; the children are given in the order they were
  // born.
  f.marry(edmund, clara, {18240605, "Ely, Cambridgeshire"}, {thomas, hannah, george, lucy, walter});

  // Thomas marries twice: Ann dies young, Rose raises the younger children.
  const auto ann = f.person("Ann /Pell/", 'F', {.birth = 18260300, .death = 18500811, .death_place = kEly});
  const auto rose =
      f.person("Rose Ellen /Quill/", 'F', {.birth = 18301224, .birth_place = kLynn, .death = 19150000});
  const auto mary = f.person("Mary /Harrow/", 'F', {.birth = 18490120, .birth_place = kEly});
  const auto alfred =
      f.person("Alfred /Harrow/", 'M', {.birth = 18530000, .birth_place = kLynn, .death = 19300000});
  const auto edith =
      f.person("Edith May /Harrow/", 'F', {.birth = 18550500, .birth_place = kLynn, .death = 19400000});
  const auto frank = f.person("Frank /Harrow/", 'M', {.birth = 18570000, .death = 18580000});
  // Thomas is husband in two families, so the same record number appears in both marry calls.
  f.marry(thomas, ann, {18480300, kEly}, {mary});
  f.marry(thomas, rose, {18520714, kLynn}, {alfred, edith, frank});

  // Hannah and Samuel Ide have twelve children.
  const auto samuel =
      f.person("Samuel /Ide/", 'M', {.birth = 18240000, .birth_place = kYork, .death = 18980000});
  std::vector<RecordNumber> ides;
  // Names alternate female and male to match i % 2 below: even positions such as Sarah give 'F',
  // odd ones such as John give 'M'.
  const char* names[] = {"Sarah", "John",   "Martha", "Peter",  "Alice", "James",
                         "Ruth",  "Daniel", "Esther", "Joseph", "Agnes", "Philip"};
  for (int i = 0; i < 12; ++i) {
    ides.push_back(f.person(std::string(names[i]) + " /Ide/", i % 2 ? 'M' : 'F',
                            {.birth = 18470000 + i * 15000 + 101, .birth_place = kYork}));
  }
  // The twelve children go in as one list, in the order of names.
  f.marry(samuel, hannah, {18461010, kYork}, ides);

  const auto jane = f.person("Jane /Orme/", 'F', {.birth = 18330000});
  const auto arthur = f.person("Arthur /Harrow/", 'M', {.birth = 18580000, .birth_place = kEly});
  f.marry(george, jane, {18570000, kEly}, {arthur});

  // Nobody knows who the mother of Walter's children was.
  const auto ellen = f.person("Ellen /Harrow/", 'F', {.birth = 18600300, .birth_place = kYork});
  const auto percy = f.person("Percy /Harrow/", 'M', {.birth = 18620000, .birth_place = kYork});
  // 0 in place of a wife gives a family with only a father.
  f.marry(walter, 0, {}, {ellen, percy});

  // Edith is widowed and marries again.
  const auto henry = f.person("Henry /Crane/", 'M', {.birth = 18500000, .death = 18780000});
  const auto oscar = f.person("Oscar /Wylde/", 'M', {.birth = 18540000});
  const auto dora = f.person("Dora /Crane/", 'F', {.birth = 18760000});
  const auto ivy = f.person("Ivy /Wylde/", 'F', {.birth = 18820000});
  // Edith is wife in two families, each with its own child.
  f.marry(henry, edith, {18750000, kLynn}, {dora});
  f.marry(oscar, edith, {18800600, kLynn}, {ivy});

  // A traveller from Bremen marries Ellen.
  const auto jose =
      f.person("Jos\x82 /M\x81ller/", 'M', {.birth = 18580000, .birth_place = "Bremen, Germany"});
  const auto rudi = f.person("Rudi /M\x81ller/", 'M', {.birth = 18850000, .birth_place = kYork});
  f.marry(jose, ellen, {18840000, kYork}, {rudi});

  const auto beatrice = f.person("Beatrice /Lowe/", 'F', {.birth = 18560000});
  const auto charles = f.person("Charles /Harrow/", 'M', {.birth = 18800000});
  const auto violet = f.person("Violet /Dunn/", 'F', {.birth = 18820000});
  const auto albert = f.person("Albert /Harrow/", 'M', {.birth = 19050000, .death = 19700000});
  // Alfred, Charles and Albert continue Edmund and Thomas down to the fifth generation; these two
  // marriages give a date and no place.
  f.marry(alfred, beatrice, {18790000}, {charles});
  f.marry(charles, violet, {19040000}, {albert});

  const auto peter_wife = f.person("Grace /Holt/", 'F', {.birth = 18520000});
  const auto tom = f.person("Tom /Ide/", 'M', {.birth = 18760000});
  // ides[3] is Peter, the fourth child listed, so Tom joins the Ide line.
  f.marry(ides[3], peter_wife, {18740000}, {tom});
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the folder; a usage error exits with 2, a failed write with 1.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_example_db FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  // The error code stops a failure from throwing; it is not looked at, so only the result of write
  // decides the exit status.
  std::filesystem::create_directories(folder, ec);
  FamilyBuilder family;
  describe(family);
  // Called once every person and family is described, before anything is written.
  family.rank_index();
  // write returns an empty string on success and a message otherwise.
  if (const std::string error = family.write(folder); !error.empty()) {
    std::fprintf(stderr, "make_example_db: %s\n", error.c_str());
    return 1;
  }
  std::printf("Example family written to %s\n", folder.c_str());
  return 0;
}
