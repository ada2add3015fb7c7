/*
 * Grows a made-up family tree from the founder couple, generation by generation, with every choice
 * drawn from a seeded Random so that the same FamilyShape always gives the same FamilyFiles.
 * Generator keeps its own people and families lists, 0-based and parallel to the person numbers it
 * feeds into FamilyFiles. Each round gives every family of the generation its children and groups
 * those children by their grandparents' family. It then marries them, and those marriages form the
 * next generation. Growth stops when room(), the records left after people made and records the
 * database will add, runs short. Unlinked people and then all families go into FamilyFiles last.
 */
#include "testing/family_generator.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace testing_support {
namespace {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // n must be above 0; the remainder gives 0 to n - 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits scaled into [0, 1): p of 0 is never true, p of 1 always.
  bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }

 private:
  std::uint64_t state_;
};

// Entries 0 and 1 are the founder couple's surnames.
constexpr std::array<const char*, 24> kSurnames = {
    "Abbot",  "Barrow", "Carver", "Dalton", "Ellery", "Fenwick", "Garland", "Hollis",
    "Ingram", "Jessop", "Kendal", "Lowell", "Marley", "Norris",  "Oakes",   "Pryor",
    "Quill",  "Radley", "Stroud", "Tolley", "Upton",  "Varley",  "Wexford", "Yarrow"};
constexpr std::array<const char*, 12> kMen = {"Amos", "Basil",  "Cyril", "Edwin", "Felix", "Giles",
                                              "Hugo", "Jasper", "Linus", "Milo",  "Otto",  "Rufus"};
constexpr std::array<const char*, 12> kWomen = {"Ada",   "Bess", "Clara", "Edna",  "Flora", "Greta",
                                                "Hazel", "Ivy",  "Lena",  "Mabel", "Nell",  "Opal"};

struct Person {
  char sex;
  int year;
  int child_of;  // index into families, -1 for the founders and people who married in
  int marriages = 0;
};

struct Family {
  int husband;  // 0 = missing
  int wife;
  int year;
  std::vector<int> children;
};

class Generator {
 public:
  explicit Generator(const FamilyShape& shape) : shape_(shape), random_(shape.seed) {}

  FamilyFiles run() {
    const int founder = add_person('M', 1700, -1, kSurnames[0]);
    const int founder_wife = add_person('F', 1702, -1, kSurnames[1]);
    std::vector<int> generation_families = {add_family(founder, founder_wife, 1725)};
    while (!generation_families.empty() && room() > 0) {
      std::vector<int> children;
      // A small generation has larger families, so that the tree does not die out.
      const int fewest = generation_families.size() < 20 ? 3 : 0;
      for (int fam : generation_families) {
        const int count =
            random_.chance(0.02) ? 8 + random_.below(20) : fewest + random_.below(6 - fewest / 2);
        for (int i = 0; i < count && room() > 0; ++i) children.push_back(add_child(fam));
      }
      cousins_.clear();
      // Each child also lands in its own group, so a later find_cousin never sees an empty list.
      for (int child : children) cousins_[grandparents(child)].push_back(child);
      generation_families.clear();
      for (int child : children) {
        // A marriage can take up to two records: a new or missing partner, plus one for a further
        // marriage.
        if (room() < 3) break;
        // Skips children already married as someone's cousin, and about 15% stay single.
        if (person(child).marriages > 0 || !random_.chance(0.85)) continue;
        generation_families.push_back(marry(child, true));
        if (random_.chance(shape_.remarriages) && room() >= 3) {
          generation_families.push_back(marry(child, false));
        }
      }
    }
    for (int i = 0; i < shape_.unlinked; ++i) {
      add_person(random_.chance(0.5) ? 'M' : 'F', 1800 + random_.below(100), -1, pick(kSurnames));
    }
    // Families are handed over in their order, so index i becomes family number i + 1; the date is
    // June 1 of the family's year, 1725 giving 17250601.
    for (const Family& f : families_) files_.family(f.husband, f.wife, f.children, f.year * 10000 + 601);
    return files_;
  }

  template <std::size_t N>
  const char* pick(const std::array<const char*, N>& list) {
    return list[static_cast<std::size_t>(random_.below(static_cast<int>(N)))];
  }

  // Records left: the limit minus the people made and the records the database will add for them
  // (added_).
  int room() const { return shape_.records - files_.people() - added_; }
  Person& person(int n) { return people_[static_cast<std::size_t>(n - 1)]; }

