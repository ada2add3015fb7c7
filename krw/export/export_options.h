#pragma once

#include <array>
#include <string_view>

namespace krw::gedcom_export {

enum class LastNameCase { unchanged, all_upper, capitalized };
enum class Contents { all_people, last_wall_chart };

// The two choices of the Gedcom options window; both start at their first value for every export.
struct ExportOptions {
  LastNameCase last_name_case = LastNameCase::unchanged;
  Contents contents = Contents::all_people;
};

// The option texts as the window shows them, padded so that a shorter text covers a longer one.
inline constexpr std::array<std::string_view, 3> kLastNameCaseTexts = {
    "Unchanged             ", "All Upper Case        ", "Capitalized Lower Case"};
inline constexpr std::array<std::string_view, 2> kContentsTexts = {"All People     ", "Last Wall Chart"};

}  // namespace krw::gedcom_export
