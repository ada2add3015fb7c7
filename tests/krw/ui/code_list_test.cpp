#include "krw/ui/code_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace krw::ui {
namespace {

TEST(CodeList, ListsAndCodes) {
  EXPECT_EQ(codes_to_list("\x1B@"), "27,64");
  EXPECT_EQ(codes_to_list(""), "");
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"27,64", std::string("\x1B@")},
      {"27,,15,", std::string("\x1B\0\x0F", 3)},  // an empty part is 0; a comma at the end adds nothing
      {"", std::string()},
      {"x,12y, 7", std::string("\0\x0C\x07", 3)},
      {"255", std::string("\xFF")},
      {"256", std::nullopt},
      {"99999999999999", std::nullopt},
  };
  for (const auto& [list, codes] : cases) EXPECT_EQ(list_to_codes(list), codes) << list;
}

}  // namespace
}  // namespace krw::ui
