/*
 * Reads the three intermediate files from the folder, decodes them and checks them for damage,
 * stopping with exit code 1 at the first file that is missing, empty, cut short or damaged.
 * build_database then builds the records, removes pedigree collapses and writes index ranks,
 * giving back the encoded image. run writes that image to INDIVGED.KRW in one atomic step, and
 * only after every step has succeeded. All steps share one Screen, and run closes the index
 * counter line that the build leaves open.
 */
#include "dbbuild/conversion.h"

#include <string>

#include "common/file_io.h"
#include "common/individual_record.h"
#include "dbbuild/name_index.h"
#include "dbbuild/record_builder.h"
#include "dbbuild/record_file.h"
#include "platform/files.h"

namespace dbbuild {
namespace {

constexpr long kSecondsPerDay = 86400;

// The bytes of one intermediate file, or nothing after showing why it cannot be used.
std::optional<std::vector<std::uint8_t>> read_input(const Options& options, std::string_view name,
                                                    std::string_view not_found, std::size_t record_size,
                                                    Screen& screen) {
  // The inputs are looked up through the same path helper as the output, so they are read from
  // where the database will be written.
  const std::filesystem::path path = platform::path_for_writing(options.folder, name);
  auto bytes = common::read_whole_file(path);
  std::string problem;
  // A missing file and an empty one both get the not-found message; only an empty file exists and
  // can be removed.
  if (!bytes || bytes->empty()) {
    problem = not_found;
    // An empty file is no conversion's output; it goes, so that nothing takes it for one.
    if (bytes) options.files->remove(path);
  } else if (bytes->size() % record_size != 0) {
    // gedscan stopped while writing it.
    problem = "File " + std::string(name) + " is incomplete: its length is not a whole number of records.";
  }
  if (problem.empty()) return bytes;
  // The message is framed by blank lines; the caller adds nothing and returns 1.
  screen.line();
  screen.line(problem);
  screen.line();
  return std::nullopt;
}

// Right-aligns each of the hours, minutes and seconds fields in two columns.
std::string two_columns(long n) { return right_aligned(n, 2); }

// Seconds since midnight; for example, 13:02:05 gives (13*60+2)*60+5 = 46925.
long seconds_of_day(const platform::LocalTime& t) { return (t.hour * 60L + t.minute) * 60L + t.second; }

}  // namespace

std::optional<std::vector<std::uint8_t>> build_database(const IntermediateFiles& files, Screen& screen,
                                                        CollapseRestart restart) {
  screen.line();
  screen.line("Added " + spaced_number(count_added_records(files)) +
              " people due to other marriages or missing spouses");
  // Any failure of build_records is reported here as the record limit being exceeded.
  auto built = build_records(files);
  if (!built) {
    screen.line(kTooManyRecords);
    return std::nullopt;
  }
  RecordFile& file = built->file;
  screen.line();
  screen.line("Database copied; total records: " + spaced_number(file.size()));
  screen.line("Checking for pedigree collapse");
  screen.line();
  // The collapse pass shows its own failure message, so none is added here. It appends collapse
  // copies, which is why the total is shown again afterwards.
  if (!remove_pedigree_collapses(file, files.names, screen, restart)) return std::nullopt;
  screen.line("Total database records: " + spaced_number(file.size()));
  screen.line();
  // Ranks come last so that the collapse copies added just before also get one.
  write_index_ranks(file, files.names, screen);
  return common::encode_individual_file(file.records());
}

int run(const Options& options, platform::PlainConsole& console, const platform::Clock& clock) {
  Screen screen(console);
  screen.line(" ");
  screen.line(" ");
  screen.line("Converting GEDCOM input into KRW format.  Please wait.");

  // The files are read in a fixed order: people, then marriages, then names. The first problem
  // ends the run, so later files are not looked at.
  const auto people = read_input(options, "PEOPLE.KRW", "File PEOPLE.KRW not found.  Try again!",
                                 common::kPersonRecordSize, screen);
  if (!people) return 1;
  const auto marriages = read_input(options, "MARRIAGE.KRW", "File MARRIAGE.KRW not found. Try again!",
                                    common::kMarriageRecordSize, screen);
  if (!marriages) return 1;
  // With a record size of 1 the length check can never fail, so only absence or emptiness stops
  // this read.
  auto names = read_input(options, "NAMES.KRW", "File NAMES.KRW not found. Try again!", 1, screen);
  if (!names) return 1;
  IntermediateFiles files{common::decode_people_file(*people), common::decode_marriage_file(*marriages),
                          std::move(*names)};
  // The links are checked before building, so the builder never follows a number outside the
  // files.
  if (const std::string damage = find_damage(files); !damage.empty()) {
    screen.line();
    screen.line(damage);
    screen.line();
    return 1;
  }

  screen.line();
  screen.line("Processing " + spaced_number(static_cast<long>(files.people.size())) + " people and " +
              spaced_number(static_cast<long>(files.marriages.size())) + " marriages");
  const long start = seconds_of_day(clock());
  const auto database = build_database(files, screen, options.collapse_restart);
  if (!database) return 1;
  // Only a complete database replaces the previous one, so that krw never opens a half-built file.
  const std::string error = common::write_file_atomically(
      platform::path_for_writing(options.folder, "INDIVGED.KRW"), *database, *options.files);
  // Closed on both paths, before either outcome message is shown.
  screen.close_counter_line();
  if (!error.empty()) {
    screen.line("Unable to write INDIVGED.KRW (" + error + "); INDIVGED.KRW is as it was before this run.");
    return 1;
  }
  screen.line("Conversion complete. INDIVGED.KRW now ready for use.");
  // A run that ends within the second it began took no time; only an end before the start means midnight
  // has passed.
  long seconds = seconds_of_day(clock()) - start;
  // For example, a start of 86390 (23:59:50) and an end of 5 give -86385 + 86400 = 15 seconds.
  if (seconds < 0) seconds += kSecondsPerDay;
  // For example, 3725 seconds shows as 1:02:05 with each field two columns wide.
  screen.line("Elapsed conversion time: " + two_columns(seconds / 3600) + ":" +
              two_columns(seconds / 60 % 60) + ":" + two_columns(seconds % 60));
  return 0;
}

}  // namespace dbbuild
