#include "krw/wallchart/printing_options_screen.h"

#include <cstdio>
#include <string>

#include "common/blanks.h"
#include "common/number_text.h"
#include "krw/reports/name_index.h"
#include "krw/ui/options_screen.h"
#include "krw/wallchart/chart_file_store.h"
#include "krw/wallchart/layout/printed_size.h"
#include "krw/wallchart/page_printer.h"
#include "krw/wallchart/write_problem.h"

namespace krw::wallchart {
namespace {

using Then = ui::OptionAction::Then;

// Screen columns of the labels and values in the left and right halves. limit_line and
// take_box_width rewrite values at kLeftValues, so it must stay the column of the left values.
constexpr int kLeftLabels = 9;
constexpr int kLeftValues = 35;
constexpr int kRightLabels = 40;
constexpr int kRightValues = 70;
constexpr int kCrossRefCol = 61;
constexpr std::size_t kMaxFileName = 38;
// A box narrower than this cannot hold the corner texts of a printed box.
constexpr int kNarrowestBox = 9;
// The cell (box + 2) must fit the settings file's 16-bit number.
constexpr int kWidestBox = 32765;
// Text printers take lines of up to 254 bytes with the printer mode command; PostScript lines of 247.
constexpr int kTextLineLimit = 254;
constexpr int kPostScriptLineLimit = 247;

// A run of n leader characters that pads a label towards its value column.
std::string leader_dots(std::size_t n) { return std::string(n, '\xF9'); }

// A divider at screen row `row` that starts at column 7, the window's left side. Its 1 + 66 + 1 =
// 68 characters reach column 74, the right side, so the end characters meet the frame.
std::string separator(int row, char left, char line, char right) {
  return ui::cursor_at(row, 7) + left + std::string(66, line) + right;
}

// A number in the form "##.##" (width 5) or "###.##" (width 6); a number too large for it is shown whole.
std::string fixed(float value, int width, int decimals) {
  // With width 5 and 2 decimals, 3.5 gives " 3.50". snprintf widens the field rather than cutting
  // it, so 1234.5 gives "1234.50".
  char text[64];
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, static_cast<double>(value));
  return text;
}

class PrintingScreen {
 public:
  // box_width_ is the cell width less its two non-box characters, so a cell of 11 shows a box of
  // 9. cross_ref_ is the choice index: -1, 0 and 1 become 0, 1 and 2, and any other value becomes
  // 1, the None choice.
  PrintingScreen(browse::RunState& s, common::FileSystem& files)
      : s_(s),
        p_(s.printer),
        settings_(s.printer.settings),
        files_(files),
        box_width_(settings_.wall_cell_width - 2),
        landscape_(settings_.wall_landscape != 0 ? 1 : 0),
        // -1 page numbers, 0 none, 1 record numbers; any other value prints none.
        cross_ref_(settings_.wall_cross_ref >= -1 && settings_.wall_cross_ref <= 1
                       ? settings_.wall_cross_ref + 1
                       : 1) {}

  // choice_ stays end unless the N action sets it, so leaving the window any other way ends the
  // wall chart.
  PrintingChoice run() {
    ui::run_options_screen(s_.kit, table());
    return choice_;
  }

 private:
  bool postscript() const { return settings_.postscript != 0; }

  ui::OptionField left(char key, int row, std::string label, ui::NumberOption value,
                       std::function<void()> changed = {}) {
    return {.key = key,
            .row = row,
            .label = std::move(label),
            .value = std::move(value),
            .changed = std::move(changed),
            .label_col = kLeftLabels,
            .value_col = kLeftValues};
  }

  ui::OptionField right(char key, int row, std::string label, int* flag) {
    return {.key = key,
            .row = row,
            .label = std::move(label),
            .value = ui::YesNoOption{flag},
            .label_col = kRightLabels,
            .value_col = kRightValues};
  }

