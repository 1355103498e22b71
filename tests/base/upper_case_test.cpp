#include "base/upper_case.h"

#include <gtest/gtest.h>

namespace {

// Only a..z change: the bytes on either side of both alphabets and the bytes above 127
// (accented letters in any code page) stay as they are.
TEST(UpperCase, ChangesTheLettersAToZAndNothingElse) {
  EXPECT_EQ(UpperCase("azAZ`{@[09 -~"), "AZAZ`{@[09 -~");
  EXPECT_EQ(UpperCase("lac \xe9t\xe9 \x81z\xff"), "LAC \xe9T\xe9 \x81Z\xff");
  EXPECT_EQ(UpperCase(std::string_view("a\0b", 3)), std::string("A\0B", 3));
  static_assert(UpperCase('q') == 'Q' && UpperCase('Q') == 'Q' && UpperCase('\x1b') == '\x1b');
}

}  // namespace
