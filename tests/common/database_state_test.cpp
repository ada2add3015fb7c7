#include "common/database_state.h"

#include <gtest/gtest.h>

#include "testing/temp_folder.h"

namespace common {
namespace {

TEST(DatabaseState, TheFilesOfTheFolderNameTheState) {
  constexpr std::uintmax_t kSome = 109;
  const std::optional<std::uintmax_t> none;
  struct Case {
    DatabaseFiles files;  // INDIVGED.KRW, NAMES.KRW, PEOPLE.KRW, MARRIAGE.KRW
    DatabaseState state;
  };
  const Case cases[] = {
      {{kSome, kSome, kSome, kSome}, DatabaseState::ready},
      {{kSome, kSome, none, none}, DatabaseState::ready},  // the intermediate files may be gone
      // gedscan done, dbbuild not (or failed): the three files it needs are there.
      {{none, kSome, kSome, kSome}, DatabaseState::needs_dbbuild},
      {{0, kSome, kSome, kSome}, DatabaseState::needs_dbbuild},
      // gedscan stopped while putting its files in place: PEOPLE.KRW goes last.
      {{none, kSome, none, kSome}, DatabaseState::needs_gedscan},
      {{none, kSome, none, none}, DatabaseState::needs_gedscan},
      {{none, none, none, kSome}, DatabaseState::needs_gedscan},
      // A database without names: NAMES.KRW lost, or emptied by a gedscan that was stopped.
      {{kSome, none, none, none}, DatabaseState::needs_gedscan},
      {{kSome, 0, kSome, kSome}, DatabaseState::needs_gedscan},
      {{none, 0, 0, 0}, DatabaseState::needs_gedscan},
      {{none, none, none, none}, DatabaseState::none},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(database_state(c.files), c.state)
        << c.files.individuals.value_or(999) << " " << c.files.names.value_or(999) << " "
        << c.files.people.value_or(999) << " " << c.files.marriages.value_or(999);
  }
}

TEST(DatabaseState, MessagesSayWhatToRunAndFitTheWindow) {
  const std::pair<DatabaseState, std::string_view> cases[] = {{DatabaseState::needs_dbbuild, "Run dbbuild"},
                                                              {DatabaseState::needs_gedscan, "Run gedscan"}};
  for (const auto& [state, advice] : cases) {
    const auto lines = database_state_message(state);
    ASSERT_FALSE(lines.empty());
    std::string all;
    for (const auto line : lines) {
      EXPECT_LE(line.size(), 38U) << line;  // the message window of krw is 40 columns wide
      (all += line) += ' ';
    }
    EXPECT_NE(all.find(advice), std::string::npos) << all;
  }
  EXPECT_TRUE(database_state_message(DatabaseState::ready).empty());
  EXPECT_TRUE(database_state_message(DatabaseState::none).empty());
}

TEST(DatabaseState, FilesAreFoundAsTheFinderGivesThem) {
  testing_support::TempFolder folder;
  folder.write("indivged.krw", std::string(109, 'x'));
  folder.write("NAMES.KRW", "");
  const auto files = database_files([&](std::string_view name) -> std::optional<std::filesystem::path> {
    if (name == "INDIVGED.KRW") return folder.path() / "indivged.krw";
    if (name == "NAMES.KRW") return folder.path() / "NAMES.KRW";
    if (name == "PEOPLE.KRW")
      return folder.path() / "PEOPLE.KRW";  // found, then gone before its size is read
    return std::nullopt;
  });
  EXPECT_EQ(files.individuals, 109U);
  EXPECT_EQ(files.names, 0U);
  EXPECT_EQ(files.people, std::nullopt);
  EXPECT_EQ(files.marriages, std::nullopt);
  EXPECT_EQ(database_state(files), DatabaseState::needs_gedscan);
}

}  // namespace
}  // namespace common
