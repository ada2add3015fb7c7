// gedscan and dbbuild stopped at every call that changes a file (as a kill stops them), or failing there
// (as a full disk makes them fail): after each, the folder holds a database whose records and names come
// from one conversion, or a state that krw names plainly, and what the message says to run leads to a
// database again. krw itself is started over the folder each time: it shows the pages of one of the two
// conversions, exactly as they are shown after a complete one, or the message of the state.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "common/database_state.h"
#include "krw/app/start_up.h"
#include "platform/files.h"
#include "platform/memory_console.h"
#include "tests/common/faulty_file_system.h"
#include "tests/conversion/conversion_folder.h"

namespace conversion::testing {
namespace {

namespace fs = std::filesystem;
using common::DatabaseState;
using common::testing::FaultyFileSystem;

const std::string kFamilyA =
    "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n0 @I2@ INDI\n1 NAME Mary /Jones/\n"
    "1 SEX F\n0 @I3@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
    "0 TRLR\n";
const std::string kFamilyB =
    "0 HEAD\n1 CHAR ASCII\n0 @P1@ INDI\n1 NAME Edward Richard /James/\n1 SEX M\n1 BIRT\n2 PLAC Leeds\n"
    "0 @P2@ INDI\n1 NAME Louisa /Roberts/\n1 SEX F\n0 @P3@ INDI\n1 NAME George Charles /Hughes/\n1 SEX M\n"
    "0 @P4@ INDI\n1 NAME Jane /King/\n1 SEX F\n0 @F1@ FAM\n1 HUSB @P1@\n1 WIFE @P2@\n1 CHIL @P3@\n"
    "0 @F2@ FAM\n1 HUSB @P3@\n1 WIFE @P4@\n0 TRLR\n";

const char* const kDatabaseFiles[] = {"INDIVGED.KRW", "NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"};

// The database files of a folder, by name; a file that is not there is not in the map.
using Files = std::map<std::string, std::string>;

Files files_of(const ConversionFolder& folder) {
  Files files;
  for (const char* name : kDatabaseFiles) {
    if (const auto path = platform::find_file(folder.path(), name))
      files[name] = testing_support::read_file(*path);
  }
  return files;
}

Files only(const Files& files, std::initializer_list<const char*> names) {
  Files out;
  for (const char* n : names) {
    if (auto it = files.find(n); it != files.end()) out.insert(*it);
  }
  return out;
}

DatabaseState state_of(const ConversionFolder& folder) {
  return common::database_state(common::database_files(
      [&](std::string_view name) { return platform::find_file(folder.path(), name); }));
}

// What krw shows of a folder: the screens at its keys and its exit code. The keys go through the title,
// the details chart of page 1, page 2 and its details, and quit; a message window ends the run at the
// first of them.
struct KrwView {
  int exit_code = -1;
  std::vector<platform::Screen> screens;
};

KrwView krw_view(const ConversionFolder& folder) {
  platform::MemoryConsole console;
  console.type("xDxNDxQ");
  KrwView view;
  view.exit_code = krw::app::run({}, console, krw::app::Places{folder.path(), {}},
                                 [] { return platform::LocalTime{2024, 3, 5, 14, 30, 0}; });
  view.screens = console.screens_at_keys();
  return view;
}

bool same_screens(const KrwView& a, const KrwView& b) {
  if (a.exit_code != b.exit_code || a.screens.size() != b.screens.size()) return false;
  for (std::size_t i = 0; i < a.screens.size(); ++i) {
    if (a.screens[i].dump() != b.screens[i].dump()) return false;
  }
  return true;
}

bool has_temporary_files(const ConversionFolder& folder) {
  for (const auto& e : fs::directory_iterator(folder.path())) {
    if (e.path().filename().string().ends_with(".tmp")) return true;
  }
  return false;
}

class InterruptedConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    a_ = converted(kFamilyA);
    b_ = converted(kFamilyB);
    ASSERT_NE(a_.at("NAMES.KRW"), b_.at("NAMES.KRW"));
    krw_a_ = krw_view(*folder_with(a_));
    krw_b_ = krw_view(*folder_with(b_));
    ASSERT_EQ(krw_a_.exit_code, 0);
    ASSERT_FALSE(same_screens(krw_a_, krw_b_));
  }

