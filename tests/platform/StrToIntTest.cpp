/*
 * Table-driven checks of StrToInt: one table pairs accepted text with its value, the other lists
 * text that must throw a PlatformError quoting it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/PlatformError.h"

namespace {

struct Valid {
  std::string text;
  int value;
};

TEST(StrToInt, ConvertsSignedDecimalText) {
  // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit a
  // 32-bit int.
  const Valid cases[] = {
      {"0", 0},           {"7", 7},         {"-7", -7},       {"+7", 7},
      {"000123", 123},    {"-0", 0},        {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},     {"+0002147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(StrToInt, RejectsAnythingElseWithTheTextInTheMessage) {
  const std::string cases[] = {"",   " ",  " 1",  "1 ",   "1\n",  "+",   "-",          "--1",
                               "+-1", "1-", "12a", "a12", "0x1F", "$1F", "1.5", "1e3", "2147483648",
                               "-2147483649", "99999999999999999999", "\xD9\xA1"};
  for (const auto& text : cases) {
    try {
      StrToInt(text);
      // Records the failure without throwing, so the remaining texts are still tried.
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const PlatformError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
  }
}

}  // namespace