  int add_person(char sex, int year, int child_of, const std::string& surname) {
    const std::string given =
        std::string(sex == 'M' ? pick(kMen) : pick(kWomen)) +
        (random_.chance(0.3) ? std::string(" ") + (sex == 'M' ? pick(kMen) : pick(kWomen)) : "");
    // Year, month 1 to 12 and day 1 to 28 packed as decimal digits: 1700, March 15 gives 17000315.
    files_.person(given, surname, sex, year * 10000 + (1 + random_.below(12)) * 100 + 1 + random_.below(28));
    // people_ and surnames_ grow with FamilyFiles, so person number n is at index n - 1.
    people_.push_back({sex, year, child_of});
    surnames_.push_back(surname);
    return files_.people();
  }

  int add_family(int husband, int wife, int year) {
    families_.push_back({husband, wife, year, {}});
    // A 0-based index into families_, unlike the numbers FamilyFiles returns.
    return static_cast<int>(families_.size()) - 1;
  }

  int add_child(int fam) {
    const Family& f = families_[static_cast<std::size_t>(fam)];
    // The child takes the husband's surname, or the wife's when the husband is missing; marry
    // never makes a family without both.
    const int parent = f.husband != 0 ? f.husband : f.wife;
    const int child = add_person(random_.chance(0.5) ? 'M' : 'F', f.year + 1 + random_.below(20), fam,
                                 surnames_[static_cast<std::size_t>(parent - 1)]);
    families_[static_cast<std::size_t>(fam)].children.push_back(child);
    return child;
  }

  // Grandparents' family of a person, -1 when unknown.
  int grandparents(int n) {
    const int fam = person(n).child_of;
    if (fam < 0) return -1;
    const Family& f = families_[static_cast<std::size_t>(fam)];
    const int parent = f.husband != 0 ? f.husband : f.wife;
    // -1 when the parent married in, since such people have no child_of.
    return person(parent).child_of;
  }

  // A cousin of n of the other sex, not yet married, from the same generation.
  int find_cousin(int n) {
    const int gp = grandparents(n);
    if (gp < 0) return 0;
    const std::vector<int>& candidates = cousins_[gp];
    const auto count = static_cast<int>(candidates.size());
    // A random start, wrapping round, so that the chosen cousin varies between runs with different
    // seeds.
    const int first = random_.below(count);
    for (int i = 0; i < count; ++i) {
      const int c = candidates[static_cast<std::size_t>((first + i) % count)];
      if (person(c).sex != person(n).sex && person(c).marriages == 0 &&
          person(c).child_of != person(n).child_of) {
        return c;
      }
    }
    return 0;
  }

  // A family for n; a first marriage may be to a cousin.
  int marry(int n, bool first) {
    const bool man = person(n).sex == 'M';
    int partner = 0;
    // Only a first marriage may be to a cousin.
    if (first && random_.chance(shape_.cousin_marriages)) partner = find_cousin(n);
    if (partner == 0 && !random_.chance(shape_.missing_partners)) {
      // The new partner is born up to two years either side of n (below(5) - 2 gives -2 to 2).
      partner = add_person(man ? 'F' : 'M', person(n).year + random_.below(5) - 2, -1, pick(kSurnames));
    }
    // What the database will add: a record for a missing partner, one for each further marriage.
    if (partner == 0) ++added_;
    // The post-increment tests the count before this marriage, so only a second or later marriage
    // adds a record.
    if (person(n).marriages++ > 0) ++added_;
    if (partner != 0 && person(partner).marriages++ > 0) ++added_;
    // Born 1750, a second marriage with below giving 3 is in 1750 + 20 + 3 + 5 = 1778.
    const int year = person(n).year + 20 + random_.below(10) + 5 * (person(n).marriages - 1);
    return man ? add_family(n, partner, year) : add_family(partner, n, year);
  }

  const FamilyShape& shape_;
  Random random_;
  FamilyFiles files_;
  std::vector<Person> people_;
  std::vector<std::string> surnames_;
  std::vector<Family> families_;
  // This generation's children by their grandparents' family.
  std::map<int, std::vector<int>> cousins_;
  int added_ = 0;
};

}  // namespace

// A fresh Generator per call, so the seed alone decides the result.
FamilyFiles generate_family(const FamilyShape& shape) { return Generator(shape).run(); }

}  // namespace testing_support
