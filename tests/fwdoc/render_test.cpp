// The three line forms as printer, file and screen show them.
#include "fwdoc/render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::string>;

// A table pairs manual lines with the rows that printer, file and screen should make of them, and
// one loop checks all three renderings of each line. A leading tilde turns into a blank row before
// the text, while a second one is kept as text. The other tests cover upper-casing and the search
// for the form section.
struct RenderCase {
  std::string line;
  Rows printer;
  Rows file;
  Rows screen;
};

TEST(Render, LineFormsInEachRendering) {
  // Strings with a zero code carry their length, since they would otherwise end at the zero: five
  // blanks, "End" and the zero make 9.
  const std::vector<RenderCase> cases = {
      {"~", {"", ""}, {" ", " "}, {"", ""}},
      {"~Paragraph", {"", "     Paragraph"}, {" ", "     Paragraph"}, {"", "     Paragraph"}},
      {"Ordinary", {"     Ordinary"}, {"     Ordinary"}, {"     Ordinary"}},
      {"~~Two", {"", "     ~Two"}, {" ", "     ~Two"}, {"", "     ~Two"}},
      // Form feeds pass unchanged to printer and file; the screen shows the first as code 0.
      {"End\f", {"     End\f"}, {"     End\f"}, {std::string("     End\0", 9)}},
      {"\fHead\f", {"     \fHead\f"}, {"     \fHead\f"}, {std::string("     \0Head\f", 11)}},
      {"~Page\f", {"", "     Page\f"}, {" ", "     Page\f"}, {"", std::string("     Page\0", 10)}},
  };
  for (const RenderCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fwdoc::PrinterRendering(c.line), c.printer);
    EXPECT_EQ(fwdoc::FileRendering(c.line), c.file);
    EXPECT_EQ(fwdoc::ScreenRows(c.line), c.screen);
  }
}

TEST(Render, UpperCaseTouchesOnlyLettersAToZ) {
  EXPECT_EQ(fwdoc::UpperCase("~abc xyz\f19 lb!"), "~ABC XYZ\f19 LB!");
}

TEST(Render, FormSectionStartsAtTheFirstExactMarker) {
  const std::vector<std::string_view> manual = {"finwater registration form", "intro",
                                                "~Finwater Registration Form",
                                                "Finwater Registration Form"};
  // Index 0 differs in case and does not count; index 2 matches once its tilde is left out, and
  // wins over index 3.
  EXPECT_EQ(fwdoc::FindFormSection(manual), 2u);
  const std::vector<std::string_view> noForm = {"intro", "text"};
  EXPECT_FALSE(fwdoc::FindFormSection(noForm).has_value());
}

}  // namespace
