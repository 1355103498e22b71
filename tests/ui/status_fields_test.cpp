/*
 * Checks the status fields, the cast cross and the panel by what they put on the page. A test sets
 * values in gs, calls the draw function and compares the recorded texts, single pixels or whole
 * pages. The cross keeps the picture under it in gs.crossSave, so its tests also run chains of
 * drawing, moving, erasing and forgetting, and expect that block to be empty at the end.
 */
#include "ui/status_fields.h"

#include <functional>

#include "tests/ui/scripted_screen.h"
#include "ui/draw.h"

namespace {

class StatusFieldTest : public ScriptedScreen {
 protected:
  // The digit texts drawn by one field, as "x:text".
  std::vector<std::string> Drawn(void (*field)()) {
    // Texts of earlier fields are dropped, so the result holds this field's alone.
    texts.clear();
    field();
    std::vector<std::string> out;
    for (const DrawnText& t : texts) {
      EXPECT_EQ(t.font, "digits");
      EXPECT_EQ(t.y, 14);
      EXPECT_EQ(t.colour, 4);
      out.push_back(std::to_string(t.x) + ":" + t.text);
    }
    return out;
  }
};

// The time is two texts: 2 hours and 5 minutes give "2:" at x 158 and "05" at x 178, the minutes
// filled up with a zero.
TEST_F(StatusFieldTest, ShowTheirValues) {
  gs.clockHours = 2;
  gs.clockMinutes = 5;
  EXPECT_EQ(Drawn(DrawTimeField), (std::vector<std::string>{"158:2:", "178:05"}));
  gs.clockHours = 5;
  gs.clockMinutes = 59;
  EXPECT_EQ(Drawn(DrawTimeField), (std::vector<std::string>{"158:5:", "178:59"}));
  gs.gasGallons = 3.25;  // halves round away from zero
  EXPECT_EQ(Drawn(DrawGasField), (std::vector<std::string>{"267:3.3"}));
  gs.gasGallons = 20.0;
  EXPECT_EQ(Drawn(DrawGasField), (std::vector<std::string>{"267:20.0"}));
  gs.batteryPercent = 100.0;
  EXPECT_EQ(Drawn(DrawBatteryField), (std::vector<std::string>{"427:100.0"}));
  gs.points = -15;
  EXPECT_EQ(Drawn(DrawPointsField), (std::vector<std::string>{"560:-15"}));
}

// A field clears its box first: a short value drawn over a long one looks as if drawn alone.
TEST_F(StatusFieldTest, ShortValueLeavesNoTraceOfALongerOne) {
  // x1 and x2 are the left and right edges of the field's box, which the pixel probes below use.
  struct Field {
    void (*draw)();
    void (*setLong)();
    void (*setShort)();
    int x1, x2;
  } fields[] = {
      {DrawGasField, [] { gs.gasGallons = 19.9; }, [] { gs.gasGallons = 3.3; }, 262, 325},
      {DrawPointsField, [] { gs.points = -1234; }, [] { gs.points = 7; }, 555, 639},
      {DrawTimeField,
       [] {
         gs.clockHours = 5;
         gs.clockMinutes = 48;
       },
       [] {
         gs.clockHours = 1;
         gs.clockMinutes = 1;
       },
       153, 207},
  };
  for (const Field& f : fields) {
    gfx::ClearDevice();
    f.setShort();
    f.draw();
    const auto alone = Page();
    gfx::ClearDevice();
    f.setLong();
    f.draw();
    // The page is not cleared between the long and the short value, so only the field's own
    // clearing can remove the extra digits.
    f.setShort();
    f.draw();
    EXPECT_EQ(Page(), alone) << "field at x " << f.x1;
    EXPECT_EQ(Pixel(f.x1, 0), 7);
    EXPECT_EQ(Pixel(f.x2, 15), 7);
    EXPECT_EQ(Pixel(f.x1 - 1, 15), 0);
  }
}

TEST_F(StatusFieldTest, CastCrossIsDrawnAndErasedWithoutTrace) {
  gfx::SetFillStyle(gfx::kSolidFill, 1);
  gfx::Bar(100, 100, 200, 200);
  const auto before = Page();
  gs.castCursorX = 150;
  gs.castCursorY = 120;
  DrawCastCursor();
  // The arms reach three pixels each way from (150, 120). The pixel at (151, 121) is off both arms
  // and keeps the bar's colour.
  EXPECT_EQ(Pixel(147, 120), 14);
  EXPECT_EQ(Pixel(153, 120), 14);
  EXPECT_EQ(Pixel(150, 117), 14);
  EXPECT_EQ(Pixel(150, 123), 14);
  EXPECT_EQ(Pixel(151, 121), 1);
  EraseCastCursor();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(gs.crossSave.empty());
}

// A cross goes back only where it was taken, never over itself, and a forgotten block goes
// nowhere: drawn over a picture where every pixel differs from its neighbours, any block
// put back in the wrong place shows.
TEST_F(StatusFieldTest, CastCrossBlockGoesBackOnlyWhereItWasTaken) {
  struct Point {
    int x, y;
  };
  // The two places are 20 and 11 pixels apart, so crosses with three-pixel arms do not touch.
  constexpr Point kA{150, 120}, kB{170, 131};
  auto at = [](Point p) {
    gs.castCursorX = static_cast<std::int16_t>(p.x);
    gs.castCursorY = static_cast<std::int16_t>(p.y);
  };
  auto draw = [&](Point p) {
    at(p);
    DrawCastCursor();
  };
  struct Case {
    const char* name;
    std::function<void()> steps;
    bool crossLeftAtA;  // else the picture comes back whole
  } cases[] = {
      {"drawn twice in one place", [&] { draw(kA), draw(kA), EraseCastCursor(); }, false},
      {"drawn elsewhere takes the first off", [&] { draw(kA), draw(kB), EraseCastCursor(); },
       false},
      {"erased after the cursor moved on", [&] { draw(kA), at(kB), EraseCastCursor(); }, false},
      {"forgotten", [&] { draw(kA), ForgetCastCursor(), at(kB), EraseCastCursor(); }, true},
  };
  auto paint = [] {
    // A step right adds 7 and a step down adds 3, modulo 16, so neighbours differ. From kA to kB
    // the colour shifts by 20 * 7 + 11 * 3 = 173, which is 13 modulo 16, so a block put back at
    // the wrong one of them cannot match.
    for (int y = 100; y <= 150; ++y)
      for (int x = 130; x <= 190; ++x) gfx::PutPixel(x, y, (x * 7 + y * 3) % 16);
  };
  paint();
  const auto picture = Page();
  draw(kA);
  // This is the page expected when the cross is forgotten: its block is dropped without being put
  // back, and a later erase changes nothing.
  const auto crossAtA = Page();
  EraseCastCursor();
  ASSERT_EQ(Page(), picture);
  for (const Case& c : cases) {
    // Each case starts from the whole picture, whatever the one before left on it.
    paint();
    c.steps();
    EXPECT_EQ(Page(), c.crossLeftAtA ? crossAtA : picture) << c.name;
    EXPECT_TRUE(gs.crossSave.empty()) << c.name;
  }
}

TEST_F(StatusFieldTest, CastCrossIsNotDrawnWithTheMouse) {
  gs.mouseInUse = true;
  gs.castCursorX = 150;
  gs.castCursorY = 120;
  DrawCastCursor();
  EXPECT_EQ(Pixel(150, 120), 0);
}

// The corners belong to the fill, and the frame lies 3 pixels in from the sides and 2 from top and
// bottom: (10, 20) gives (13, 22). The frame's colour stays the current one.
TEST_F(StatusFieldTest, PanelIsFilledWithAFrameInside) {
  DrawPanel(10, 20, 60, 50, 7, 1);
  EXPECT_EQ(Pixel(10, 20), 7);
  EXPECT_EQ(Pixel(60, 50), 7);
  EXPECT_EQ(Pixel(13, 22), 1);
  EXPECT_EQ(Pixel(57, 48), 1);
  EXPECT_EQ(Pixel(14, 23), 7);
  EXPECT_EQ(Pixel(61, 50), 0);
  EXPECT_EQ(gfx::GetColor(), 1);
}

}  // namespace
