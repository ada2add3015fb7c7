// The whole conversion of a large GEDCOM file against the time it takes merely to read that file, both
// measured the same way in the same run: as a program started from the shell (`echo FILE | gedscan` and
// `cat FILE > /dev/null`), and, to see where the time goes, gedscan's run() in this process.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "gedscan/run.h"
#include "platform/plain_console.h"

namespace {

namespace fs = std::filesystem;

// Progress goes nowhere; the name is handed over once.
class QuietScreen : public platform::PlainConsole {
 public:
  explicit QuietScreen(std::string name) : name_(std::move(name)) {}
  bool positioned() const override { return false; }
  void clear() override {}
  void put(int, int, std::string_view) override {}
  void redraw_line(std::string_view) override {}
  void line(std::string_view) override {}
  std::optional<std::string> read_line() override { return std::exchange(name_, std::nullopt); }
  bool input_echoed() const override { return false; }

 private:
  std::optional<std::string> name_;
};

const fs::path& work_folder() {
  static const fs::path folder = [] {
    fs::path f = fs::temp_directory_path() / "gedscan_bench";
    fs::create_directories(f);
    fs::copy_file(KRW_BIN_DIR "/GRAMMAR.DAT", f / "GRAMMAR.DAT", fs::copy_options::overwrite_existing);
    return f;
  }();
  return folder;
}

// As large as the database allows: every name part is an entry of NAMES.KRW, and 32767 entries hold
// about 11,500 people without places (about 3,500 with them).
const std::string& generated_file() {
  static const std::string path = [] {
    const fs::path p = work_folder() / "generated.ged";
    const std::string command = "python3 '" KRW_GEDCOM_GENERATOR
                                "' --people 11500 --seed 1 --no-places --out '" +
                                p.string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    return p.string();
  }();
  return path;
}

std::string shared_file(const char* name) { return std::string(KRW_GEDCOM_SAMPLES "/") + name; }

std::string file_for(int which) {
  switch (which) {
    case 0: return shared_file("Queen.ged");
    case 1: return shared_file("pres2020.ged");
    default: return generated_file();
  }
}

void label(benchmark::State& state, const std::string& file) {
  state.SetLabel(fs::path(file).filename().string());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(fs::file_size(file)));
}

void shell(const std::string& command) {
  // The exit code is not checked: Queen.ged ends with its own fatal condition, and that run is what
  // a user waits for too.
  if (std::system(command.c_str()) == -1) std::abort();
}

void BM_CatToDevNull(benchmark::State& state) {
  const std::string file = file_for(static_cast<int>(state.range(0)));
  for (auto _ : state) shell("cat '" + file + "' > /dev/null");
  label(state, file);
}

void BM_GedscanProgram(benchmark::State& state) {
  const std::string file = file_for(static_cast<int>(state.range(0)));
  const std::string command =
      "cd '" + work_folder().string() + "' && echo '" + file + "' | '" KRW_BIN_DIR "/gedscan' > /dev/null";
  for (auto _ : state) shell(command);
  label(state, file);
}

void BM_GedscanRun(benchmark::State& state) {
  const std::string file = file_for(static_cast<int>(state.range(0)));
  gedscan::Options options;
  options.work_folder = work_folder();
  options.current_year = 2024;
  for (auto _ : state) {
    QuietScreen screen(file);
    benchmark::DoNotOptimize(gedscan::run(options, screen));
  }
  label(state, file);
}

// The shell benchmarks wait for a child process: only wall-clock time tells their cost.
BENCHMARK(BM_CatToDevNull)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GedscanProgram)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GedscanRun)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
