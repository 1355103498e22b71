// Text in the 8 x 8 font and in Triplex: measures, placement, clipping and the observer.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/core/gfx_fixture.h"

using namespace gfx;

namespace {

struct Reported {
  std::string font;
  int x, y, colour;
  std::string text;
};

}  // namespace

TEST_F(Gfx, DefaultFontMeasuresEightPixelsACharacterTimesItsSize) {
  EXPECT_EQ(TextWidth("Hello"), 40);
  EXPECT_EQ(TextHeight("I"), 8);
  EXPECT_EQ(TextWidth(""), 0);
  SetTextStyle(kDefaultFont, kHorizDir, 3);
  EXPECT_EQ(TextWidth("Hello"), 120);
  EXPECT_EQ(TextHeight("I"), 24);
}

TEST_F(Gfx, JustifiedTextLiesInsideItsMeasuredBox) {
  struct Case {
    int font, size, horiz, vert;
  };
  const Case cases[] = {
      {kDefaultFont, 1, kLeftText, kTopText},     {kDefaultFont, 1, kCenterText, kVCenterText},
      {kDefaultFont, 2, kRightText, kBottomText}, {kTriplexFont, 4, kLeftText, kTopText},
      {kTriplexFont, 2, kCenterText, kTopText},   {kTriplexFont, 7, kRightText, kVCenterText},
  };
  const std::string text = "Bass [gy]";
  for (const Case& c : cases) {
    InitGraph(kEga, kEgaHiMode);
    SetTextStyle(c.font, kHorizDir, c.size);
    SetTextJustify(c.horiz, c.vert);
    SetColor(15);
    const int x = 320, y = 175, w = TextWidth(text), h = TextHeight(text);
    OutTextXY(x, y, text);
    int left = c.horiz == kLeftText ? x : c.horiz == kCenterText ? x - w / 2 : x - w;
    int top = c.vert == kTopText ? y : c.vert == kVCenterText ? y - h / 2 : y - h;
    Box b = LitBox();
    ASSERT_FALSE(b.Empty());
    EXPECT_GE(b.x1, left) << c.font << "/" << c.size;
    EXPECT_LT(b.x2, left + w) << c.font << "/" << c.size;
    EXPECT_GE(b.y1, top) << c.font << "/" << c.size;
    EXPECT_LT(b.y2, top + h) << c.font << "/" << c.size;
    // and it fills that box: nothing measured is left empty at the ends
    EXPECT_LE(b.x1 - left, c.size * 4) << c.font << "/" << c.size;
    EXPECT_GE(b.x2 - left, w - c.size * 4) << c.font << "/" << c.size;
  }
}

TEST_F(Gfx, DefaultFontHasTheAsciiGlyphsAndTheDegreeSignOnly) {
  std::set<std::vector<int>> shapes;
  auto draw = [&](unsigned char code) {
    InitGraph(kEga, kEgaHiMode);
    OutTextXY(0, 0, std::string(1, char(code)));
    std::vector<int> cell;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) cell.push_back(At(x, y));
    return cell;
  };
  const std::vector<int> blank(64, 0);
  for (int code = 33; code <= 126; ++code) {
    auto cell = draw(code);
    EXPECT_NE(cell, blank) << code;
    shapes.insert(cell);
  }
  EXPECT_EQ(shapes.size(), 94u) << "every character looks different";
  EXPECT_NE(draw(248), blank);
  for (int code : {32, 1, 31, 127, 200, 255}) EXPECT_EQ(draw(code), blank) << code;
  EXPECT_EQ(TextWidth(std::string(1, char(200))), 8) << "a blank cell still takes its place";
}

TEST_F(Gfx, DefaultFontLeavesOutCharactersThatDoNotFitAClippedViewport) {
  SetViewPort(10, 10, 29, 29, true);  // room for two whole cells across
  OutTextXY(0, 0, "HHH");
  Box b = LitBox();
  EXPECT_LT(b.x2, 26);
  SetViewPort(10, 10, 29, 29, false);
  OutTextXY(0, 12, "HHH");
  EXPECT_GT(LitBox().x2, 29) << "without clipping the third character is drawn";
}

TEST_F(Gfx, OutTextMovesTheCurrentPositionOnlyForLeftJustifiedText) {
  MoveTo(10, 20);
  OutText("abc");
  EXPECT_EQ(GetX(), 34);
  EXPECT_EQ(GetY(), 20);
  SetTextJustify(kCenterText, kTopText);
  OutText("abc");
  EXPECT_EQ(GetX(), 34);
  SetTextJustify(kLeftText, kTopText);
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  int w = TextWidth("Bass");
  OutText("Bass");
  EXPECT_EQ(GetX(), 34 + w);
}

