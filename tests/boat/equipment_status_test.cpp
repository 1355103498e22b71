/*
 * Opens the equipment window over the lake and checks its texts by position, its closing by key or
 * click, and the screen it leaves behind. The values come from gs, set by the test beforehand, and
 * the closing input is scripted through StartLake before ShowEquipmentStatus is called.
 */
#include "boat/equipment_status.h"

#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "tests/boat/hazard_fixture.h"

namespace {

using EquipmentStatusTest = HazardFixture;

TEST_F(EquipmentStatusTest, TheLinesSayWhatTheBoatCarries) {
  StartLake("x");
  // Rod 7 stands for no rod in hand: the window then shows "None" for lure and colour and also
  // writes it into gs, as the end of the test checks.
  gs.selectedRod = 7;
  gs.clockHours = 5;
  gs.clockMinutes = 7;
  gs.anchorState = "LOST";
  gs.aeratorText = "OFF";
  gs.waterTempText = "72.4";
  gs.liveWellCount = 3;
  gs.batteryPercent = 100.0;
  gs.gasGallons = 5.04;
  gs.waterClarityText = "Murky";
  ShowEquipmentStatus();
  struct Line {
    int x, y;
    std::string text;
  };
  // Gas of 5.04 is shown with one decimal, and the minutes are not padded to two digits. The
  // temperature literal is split because F is a hex digit and would be read as part of the \xF8
  // escape.
  const Line lines[] = {
      {10, 10, "EQUIPMENT STATUS:"},
      {210, 20, "OFF"},
      {45, 30, "No Rod Selected"},
      {70, 40, "None"},
      {130, 50, "None"},
      {210, 80,
       "72.4 \xF8"
       "F"},
      {210, 90, "3 FISH"},
      {10, 100, "Fishing Time Remaining: "},
      {207, 100, "5 Hrs. 7 Min."},
      {10, 110, "Anchor is: "},
      {210, 110, "LOST"},
      {210, 120, "100.0 %"},
      {210, 130, "5.0 gallons"},
      {210, 140, "Murky"},
      {10, 160, "Press any key to resume...."},
  };
  for (const Line& line : lines) {
    const bool found = std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
      return t.x == line.x && t.y == line.y && t.text == line.text;
    });
    EXPECT_TRUE(found) << line.text;
  }
  EXPECT_EQ(gs.lureName, "None");
  EXPECT_EQ(gs.colourName, "None");
}

TEST_F(EquipmentStatusTest, ARodInHandShowsItsDescriptionAndBait) {
  StartLake("x");
  gs.selectedRod = 2;
  gs.lureName = "Jitterbug";
  ShowEquipmentStatus();
  EXPECT_FALSE(Shown("No Rod Selected"));
  EXPECT_TRUE(Shown("Jitterbug"));
  EXPECT_EQ(gs.lureName, "Jitterbug");
}

TEST_F(EquipmentStatusTest, TheWindowClosesOnAClickAndCostsNoTime) {
  // The click falls between two waits, and the 'x' comes after it so that the test can prove the
  // click alone closed the window.
  StartLake("{WAIT 500}{SHOT open}{CLICK 300 200}{WAIT 500}x");
  gs.mouseInUse = true;
  MouseAttached attached;
  gs.selectedRod = 7;
  // Marks a pixel that the window will cover, to tell restoring the screen from merely clearing
  // it.
  gfx::PutPixel(300, 170, 9);
  ShowEquipmentStatus();
  EXPECT_EQ(ShotPixel(shots["open"], 300, 170), gs.colourWindowFill);
  EXPECT_EQ(Elapsed(), 0);
  EXPECT_EQ(gfx::GetPixel(300, 170), 9) << "the screen under the window comes back";
  EXPECT_EQ(kbd::ReadKey(), 'x') << "the click closed it; the key is still to come";
}

// An extended key arrives as a 0 followed by a scan code. Reading just the 0 would leave the scan
// code behind to be taken for the next command.
TEST_F(EquipmentStatusTest, AnExtendedKeyClosesItWholly) {
  StartLake("{ALT-F10}");
  ShowEquipmentStatus();
  EXPECT_FALSE(kbd::KeyPressed()) << "the scan code went with its key";
  EXPECT_EQ(gs.lastKey, 0);
}

}  // namespace