  // The files of a complete conversion of `gedcom` in a fresh folder.
  static Files converted(const std::string& gedcom) {
    ConversionFolder folder;
    folder.write("family.ged", gedcom);
    EXPECT_EQ(folder.gedscan("family.ged"), 0) << folder.screen;
    EXPECT_EQ(folder.dbbuild(), 0) << folder.screen;
    return files_of(folder);
  }

  // A folder holding the files, and family B's GEDCOM file.
  static std::unique_ptr<ConversionFolder> folder_with(const Files& files) {
    auto folder = std::make_unique<ConversionFolder>();
    for (const auto& [name, bytes] : files) folder->write(name, bytes);
    folder->write("b.ged", kFamilyB);
    return folder;
  }

  // Runs `program` in a child process that a kill stops at file call `at`; its exit code.
  static int killed_at(int at, const std::function<int(common::FileSystem&)>& program) {
    const pid_t child = ::fork();
    if (child == 0) {
      FaultyFileSystem files(FaultyFileSystem::Fault::kill, at);
      ::_exit(program(files));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The folder holds family A's database or family B's, whole, or it names the unfinished conversion
  // and what the message says to run leads to one of the two.
  void expect_consistent(ConversionFolder& folder, const std::string& context) {
    SCOPED_TRACE(context);
    expect_krw_consistent(folder);
    const Files files = files_of(folder);
    const Files pair = only(files, {"INDIVGED.KRW", "NAMES.KRW"});
    const Files intermediate = only(files, {"NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"});
    const auto from_a = [&](const Files& f, std::initializer_list<const char*> names) {
      return f == only(a_, names);
    };
    const auto from_b = [&](const Files& f, std::initializer_list<const char*> names) {
      return f == only(b_, names);
    };
    switch (state_of(folder)) {
      case DatabaseState::ready:
        EXPECT_TRUE(from_a(pair, {"INDIVGED.KRW", "NAMES.KRW"}) ||
                    from_b(pair, {"INDIVGED.KRW", "NAMES.KRW"}))
            << "a database of records and names from different conversions";
        break;
      case DatabaseState::needs_dbbuild: {
        const bool a = from_a(intermediate, {"NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"});
        const bool b = from_b(intermediate, {"NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"});
        ASSERT_TRUE(a || b) << "intermediate files from different conversions";
        ASSERT_EQ(folder.dbbuild(), 0) << folder.screen;
        EXPECT_EQ(files_of(folder).at("INDIVGED.KRW"), (a ? a_ : b_).at("INDIVGED.KRW"));
        break;
      }
      case DatabaseState::needs_gedscan:
        EXPECT_FALSE(common::database_state_message(DatabaseState::needs_gedscan).empty());
        EXPECT_EQ(folder.dbbuild(), 1) << "dbbuild built from an unfinished set:\n" << folder.screen;
        EXPECT_NE(state_of(folder), DatabaseState::ready);
        ASSERT_EQ(folder.gedscan("b.ged"), 0) << folder.screen;
        ASSERT_EQ(folder.dbbuild(), 0) << folder.screen;
        EXPECT_EQ(files_of(folder), b_);
        break;
      case DatabaseState::none: ADD_FAILURE() << "the folder lost every file of its database"; break;
    }
  }

  // krw shows family A's pages or family B's, each as a complete conversion shows them, or says what the
  // state of the folder is and ends.
  void expect_krw_consistent(const ConversionFolder& folder) const {
    const DatabaseState state = state_of(folder);
    const KrwView view = krw_view(folder);
    if (state == DatabaseState::ready) {
      EXPECT_TRUE(same_screens(view, krw_a_) || same_screens(view, krw_b_))
          << "krw shows what neither conversion holds:\n"
          << (view.screens.size() > 1 ? view.screens[1].dump() : std::string());
      return;
    }
    if (state == DatabaseState::none) return;  // reported by the caller
    EXPECT_EQ(view.exit_code, 1);
    ASSERT_FALSE(view.screens.empty());
    const platform::Screen& window = view.screens.back();
    const auto lines = common::database_state_message(state);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int row = 6 + static_cast<int>(i);
      EXPECT_EQ(window.row_text(row, 23, 22 + static_cast<int>(lines[i].size())), lines[i]);
    }
    EXPECT_EQ(window.row_text(10, 22, 59), "Program terminated -  Press any key to");
  }

  Files a_;
  Files b_;
  KrwView krw_a_;
  KrwView krw_b_;
};

// The 1-based number of the first call in the log that begins with `what`; 0 when there is none.
int first_call(const FaultyFileSystem& files, const std::string& what) {
  for (std::size_t i = 0; i < files.log().size(); ++i) {
    if (files.log()[i].starts_with(what)) return static_cast<int>(i) + 1;
  }
  return 0;
}

TEST_F(InterruptedConversion, GedscanStoppedAtEveryFileCall) {
  FaultyFileSystem counter;
  ASSERT_EQ(folder_with(a_)->gedscan("b.ged", counter), 0);
  // Until the old database is removed, a stopped run leaves the previous files exactly as they were.
  const int first_change = first_call(counter, "remove INDIVGED.KRW");
  ASSERT_GT(first_change, first_call(counter, "rename OUTPUT.LST"));
  for (int at = 1; at <= counter.calls(); ++at) {
    const std::string call = counter.log()[static_cast<std::size_t>(at - 1)];
    auto folder = folder_with(a_);
    ASSERT_EQ(killed_at(at, [&](common::FileSystem& f) { return folder->gedscan("b.ged", f); }),
              FaultyFileSystem::kKilled);
    if (at <= first_change) {
      EXPECT_EQ(files_of(*folder), a_) << call;
    }
    expect_consistent(*folder, "gedscan stopped at call " + std::to_string(at) + ", " + call);
    // A later run takes away what the stopped one left behind.
    ASSERT_EQ(folder->gedscan("b.ged"), 0);
    EXPECT_FALSE(has_temporary_files(*folder)) << call;
  }
}

TEST_F(InterruptedConversion, GedscanFailingAtEveryFileCall) {
  FaultyFileSystem counter;
  ASSERT_EQ(folder_with(a_)->gedscan("b.ged", counter), 0);
  const int first_change = first_call(counter, "remove INDIVGED.KRW");
  const int opening = first_call(counter, "write") - 1;  // the calls that create the four files
  for (int at = 1; at <= counter.calls(); ++at) {
    const std::string call = counter.log()[static_cast<std::size_t>(at - 1)];
    SCOPED_TRACE("gedscan failing at call " + std::to_string(at) + ", " + call);
    auto folder = folder_with(a_);
    FaultyFileSystem files(FaultyFileSystem::Fault::fail, at, ENOSPC);
    const int code = folder->gedscan("b.ged", files);
    if (code == 0) {
      // Only a call whose failure loses nothing may go unreported: the removal of a temporary file, the
      // bringing of a folder's names to disk.
      EXPECT_TRUE(call.starts_with("close") || call.starts_with("sync_folder")) << folder->screen;
      EXPECT_EQ(state_of(*folder), DatabaseState::needs_dbbuild);
      EXPECT_EQ(only(files_of(*folder), {"NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"}),
                only(b_, {"NAMES.KRW", "PEOPLE.KRW", "MARRIAGE.KRW"}));
    } else {
      EXPECT_EQ(code, 1);
      EXPECT_EQ(folder->screen.find("End of GEDCOM conversion."), std::string::npos) << folder->screen;
    }
    // A failed run leaves the database as it was. Once its own files are open it also takes away the
    // PEOPLE.KRW of the earlier run, so that dbbuild cannot build that run's database again as if it were
    // this one's; once it has begun to put its files in place, the folder is as the swap left it.
    if (code == 1 && at < first_change) {
      EXPECT_EQ(files_of(*folder),
                at <= opening ? a_ : only(a_, {"INDIVGED.KRW", "NAMES.KRW", "MARRIAGE.KRW"}));
    }
    // A listing that cannot be written in full leaves no new intermediate file.
    if (call.find("OUTPUT.LST") != std::string::npos && !call.starts_with("close")) {
      EXPECT_EQ(code, 1);
      const char* message = call.starts_with("create") ? "Could not open output listing file!"
                                                       : "Could not write OUTPUT.LST in full.";
      EXPECT_NE(folder->screen.find(message), std::string::npos) << folder->screen;
    }
    expect_consistent(*folder, folder->screen);
  }
}

TEST_F(InterruptedConversion, DbbuildStoppedOrFailingAtEveryFileCall) {
  // After a complete gedscan run over family A's database: family B's intermediate files, no database.
  Files after_gedscan;
  {
    auto folder = folder_with(a_);
    ASSERT_EQ(folder->gedscan("b.ged"), 0);
    after_gedscan = files_of(*folder);
    ASSERT_EQ(after_gedscan.count("INDIVGED.KRW"), 0U);
  }
  FaultyFileSystem counter;
  ASSERT_EQ(folder_with(after_gedscan)->dbbuild(counter), 0);
  for (int at = 1; at <= counter.calls(); ++at) {
    const std::string call = counter.log()[static_cast<std::size_t>(at - 1)];
    auto stopped = folder_with(after_gedscan);
    ASSERT_EQ(killed_at(at, [&](common::FileSystem& f) { return stopped->dbbuild(f); }),
              FaultyFileSystem::kKilled);
    expect_consistent(*stopped, "dbbuild stopped at call " + std::to_string(at) + ", " + call);

    auto failing = folder_with(after_gedscan);
    FaultyFileSystem files(FaultyFileSystem::Fault::fail, at, ENOSPC);
    const int code = failing->dbbuild(files);
    const DatabaseState state = state_of(*failing);
    EXPECT_EQ(code == 0, state == DatabaseState::ready) << call << "\n" << failing->screen;
    expect_consistent(*failing, "dbbuild failing at call " + std::to_string(at) + ", " + call);
  }
}

// gedscan stopped at every call, then dbbuild stopped at every call over what it left.
TEST_F(InterruptedConversion, BothProgramsStoppedOneAfterTheOther) {
  FaultyFileSystem gedscan_calls;
  ASSERT_EQ(folder_with(a_)->gedscan("b.ged", gedscan_calls), 0);
  int pairs = 0;
  for (int at = 1; at <= gedscan_calls.calls(); ++at) {
    auto folder = folder_with(a_);
    ASSERT_EQ(killed_at(at, [&](common::FileSystem& f) { return folder->gedscan("b.ged", f); }),
              FaultyFileSystem::kKilled);
    if (state_of(*folder) != DatabaseState::needs_dbbuild) continue;
    const Files left = files_of(*folder);
    FaultyFileSystem dbbuild_calls;
    ASSERT_EQ(folder_with(left)->dbbuild(dbbuild_calls), 0);
    for (int then = 1; then <= dbbuild_calls.calls(); ++then) {
      auto next = folder_with(left);
      ASSERT_EQ(killed_at(then, [&](common::FileSystem& f) { return next->dbbuild(f); }),
                FaultyFileSystem::kKilled);
      expect_consistent(*next, "gedscan stopped at call " + std::to_string(at) + ", dbbuild at call " +
                                   std::to_string(then));
      ++pairs;
    }
  }
  EXPECT_GT(pairs, 0);
}

}  // namespace
}  // namespace conversion::testing
