// Any bytes as a GEDCOM file: both passes under the shipped grammar must end, what they leave for dbbuild
// must hold together (numbers in range, chains that end), and no control byte may reach NAMES.KRW or the
// listing (whose own line ends and tabs excepted).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>

#include "common/name_entry.h"
#include "gedscan/charset.h"
#include "gedscan/conversion.h"
#include "gedscan/grammar.h"
#include "gedscan/listing.h"
#include "gedscan/pass.h"
#include "gedscan/pool.h"
#include "gedscan/reader.h"

namespace {

// Loads the grammar named by GEDSCAN_GRAMMAR once, on the first call; the static pool keeps the
// nodes behind the root alive for the whole run, and a grammar that does not read to its end
// aborts.
const gedscan::Node& grammar() {
  static gedscan::Pool pool;
  static const gedscan::Node* root = [] {
    std::ifstream in(GEDSCAN_GRAMMAR, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    gedscan::StringSource source(text.str());
    const auto loaded = gedscan::load_grammar(source, pool);
    if (loaded.status != gedscan::ReadStatus::end) std::abort();
    return loaded.root;
  }();
  return *root;
}

// Aborting makes the fuzzer keep the input that broke a rule.
void require(bool condition) {
  if (!condition) std::abort();
}

// True for any byte below 0x20 or equal to 0x7F that is not listed in allowed; an empty allowed
// list lets none through.
bool has_control_byte(std::string_view text, std::string_view allowed) {
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 0x20 || c == 0x7F) && allowed.find(ch) == std::string_view::npos) return true;
  }
  return false;
}

void check_files(const gedscan::Conversion& c) {
  const auto people = static_cast<int>(c.people().size());
  const auto families = static_cast<int>(c.marriages().size());
  const int names = c.names().count();
  // The name bytes must be exactly count entries long, entry k taking bytes (k - 1) *
  // kNameEntrySize up to k * kNameEntrySize - 1.
  require(c.names().bytes().size() == static_cast<std::size_t>(names) * common::kNameEntrySize);
  for (int k = 1; k <= names; ++k) {
    const std::string text = common::name_entry_text(c.names().bytes(), k);
    // An entry may read as empty only when its first byte is a blank.
    require(!text.empty() ||
            c.names().bytes()[static_cast<std::size_t>(k - 1) * common::kNameEntrySize] == ' ');
    require(!has_control_byte(text, ""));
    require(c.names().bytes()[static_cast<std::size_t>(k) * common::kNameEntrySize - 1] == 0);
  }
  // 0 passes as well as every number from 1 to the count of names.
  const auto name_ok = [&](common::NameNumber n) { return n >= 0 && n <= names; };
  for (const auto& p : c.people()) {
    require(name_ok(p.surname) && name_ok(p.given1) && name_ok(p.given2) && name_ok(p.given3) &&
            name_ok(p.title));
    for (const auto* e : {&p.birth, &p.christening, &p.death, &p.burial}) {
      for (auto level : e->place.level) require(name_ok(level));
    }
    // Links to people and families may likewise be 0 or any number up to their count.
    require(p.next_sibling >= 0 && p.next_sibling <= people);
    require(p.first_family >= 0 && p.first_family <= families);
    require(p.child_of >= 0 && p.child_of <= families);
  }
  for (int m = 1; m <= families; ++m) {
    const auto& f = c.marriages()[static_cast<std::size_t>(m - 1)];
    require(f.husband >= 0 && f.husband <= people && f.wife >= 0 && f.wife <= people);
    // A family chain only ever points forward, so it ends.
    require(f.husband_next_family == 0 || (f.husband_next_family > m && f.husband_next_family <= families));
    require(f.wife_next_family == 0 || (f.wife_next_family > m && f.wife_next_family <= families));
    // Each child chain ends within the number of people, and every child in it belongs to this family.
    int steps = 0;
    for (int k = f.first_child; k != 0; k = c.people()[static_cast<std::size_t>(k - 1)].next_sibling) {
      // The step count catches a cycle: a chain that ends takes at most one step per person.
      require(k > 0 && k <= people && ++steps <= people);
      require(c.people()[static_cast<std::size_t>(k - 1)].child_of == m);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const gedscan::DetectedCharset detected = gedscan::detect_charset(bytes);
  // The byte order mark, if one is detected, is skipped before the text is converted to code page
  // 437.
  const std::string text = gedscan::to_cp437(bytes.subspan(detected.bom_length), detected.charset);
  gedscan::Listing listing;
  gedscan::Conversion conversion(listing, 2024);
  // Both passes read the same text from its start through a fresh source, and pass 2 is skipped
  // once the conversion has stopped or pass 1 was malformed.
  for (int pass = 1; pass <= 2 && !conversion.stopped(); ++pass) {
    conversion.set_pass(pass);
    gedscan::StringSource source(text);
    const auto result = gedscan::read_pass(source, grammar(), conversion, listing);
    if (result.status == gedscan::ReadStatus::malformed) break;
  }
  // The files are checked even after a malformed pass, so whatever gedscan left behind must hold
  // together.
  check_files(conversion);
  require(!has_control_byte(listing.text(), "\n\t"));
  return 0;
}
