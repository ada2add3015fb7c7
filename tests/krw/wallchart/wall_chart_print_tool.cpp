// Lays out the wall chart of the database in a folder and prints it to a file without the browser, to
// look at the printed pages. Usage:
//   wall_chart_print_tool folder output [all|descendants|ancestors] [setting=value ...]
// Settings: postscript, landscape, font, cell, chars, usable, total, dates, dots, marriage, cross,
// start (the start person), collapses, spacing. Flags take 1 for yes (landscape, dates, dots and marriage
// as -1, as the settings file keeps them).
#include <iostream>
#include <map>
#include <string>

#include "common/file_io.h"
#include "platform/files.h"
#include "tests/krw/wallchart/headless_run.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr
        << "usage: wall_chart_print_tool folder output [all|descendants|ancestors] [setting=value ...]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path output = std::filesystem::absolute(argv[2]);
  const auto records_file = platform::find_file(folder, "indivged.krw");
  const auto names_file = platform::find_file(folder, "names.krw");
  const auto records = records_file ? common::read_whole_file(*records_file) : std::nullopt;
  const auto names = names_file ? common::read_whole_file(*names_file) : std::nullopt;
  if (!records || !names) {
    std::cerr << "No INDIVGED.KRW and NAMES.KRW in " << folder << "\n";
    return 1;
  }
  krw::wallchart::LayoutOptions options;
  const std::string type = argc > 3 ? argv[3] : "all";
  options.chart_type = type == "ancestors"     ? krw::wallchart::ChartType::ancestors
                       : type == "descendants" ? krw::wallchart::ChartType::descendants
                                               : krw::wallchart::ChartType::all_people;
  std::map<std::string, int> values;
  for (int i = 4; i < argc; ++i) {
    const std::string item = argv[i];
    const auto eq = item.find('=');
    if (eq == std::string::npos) {
      std::cerr << "not a setting: " << item << "\n";
      return 2;
    }
    values[item.substr(0, eq)] = std::stoi(item.substr(eq + 1));
  }
  krw::wallchart::testing::HeadlessRun headless(krw::data::Database(*records, *names), folder);
  krw::print::PrinterSettings& s = headless.printer.settings;
  const std::map<std::string, int*> settings = {
      {"postscript", &s.postscript},      {"landscape", &s.wall_landscape},  {"font", &s.wall_font_size},
      {"cell", &s.wall_cell_width},       {"chars", &s.wall_chars_per_line}, {"usable", &s.wall_usable_lines},
      {"total", &s.wall_total_lines},     {"dates", &s.wall_dates},          {"dots", &s.wall_dot_blank},
      {"marriage", &s.wall_marriage_ref}, {"cross", &s.wall_cross_ref}};
  int start = 1;
  for (const auto& [key, value] : values) {
    if (key == "start") {
      start = value;
    } else if (key == "collapses") {
      options.wall_collapses = value != 0;
    } else if (key == "spacing") {
      options.wall_spacing = value;
    } else if (auto it = settings.find(key); it != settings.end()) {
      *it->second = value;
    } else {
      std::cerr << "unknown setting: " << key << "\n";
      return 2;
    }
  }
  if (s.postscript != 0) {
    s.init_string.clear();
    s.wall_mode_command.clear();
  }
  headless.lay_out(options, start);
  if (!headless.print_to(output)) {
    std::cerr << "The chart could not be printed: " << headless.screen.dump() << "\n";
    return 1;
  }
  std::cout << output.string() << ": chart of " << headless.run.chart.max_row << " rows and "
            << headless.run.chart.max_col << " columns\n";
  return 0;
}