  std::vector<ui::OptionField> fields() {
    print::PrinterSettings& w = settings_;
    std::vector<ui::OptionField> f;
    // Only PostScript has an orientation choice. A text printer gets the mode command instead,
    // because the command counts against the 254 bytes of a line.
    if (postscript()) {
      f.push_back({.key = 'P',
                   .row = 6,
                   .label = "/P/ortrait//landscape mode: ",
                   .value = ui::ChoiceOption{&landscape_, {"Portrait ", "Landscape"}},
                   .changed =
                       [this] {
                         // Landscape is stored as -1 and portrait as 0. The page top then follows
                         // the orientation, and characters per line above the PostScript limit of
                         // 247 are lowered to it.
                         settings_.wall_landscape = landscape_ != 0 ? -1 : 0;
                         set_page_top();
                         limit_line(kPostScriptLineLimit);
                       },
                   .label_col = kLeftLabels,
                   .value_col = 34});
    } else {
      // After an edit, characters per line are lowered to 254 less the command's length: a command
      // of 6 bytes leaves at most 248.
      f.push_back(
          {.key = 'P',
           .row = 6,
           .label = "/P/rinter Mode Command: ",
           .value = ui::CodeListOption{&w.wall_mode_command, 31, 6, 42},
           .changed =
               [this] { limit_line(kTextLineLimit - static_cast<int>(settings_.wall_mode_command.size())); },
           .label_col = kLeftLabels});
    }
    f.push_back(left('X', 8, "bo/X/ width: " + leader_dots(14) + " ", ui::NumberOption{&box_width_},
                     [this] { take_box_width(); }));
    // The font field is built for both printers but shown and editable only for PostScript. An
    // edit goes to the printer's font size at once, since the PostScript page is sized from it.
    ui::OptionField font =
        left('F', 9, "/F/ont size: " + leader_dots(14) + " ", ui::NumberOption{&w.wall_font_size},
             [this] { p_.font_size = settings_.wall_font_size; });
    font.shown = font.editable = postscript();
    f.push_back(std::move(font));
    // Usable lines must be at least one and no more than the page has: the page printer divides by them
    // and counts lines up to them.
    f.push_back(left('T', 10, "/T/otal lines//page: " + leader_dots(7) + " ",
                     ui::NumberOption{&w.wall_total_lines,
                                      [this](int v) { return v >= 1 && v >= settings_.wall_usable_lines; }}));
    f.push_back(left('U', 11, "/U/sable lines//page: " + leader_dots(6) + " ",
                     ui::NumberOption{&w.wall_usable_lines,
                                      [this](int v) { return v >= 1 && v <= settings_.wall_total_lines; }}));
    f.push_back(left('A', 12, "P/a/ge length (inches): " + leader_dots(3) + " ",
                     ui::NumberOption{&w.wall_page_length}));
    // A strip of no characters would print nothing however many strips there were.
    f.push_back(left('C', 13, "/C/haracters//line: " + leader_dots(8) + " ",
                     ui::NumberOption{&w.wall_chars_per_line, [](int v) { return v >= 1; }}));
    f.push_back(left('L', 14, "/L/ine width (inches): " + leader_dots(4) + " ",
                     ui::NumberOption{&w.wall_line_width}));
    f.push_back(right('B', 11, " dot in /B/lank cell: " + leader_dots(9) + " ", &w.wall_dot_blank));
    f.push_back(right('D', 12, "/ D/ates: " + leader_dots(21) + " ", &w.wall_dates));
    f.push_back(right('O', 13, "/ O/ther marriage reference " + leader_dots(3) + " ", &w.wall_marriage_ref));
    // The choices map back as index − 1: Page Number 0 → -1, None 1 → 0, Record No. 2 → 1.
    f.push_back({.key = 'R',
                 .row = 14,
                 .label = " cross /R/eference " + leader_dots(4),
                 .value = ui::ChoiceOption{&cross_ref_,
                                           {" Page Number", leader_dots(7) + " None",
                                            leader_dots(1) + " Record No."}},
                 .changed = [this] { settings_.wall_cross_ref = cross_ref_ - 1; },
                 .label_col = kRightLabels,
                 .value_col = kCrossRefCol});
    return f;
  }