TEST_F(Gfx, EveryTextIsReportedWithItsFontAndScreenPosition) {
  std::vector<Reported> seen;
  SetTextObserver([&](std::string_view font, int x, int y, int colour, std::string_view text) {
    seen.push_back({std::string(font), x, y, colour, std::string(text)});
  });
  SetViewPort(100, 50, 300, 200, true);
  SetColor(14);
  OutTextXY(5, 6, "Depth");
  SetTextStyle(kTriplexFont, kHorizDir, 2);
  SetTextJustify(kCenterText, kVCenterText);
  MoveTo(20, 30);
  OutText("Version 1.3");
  ReportText("small", 1, 2, 3, "7");  // the game's own pixel fonts report through here
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].font, "default");
  EXPECT_EQ(seen[0].x, 105);
  EXPECT_EQ(seen[0].y, 56);
  EXPECT_EQ(seen[0].colour, 14);
  EXPECT_EQ(seen[0].text, "Depth");
  EXPECT_EQ(seen[1].font, "triplex");
  EXPECT_EQ(seen[1].x, 120);
  EXPECT_EQ(seen[1].y, 80);
  EXPECT_EQ(seen[2].font, "small");
  EXPECT_EQ(seen[2].x, 101);
  SetTextObserver(nullptr);
}

TEST_F(Gfx, TriplexSizeFourFitsTheTitleLineLeftOfTheLakeList) {
  const std::string title = "The Basics of Bass Fishing";
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  SetColor(14);
  OutTextXY(5, 90, title);
  Box b = LitBox();
  EXPECT_LT(b.x2, 420);
  EXPECT_LT(5 + TextWidth(title), 420);
  EXPECT_NEAR(TextWidth(title) / double(title.size()), 16.0, 1.0);
  EXPECT_GE(b.y1, 90);
}

TEST_F(Gfx, TriplexSizesScaleInProportion) {
  const std::string text = "Finwater";
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  const int w4 = TextWidth(text), h4 = TextHeight(text);
  for (int size = 1; size <= 10; ++size) {
    SetTextStyle(kTriplexFont, kHorizDir, size);
    EXPECT_NEAR(TextWidth(text), w4 * size / 4.0, 1.0) << size;
    EXPECT_NEAR(TextHeight(text), (h4 - 1) * size / 4.0 + 1, 1.0) << size;
  }
}

TEST_F(Gfx, TriplexGlyphsAreStrokedInsideTheirCellsAndAllDiffer) {
  for (int size : {2, 4, 7}) {
    std::map<std::set<std::pair<int, int>>, char> shapes;
    for (char c = '!'; c <= '~'; ++c) {
      InitGraph(kEga, kEgaHiMode);
      SetTextStyle(kTriplexFont, kHorizDir, size);
      const std::string s(1, c);
      OutTextXY(100, 100, s);
      auto lit = Lit();
      ASSERT_FALSE(lit.empty()) << c << " at size " << size;
      Box b = LitBox();
      EXPECT_GE(b.x1, 100) << c;
      EXPECT_LE(b.x2, 100 + TextWidth(s)) << c;
      EXPECT_GE(b.y1, 100) << c;
      EXPECT_LT(b.y2, 100 + TextHeight(s)) << c;
      for (auto [x, y] : lit) EXPECT_EQ(At(x, y), 15);
      if (size >= 4) {
        EXPECT_TRUE(shapes.emplace(lit, c).second) << c << " looks like another";
      }
    }
  }
}

TEST_F(Gfx, TriplexCapitalsShareABaselineAndStrokesAreConnected) {
  SetTextStyle(kTriplexFont, kHorizDir, 4);
  std::set<int> feet;
  for (char c : std::string("EHILT")) {
    InitGraph(kEga, kEgaHiMode);
    SetTextStyle(kTriplexFont, kHorizDir, 4);
    OutTextXY(50, 50, std::string(1, c));
    auto lit = Lit();
    feet.insert(LitBox().y2);
    // one connected stroke figure: flood through 8-neighbours from one pixel
    std::set<std::pair<int, int>> reached{*lit.begin()}, todo{*lit.begin()};
    while (!todo.empty()) {
      auto [x, y] = *todo.begin();
      todo.erase(todo.begin());
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (lit.count({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second)
            todo.insert({x + dx, y + dy});
    }
    EXPECT_EQ(reached.size(), lit.size()) << c;
  }
  EXPECT_EQ(feet.size(), 1u);
}
