#include "krw/ui/options_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "tests/krw/colour_attribute.h"

namespace krw::ui {
namespace {

using Then = OptionAction::Then;

// A screen of every kind of field, from row 10: a code list (P), a number that must stay below 100 (N), a
// Yes/No flag (Y), a choice of three (C), a number shown only for PostScript but typed all the same (F),
// one that does not apply (X), and the actions stay (S), open again (R) and leave (L).
struct Screen {
  platform::Screen screen;
  platform::MemoryConsole console;
  ScreenKit kit{screen, console, kColourSet};
  std::string codes = "\x1B@";
  int number = 42;
  int flag = 0;
  int choice = 0;
  int hidden = 7;
  int not_applying = 3;
  int keys_seen = 0;
  int opened = 0;
  int actions = 0;
  std::string changed;

  OptionsTable table() {
    return {
        .top = 10,
        .title = "Test Options",
        .fields =
            {
                {'P', 11, "/P/rinter mode command: ", CodeListOption{&codes}},
                {'N', 13, "/N/umber:", NumberOption{&number, [](int v) { return v < 100; }}, true, true,
                 [this] { changed += 'N'; }},
                {'Y', 14, "/Y/es or no:", YesNoOption{&flag}},
                {'C', 15, "/C/hoice:", ChoiceOption{&choice, {"Short", "Longest", "Mid"}}},
                {'F', 16, "/F/ont size:", NumberOption{&hidden}, false, true},
                {'X', 17, "/X/ not here:", NumberOption{&not_applying}, false, false},
            },
        .texts = {"@2303/S/tay  /R/eopen  /L/eave"},
        .notes = {{13, 40, [this] { return "twice " + std::to_string(2 * number); }}},
        .actions =
            {
                {'S',
                 [this] {
                   ++actions;
                   return Then::stay;
                 }},
                {'R',
                 [this] {
                   ++actions;
                   kit.close_window();
                   return Then::reopen;
                 }},
                {'L',
                 [this] {
                   ++actions;
                   return Then::leave;
                 }},
                {'Z',
                 [this] {
                   ++actions;
                   return Then::stay;
                 },
                 false},
            },
        .opened = [this] { ++opened; },
        .key_pressed = [this] { ++keys_seen; },
    };
  }