  // Each note computes the printed size again, so the figures match the settings at the moment
  // they are drawn.
  ui::OptionsTable table() {
    return {
        .fields = fields(),
        .texts =
            {
                "@0429Wall Chart Printing Options",
                separator(5, '\xC7', '\xC4', '\xB6'),
                separator(7, '\xC7', '\xC4', '\xB6'),
                separator(15, '\xC7', '\xC4', '\xB6'),
                separator(17, '\xCC', '\xCD', '\xB9'),
                "@1040Print ...",
                "@1609print /W/all chart  /I/ndex  /S/ave chart  /N/ew layout  /[ESC] /Cancel",
                "@1809Printed Size Of Wall Chart@1950Pages   Inches",
                "@2016  Rows//Page            Vertical  ",
                "@2116  Columns//Page       Horizontal  ",
                "@2242Total",
            },
        .notes =
            {
                {20, 11, [this] { return fixed(size().rows_per_page, 5, 2); }},
                {21, 11, [this] { return fixed(size().columns_per_page, 5, 2); }},
                {20, 49,
                 [this] {
                   const PrintedSize z = size();
                   return fixed(z.vertical_pages, 6, 2) + "   " + fixed(z.vertical_inches, 6, 2);
                 }},
                {21, 49,
                 [this] {
                   const PrintedSize z = size();
                   return fixed(z.horizontal_pages, 6, 2) + "   " + fixed(z.horizontal_inches, 6, 2);
                 }},
                {22, 51, [this] { return fixed(size().total_pages, 3, 0); }},
            },
        .actions =
            {
                {'W',
                 [this] {
                   print_wall_chart(s_);
                   return Then::stay;
                 }},
                {'I',
                 [this] {
                   index();
                   return Then::stay;
                 }},
                {'S',
                 [this] {
                   save();
                   return Then::stay;
                 }},
                {'N',
                 [this] {
                   choice_ = PrintingChoice::new_layout;
                   return Then::leave;
                 }},
            },
        .opened =
            [this] {
              // This is redone on every opening, so the printer starts from the chart's
              // orientation and font size whatever an earlier print left in it.
              set_page_top();
              if (postscript()) p_.font_size = settings_.wall_font_size;
            },
        .key_pressed = [this] { p_.cancel = false; },
        .window = ui::OptionsWindow{3, 7, 23, 74, ui::Frame::double_line},
    };
  }

  // The extent comes from the chart's highest row and column, and the page figures from the usable
  // lines, characters per line, cell width, page length and line width.
  PrintedSize size() const {
    const print::PrinterSettings& w = settings_;
    return printed_size({w.wall_usable_lines, w.wall_chars_per_line, w.wall_cell_width, w.wall_page_length,
                         w.wall_line_width},
                        s_.chart.max_row, s_.chart.max_col);
  }

  void set_page_top() {
    p_.page_top = settings_.wall_landscape != 0 ? print::kLandscapePageTop : print::kPortraitPageTop;
  }

  // A line longer than the printer takes is lowered to what it takes.
  void limit_line(int limit) {
    if (settings_.wall_chars_per_line <= limit) return;
    settings_.wall_chars_per_line = limit;
    ui::set_dialog_colours(s_.kit);
    // The characters-per-line value is redrawn at row 13 because the change comes from another
    // field's edit. For example, 260 becomes 247 when the PostScript orientation is changed.
    s_.kit.write_at(13, kLeftValues, common::right_aligned(settings_.wall_chars_per_line, 3));
  }

  // Box widths of 8 or less are not taken: the box keeps the width it had.
  void take_box_width() {
    // Accepts 9 to 32765: a box of 9 gives a cell of 11, and 32765 + 2 = 32767, the largest signed
    // 16-bit number. Any other entry puts the kept width back into the mirror.
    if (box_width_ >= kNarrowestBox && box_width_ <= kWidestBox) {
      settings_.wall_cell_width = box_width_ + 2;
    } else {
      box_width_ = settings_.wall_cell_width - 2;
    }
    ui::set_dialog_colours(s_.kit);
    s_.kit.write_at(8, kLeftValues, common::right_aligned(box_width_, 3));
  }

  void index() {
    reports::print_index(s_, reports::wall_chart_selection(s_));
    // The index printed in its own font size; the chart goes on in its own.
    if (postscript()) p_.font_size = settings_.wall_font_size;
  }

  // The name is trimmed before saving. Only a chart too large or a failed save is reported and
  // waits for a key; other outcomes just clear the prompt.
  void save() {
    ui::ScreenKit& kit = s_.kit;
    kit.show_prompt(" Save Chart:  Enter filename for save: ");
    const std::string name(common::trim(kit.edit_text("", kMaxFileName)));
    const SaveResult result = save_chart_file(s_.working_folder, name, s_.chart, files_);
    if (result.outcome == SaveResult::Outcome::too_large || result.outcome == SaveResult::Outcome::failed) {
      kit.show_prompt(press_any_key("Chart not saved: " + result.problem));
      kit.wait_key();
    }
    kit.show_prompt("");
  }

  // settings_ is the printer's own settings object, edited in place, not a copy.
  browse::RunState& s_;
  print::Printer& p_;
  print::PrinterSettings& settings_;
  common::FileSystem& files_;
  // Screen copies of values that the settings hold in another form; their callbacks write them
  // back.
  int box_width_;
  int landscape_;
  int cross_ref_;
  PrintingChoice choice_ = PrintingChoice::end;
};

}  // namespace

PrintingChoice printing_options(browse::RunState& s, common::FileSystem& files) {
  return PrintingScreen(s, files).run();
}

}  // namespace krw::wallchart
