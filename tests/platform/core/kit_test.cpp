// Start-up and errors, the viewport, pixels and pages.
#include <array>
#include <set>
#include <string>

#include "tests/platform/core/gfx_fixture.h"

using namespace gfx;

TEST_F(Gfx, InitGraphReportsTheDisplayHooksFailureOnce) {
  CloseGraph();
  int opened = 0;
  backend::SetDisplayHooks({nullptr, [&] { return ++opened, int(kGrNotDetected); }, nullptr});
  InitGraph(kEga, kEgaHiMode);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(GraphActive());
  EXPECT_EQ(GraphResult(), kGrNotDetected);
  EXPECT_EQ(GraphResult(), kGrOk) << "reading the result clears it";
}

TEST_F(Gfx, InitGraphOpensTheDisplayOnceAndCloseGraphClosesIt) {
  CloseGraph();
  int opened = 0, closed = 0;
  backend::SetDisplayHooks(
      {[] { return int(kEga); }, [&] { return ++opened, 0; }, [&] { ++closed; }});
  EXPECT_EQ(DetectGraph(), kEga);
  InitGraph(kEga, kEgaHiMode);
  InitGraph(kEga, kEgaHiMode);
  EXPECT_TRUE(GraphActive());
  EXPECT_EQ(opened, 1);
  CloseGraph();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(GraphActive());
}

TEST_F(Gfx, DetectGraphWithoutHooksIsVgaAndRegistrationsSucceed) {
  EXPECT_EQ(DetectGraph(), kVga);
  EXPECT_TRUE(RegisterEgaVgaDriver());
  EXPECT_TRUE(RegisterTriplexFont());
  EXPECT_EQ(GraphResult(), kGrOk);
}

TEST_F(Gfx, InitGraphRefusesOtherDriversAndModes) {
  InitGraph(kCga, kEgaHiMode);
  EXPECT_EQ(GraphResult(), kGrInvalidDriver);
  InitGraph(kEga, 0);
  EXPECT_EQ(GraphResult(), kGrInvalidMode);
}

TEST_F(Gfx, InitGraphClearsBothPagesAndResetsTheState) {
  SetActivePage(1);
  PutPixel(3, 3, 5);
  SetViewPort(10, 10, 20, 20, false);
  SetColor(2);
  InitGraph(kEga, kEgaHiMode);
  EXPECT_EQ(GetActivePage(), 0);
  EXPECT_EQ(PagePixels(1)[3 * kWidth + 3], 0);
  EXPECT_EQ(GetColor(), 15);
  ViewPort v = GetViewSettings();
  EXPECT_EQ(v.x1, 0);
  EXPECT_EQ(v.x2, kWidth - 1);
  EXPECT_TRUE(v.clip);
}

TEST_F(Gfx, EveryErrorCodeHasItsOwnMessage) {
  std::set<std::string> texts;
  for (int code : {kGrOk, kGrNoInitGraph, kGrNotDetected, kGrFileNotFound, kGrInvalidDriver,
                   kGrNoLoadMem, kGrInvalidMode, kGrError, kGrInvalidFont}) {
    std::string text = GraphErrorMsg(code);
    EXPECT_FALSE(text.empty()) << code;
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 9u);
}

TEST_F(Gfx, CoordinatesAreRelativeToTheViewport) {
  SetViewPort(100, 50, 199, 99, true);
  PutPixel(0, 0, 4);
  PutPixel(99, 49, 6);
  EXPECT_EQ(At(100, 50), 4);
  EXPECT_EQ(At(199, 99), 6);
  EXPECT_EQ(GetPixel(0, 0), 4);
  EXPECT_EQ(GetPixel(-100, -50), At(0, 0));
  EXPECT_EQ(GetPixel(-101, 0), 0) << "off the screen reads 0";
}

TEST_F(Gfx, ClipFlagDecidesWhetherDrawingLeavesTheViewport) {
  struct Case {
    bool clip;
    int expected;
  };
  for (Case c : {Case{true, 0}, Case{false, 7}}) {
    InitGraph(kEga, kEgaHiMode);
    SetViewPort(100, 50, 199, 99, c.clip);
    PutPixel(-1, 0, 7);
    PutPixel(100, 10, 7);
    SetColor(7);
    Line(-5, 20, 105, 20);
    EXPECT_EQ(At(99, 50), c.expected) << c.clip;
    EXPECT_EQ(At(200, 60), c.expected) << c.clip;
    EXPECT_EQ(At(95, 70), c.expected) << c.clip;
    EXPECT_EQ(At(205, 70), c.expected) << c.clip;
    EXPECT_EQ(At(100, 70), 7);
  }
  SetViewPort(0, 0, kWidth - 1, kHeight - 1, false);
  PutPixel(-1, -1, 3);  // off the screen: dropped, never out of bounds
  PutPixel(kWidth, kHeight, 3);
}

TEST_F(Gfx, BadViewportIsRefused) {
  SetViewPort(10, 10, 20, 20, true);
  for (auto [x1, y1, x2, y2] :
       {std::array{20, 10, 10, 20}, std::array{-1, 0, 10, 10}, std::array{0, 0, kWidth, 10}}) {
    SetViewPort(x1, y1, x2, y2, true);
    EXPECT_EQ(GraphResult(), kGrError);
    EXPECT_EQ(GetViewSettings().x1, 10);
  }
}

TEST_F(Gfx, ClearViewPortClearsOnlyTheViewportAndHomesThePosition) {
  Scribble();
  SetViewPort(10, 10, 19, 19, false);
  MoveTo(5, 5);
  ClearViewPort();
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(GetY(), 0);
  for (int y = 9; y <= 20; ++y)
    for (int x = 9; x <= 20; ++x) {
      bool inside = x >= 10 && x <= 19 && y >= 10 && y <= 19;
      if (inside) {
        EXPECT_EQ(At(x, y), 0) << x << "," << y;
      }
    }
  EXPECT_EQ(At(9, 9), (9 * 7 + 9 * 3 + 9 / 5) & 15);
  EXPECT_EQ(At(20, 20), (20 * 7 + 20 * 3 + 20 / 5) & 15);
}

TEST_F(Gfx, ClearDeviceClearsTheActivePageAndTheViewport) {
  Scribble();
  SetViewPort(10, 10, 19, 19, true);
  ClearDevice();
  EXPECT_TRUE(LitBox().Empty());
  EXPECT_EQ(GetViewSettings().x2, kWidth - 1);
}

TEST_F(Gfx, PagesAreDrawnAndShownSeparately) {
  SetActivePage(1);
  PutPixel(5, 5, 9);
  EXPECT_EQ(PagePixels(0)[5 * kWidth + 5], 0);
  EXPECT_EQ(PagePixels(1)[5 * kWidth + 5], 9);
  EXPECT_EQ(GetPixel(5, 5), 9);
  SetVisualPage(1);
  EXPECT_EQ(GetVisualPage(), 1);
  SetActivePage(0);
  EXPECT_EQ(GetPixel(5, 5), 0);
  SetActivePage(2);
  EXPECT_EQ(GraphResult(), kGrError);
  EXPECT_EQ(GetActivePage(), 0);
}

TEST_F(Gfx, PaletteIsTheDefaultEgaOne) {
  EXPECT_EQ(PaletteRgb(0), 0x000000u);
  EXPECT_EQ(PaletteRgb(6), 0xAA5500u);
  EXPECT_EQ(PaletteRgb(9), 0x5555FFu);
  EXPECT_EQ(PaletteRgb(14), 0xFFFF55u);
  EXPECT_EQ(PaletteRgb(15), 0xFFFFFFu);
}
