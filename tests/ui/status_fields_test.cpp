#include "tests/ui/scripted_screen.h"
#include "ui/draw.h"

namespace {

class StatusFieldTest : public ScriptedScreen {
 protected:
  // The digit texts drawn by one field, as "x:text".
  std::vector<std::string> Drawn(void (*field)()) {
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
  EXPECT_EQ(Pixel(147, 120), 14);
  EXPECT_EQ(Pixel(153, 120), 14);
  EXPECT_EQ(Pixel(150, 117), 14);
  EXPECT_EQ(Pixel(150, 123), 14);
  EXPECT_EQ(Pixel(151, 121), 1);
  EraseCastCursor();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(gs.crossSave.empty());
}

TEST_F(StatusFieldTest, CastCrossIsNotDrawnWithTheMouse) {
  gs.mouseInUse = true;
  gs.castCursorX = 150;
  gs.castCursorY = 120;
  DrawCastCursor();
  EXPECT_EQ(Pixel(150, 120), 0);
}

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
