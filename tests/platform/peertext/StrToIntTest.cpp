/*
 * Checks that TryStrToInt takes only an optional sign and decimal digits within the int range, and
 * that the error message quotes the text unchanged.
 */
#include "platform/peertext/StrToInt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Valid {
  std::string text;
  int value;
};

TEST(StrToInt, ConvertsSignedDecimalText) {
  // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit an
  // int.
  const Valid cases[] = {
      {"0", 0},
      {"7", 7},
      {"-7", -7},
      {"+7", 7},
      {"000123", 123},
      {"-0", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"+0002147483647", 2147483647},
  };
  for (const auto& c : cases) {
    int value = 0;
    EXPECT_TRUE(TryStrToInt(c.text, value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(StrToInt, RejectsAnythingElse) {
  // The last text is built with an explicit length, or its trailing zero byte would be lost and it
  // would be a valid "1".
  const std::string cases[] = {
      "",
      " ",
      " 1",
      "1 ",
      "1\n",
      "+",
      "-",
      "--1",
      "+-1",
      "1-",
      "12a",
      "a12",
      "0x1F",
      "$1F",
      "1.5",
      "1e3",
      "2147483648",
      "-2147483649",
      "99999999999999999999",
      "\xD9\xA1",
      std::string("1\0", 2),
  };
  for (const auto& text : cases) {
    // Starts at 5 to show that a failed conversion leaves the caller's value alone.
    int value = 5;
    EXPECT_FALSE(TryStrToInt(text, value)) << "accepted '" << text << "'";
    EXPECT_EQ(value, 5) << "changed by '" << text << "'";
  }
}

TEST(StrToInt, MessageQuotesTheText) {
  EXPECT_EQ(NotAValidIntegerText("450"), "'450' is not a valid integer value");
  EXPECT_EQ(NotAValidIntegerText(""), "'' is not a valid integer value");
}

}  // namespace