  OptionsEnd run(std::string_view keys) {
    console.type(keys);
    const OptionsEnd end = run_options_screen(kit, table());
    EXPECT_EQ(console.keys_left(), 0u);
    return end;
  }
  const platform::Screen& at_key(std::size_t i) const { return console.screens_at_keys().at(i); }
};

TEST(OptionsScreen, FieldsStandAtTheirPlacesWithTheirValues) {
  Screen s;
  EXPECT_EQ(s.run("\x1B"), OptionsEnd::escape);
  const platform::Screen& first = s.at_key(0);
  EXPECT_EQ(first.row_text(10, 1, 15), "\xDA\xB4Test Options\xC3");
  EXPECT_EQ(first.row_text(11, 3, 24), "Printer mode command: ");
  EXPECT_EQ(first.row_text(12, 3, 8), "27,64 ");
  EXPECT_EQ(first.row_text(13, 3, 28), "Number:" + std::string(17, ' ') + "42");
  EXPECT_EQ(first.row_text(13, 40, 47), "twice 84");
  EXPECT_EQ(first.row_text(14, 3, 28), "Yes or no:" + std::string(14, ' ') + "No");
  EXPECT_EQ(first.row_text(15, 3, 32), "Choice:" + std::string(16, ' ') + "Short  ");
  EXPECT_EQ(first.row_text(16), first.row_text(17));  // fields that are not shown leave their rows empty
  EXPECT_EQ(first.row_text(16, 2, 79), std::string(78, ' '));
  EXPECT_EQ(first.row_text(23, 3, 21), "Stay  Reopen  Leave");
  EXPECT_EQ(first.cell(13, 3).attr, testing::attribute(11, 7));  // the key letter is highlighted
  EXPECT_EQ(first.cell(13, 4).attr, testing::attribute(1, 7));
  EXPECT_EQ(s.kit.window_count(), 0);
  EXPECT_EQ(s.keys_seen, 1);
  EXPECT_EQ(s.opened, 1);
}

TEST(OptionsScreen, EachKindOfFieldChangesByItsKey) {
  Screen s;
  s.run("N150\rN\b\b99\rYYYCCCCF12\rP\b\b\b\b\b12,13\r\x1B");
  EXPECT_EQ(s.at_key(5).row_text(13, 26, 28), " 42");  // 150 is refused with a beep: the old value stays
  EXPECT_EQ(s.console.beeps(), 1);
  EXPECT_EQ(s.number, 99);
  EXPECT_EQ(s.changed, "NN");
  EXPECT_EQ(s.at_key(11).row_text(13, 40, 48), "twice 198");  // notes follow the values
  EXPECT_EQ(s.flag, -1);
  EXPECT_EQ(s.at_key(14).row_text(14, 26, 28), "Yes");
  EXPECT_EQ(s.at_key(16).row_text(15, 26, 32), "Mid    ");
  EXPECT_EQ(s.at_key(17).row_text(15, 26, 32), "Short  ");  // after the last choice, the first
  EXPECT_EQ(s.choice, 1);
  EXPECT_EQ(s.hidden, 12);  // a field not shown can still be typed when its key works
  EXPECT_EQ(s.codes, "\x0C\x0D");
}

TEST(OptionsScreen, ActionsStayReopenOrLeaveAndOtherKeysBeep) {
  Screen s;
  EXPECT_EQ(s.run("SXZQ1RL"), OptionsEnd::action);
  EXPECT_EQ(s.actions, 3);          // S, R and L: Z is not offered
  EXPECT_EQ(s.console.beeps(), 4);  // X does not apply, Z is not offered, Q and 1 are no keys of the screen
  EXPECT_EQ(s.opened, 2);           // at the start and again after R
  EXPECT_EQ(s.keys_seen, 7);
  EXPECT_EQ(s.kit.window_count(), 0);
  EXPECT_EQ(s.not_applying, 3);
}

// A screen with a window of its own: the frame where the table puts it, labels and values at the columns
// of each field, a code list beside its label, and the screen under the window as it was afterwards.
TEST(OptionsScreen, AWindowOfItsOwnPlacesEveryFieldWhereTheTableSays) {
  platform::Screen screen;
  platform::MemoryConsole console;
  ScreenKit kit(screen, console, kColourSet);
  kit.write_at(6, 1, std::string(80, 'x'));
  const platform::Screen before = screen;
  std::string codes = "\x12";
  int number = 5;
  const OptionsTable table{
      .fields =
          {
              {.key = 'P',
               .row = 6,
               .label = "/P/rinter: ",
               .value = CodeListOption{&codes, 21, 6, 8},
               .label_col = 10},
              {.key = 'N',
               .row = 8,
               .label = "/N/umber:",
               .value = NumberOption{&number},
               .label_col = 10,
               .value_col = 30},
          },
      .texts = {"@0512Own Window"},
      .window = OptionsWindow{4, 8, 10, 40, Frame::double_line},
  };
  console.type("N7\rP\b\b1,2,3,4,5,6\r\x1B");
  EXPECT_EQ(run_options_screen(kit, table), OptionsEnd::escape);
  const platform::Screen& first = console.screens_at_keys().at(0);
  EXPECT_EQ(first.row_text(4, 8, 40), "\xC9" + std::string(31, '\xCD') + "\xBB");
  EXPECT_EQ(first.row_text(5, 12, 21), "Own Window");
  EXPECT_EQ(first.row_text(6, 8, 41), "\xBA Printer:   18" + std::string(17, ' ') + "\xBAx");
  EXPECT_EQ(first.row_text(8, 10, 32), "Number:" + std::string(13, ' ') + "  5");
  EXPECT_EQ(console.screens_at_keys().at(3).row_text(8, 30, 32), "  7");
  EXPECT_EQ(number, 7);
  // The list is edited in its place and kept to its width: "1,2,3,4," are the eight characters taken.
  EXPECT_EQ(codes, "\x01\x02\x03\x04");
  EXPECT_EQ(console.beeps(), 3);  // "5,6" did not fit
  EXPECT_EQ(screen.row_text(6), before.row_text(6));
  EXPECT_EQ(kit.window_count(), 0);
}

// The Gedcom options screen's shape: values right after labels of different lengths, and a choice that
// may not take every value.
TEST(OptionsScreen, AFieldsOwnColumnAndAChoiceItsCheckRefuses) {
  platform::Screen screen;
  platform::MemoryConsole console;
  ScreenKit kit{screen, console, kColourSet};
  int choice = 0;
  int number = 4;
  const OptionsTable table{
      .top = 10,
      .title = "Own Columns",
      .fields =
          {
              {.key = 'A',
               .row = 12,
               .label = "/A/:",
               .value = ChoiceOption{&choice, {"one", "two", "three"}, [](int next) { return next != 2; }},
               .value_col = 6},
              {.key = 'N', .row = 13, .label = "/N/umber:", .value = NumberOption{&number}, .value_col = 13},
          },
  };
  console.type("AAAN57\r\x1B");
  run_options_screen(kit, table);
  const auto& at = console.screens_at_keys();
  EXPECT_EQ(at[0].row_text(12, 3, 10), "A: one  ");
  EXPECT_EQ(at[0].row_text(13, 3, 15), "Number:     4");
  EXPECT_EQ(at[1].row_text(12, 6, 10), "two  ");
  EXPECT_EQ(at[2].row_text(12, 6, 10), "two  ");  // "three" is refused: a beep, and "two" stays
  EXPECT_EQ(at[3].row_text(12, 6, 10), "two  ");
  EXPECT_EQ(console.beeps(), 2);
  EXPECT_EQ(choice, 1);
  EXPECT_EQ(at.back().row_text(13, 3, 15), "Number:    57");
  EXPECT_EQ(number, 57);
}

// The number field is as wide as the five digits that can be typed into it; after every entry it shows the
// value in force over its whole width, so no typed digit is left beside a refused or shorter value.
TEST(OptionsScreen, ANumberFieldShowsTheValueInForceOverItsWholeWidth) {
  const struct {
    const char* keys;
    int value;
    const char* field;  // row 13, columns 26 to 30
  } cases[] = {
      {"N7\r", 7, "  7  "},       {"N99\r", 99, " 99  "}, {"N40000\r", 42, " 42  "},  // does not fit 16 bits
      {"N12345\r", 42, " 42  "},   // refused by the field's check
      {"N123456\r", 42, " 42  "},  // the sixth digit is not taken; 12345 is refused
      {"N98\x1B", 42, " 42  "},    // ESC keeps the value
  };
  for (const auto& c : cases) {
    Screen s;
    s.run(std::string(c.keys) + "\x1B");
    EXPECT_EQ(s.console.screens_at_keys().back().row_text(13, 26, 30), c.field) << c.keys;
    EXPECT_EQ(s.number, c.value) << c.keys;
  }
}

}  // namespace
}  // namespace krw::ui
