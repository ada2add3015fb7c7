#include "gedscan/run.h"

#include <cstdio>
#include <string>

#include "common/blanks.h"
#include "common/intermediate_records.h"
#include "gedscan/charset.h"
#include "gedscan/conversion.h"
#include "gedscan/grammar.h"
#include "gedscan/listing.h"
#include "gedscan/output_files.h"
#include "gedscan/pass.h"
#include "gedscan/pool.h"
#include "gedscan/progress.h"
#include "gedscan/reader.h"
#include "platform/files.h"

namespace gedscan {
namespace {

constexpr const char* kGrammarFile = "GRAMMAR.DAT";

constexpr std::string_view kListingNotWritten = "Could not write OUTPUT.LST in full.";

// Where a message that ends the run is shown and listed; the run then ends with exit code 1. The listing
// takes the place of OUTPUT.LST, to say why; the database of the folder stays as it was.
class Stopper {
 public:
  Stopper(Listing& listing, Progress& progress, OutputFiles& files)
      : listing_(listing), progress_(progress), files_(files) {}
  int fatal(std::string_view a, std::string_view b = {}, std::string_view c = {}) {
    listing_.fatal(a, b, c);
    return shown(std::string(a) + std::string(b) + std::string(c));
  }
  // For a message the listing already holds.
  int shown(const std::string& message) {
    progress_.message(message);
    if (!listing_.flush() || !files_.put_listing_in_place().empty()) progress_.message(kListingNotWritten);
    files_.withdraw_earlier_people_file();
    progress_.close();
    return 1;
  }

 private:
  Listing& listing_;
  Progress& progress_;
  OutputFiles& files_;
};

}  // namespace

int run(const Options& options, platform::PlainConsole& screen) {
  OutputFiles outputs(options.work_folder, *options.files);
  if (const std::string failure = outputs.open(); !failure.empty()) {
    screen.line(failure);
    return 1;
  }
  Listing listing(&outputs.listing());
  Progress progress(screen);
  Stopper stopper(listing, progress, outputs);

  Pool grammar_pool;
  auto grammar_path = platform::find_file(options.work_folder, kGrammarFile);
  if (!grammar_path && !options.program_folder.empty()) {
    grammar_path = platform::find_file(options.program_folder, kGrammarFile);
  }
  std::FILE* grammar_file = grammar_path ? std::fopen(grammar_path->c_str(), "rb") : nullptr;
  if (grammar_file == nullptr) return stopper.fatal("Couldn't open ", kGrammarFile, " for reading.");
  FileSource grammar_source(grammar_file, Charset::ibmpc);
  const LoadedGrammar grammar = load_grammar(grammar_source, grammar_pool);
  if (grammar.status == ReadStatus::malformed) return stopper.fatal("Cannot read node from file.");
  if (grammar.status == ReadStatus::too_long) {
    return stopper.fatal(kGrammarFile, ": a record is longer than 2500 bytes, near line ",
                         std::to_string(grammar.line));
  }

  Conversion conversion(listing, options.current_year);
  const auto typed = progress.ask_file_name();
  // Without a file name nothing was converted: "End of GEDCOM conversion." would report a conversion that
  // never happened.
  if (!typed) return stopper.fatal("No GEDCOM file name was given.");
  // The name opens the file as typed; shown and listed, it is text like any other.
  const std::string name(common::trim(*typed, " \t"));
  const std::string shown_name =
      to_cp437(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()),
               Charset::utf8);
  progress.opening(shown_name);
  conversion.on_person = [&](int n) { progress.people(n); };
  conversion.on_marriage = [&](int n) { progress.marriage(n); };
  for (int pass = 1; pass <= 2; ++pass) {
    conversion.set_pass(pass);
    progress.pass(pass);
    const auto path = platform::find_file(options.work_folder, name);
    std::FILE* file = path ? std::fopen(path->c_str(), "rb") : nullptr;
    if (file == nullptr) return stopper.fatal("Could not open data file: ", shown_name);
    FileSource source(file);
    const PassResult result =
        read_pass(source, *grammar.root, conversion, listing, [&](long n) { progress.lines(n); });
    progress.end_pass();
    if (result.status == ReadStatus::malformed) {
      return stopper.fatal("Cannot read node from file.");
    }
    if (conversion.stopped()) return stopper.shown(conversion.stop_message());
    if (source.failed()) return stopper.fatal("Could not read data file: ", shown_name);
    // Five megabytes of zero bytes would otherwise "convert" into empty files without a word.
    if (result.gedcom_lines == 0) {
      return stopper.fatal("Not a GEDCOM file: no line of ", shown_name, " has a level number and a tag.");
    }
  }

  if (const std::string error = outputs.write_intermediate_files(
          common::encode_people_file(conversion.people()),
          common::encode_marriage_file(conversion.marriages()), conversion.names().bytes());
      !error.empty()) {
    return stopper.fatal("Could not write ", error);
  }
  // A listing that could not be written in full leaves the folder as it was: the intermediate files go
  // in place only with the listing of the run that made them.
  if (!listing.flush() || !outputs.put_listing_in_place().empty()) {
    progress.message(kListingNotWritten);
    outputs.withdraw_earlier_people_file();
    progress.close();
    return 1;
  }
  if (const std::string error = outputs.put_intermediate_files_in_place(); !error.empty()) {
    // The listing is in place already; the failure goes at its end.
    listing.fatal("Could not put the new intermediate files in place: ", error);
    listing.flush();
    progress.message("Could not put the new intermediate files in place: " + error);
    progress.message("Run gedscan again.");
    progress.close();
    return 1;
  }
  progress.message("End of GEDCOM conversion.");
  progress.close();
  return 0;
}

}  // namespace gedscan
