/*
 * Pins the byte layout of a save image, so that a change to a field's width, order or encoding
 * shows up as a failure. Offsets and total width are checked first, then the six-byte reals on
 * their own, then whole states. Those are written by SaveImage and probed at places found with
 * FieldOffset, or read back by LoadImage and saved again.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "shell/game_state_image.h"

namespace {

TEST(StateImage, FieldsAddUpAndSitAtTheirOffsets) {
  // An offset is the sum of the widths before it, so one field that changes width moves all those
  // after it and the total as well.
  EXPECT_EQ(FieldsWidth(), 46618);
  const struct {
    const char* field;
    int offset;
  } offsets[] = {
      {"cursorShape", 0},
      {"rodBaitNames", 58},
      {"lureDrawnX", 214},
      {"savedViewPort", 230},
      {"previousExitHandler", 239},
      {"playerName", 308},
      {"lakeNames", 366},
      {"bigFishRoll", 2566},
      {"stringerRollThreshold", 4646},
      {"lakeRows", 4697},
      {"terrain", 7363},
      {"fishCount", 40963},
      {"tileImages", 43363},
      {"liveWell", 44283},
      {"inputText", 44419},
      {"batteryUnits", 44931},
      {"messageLines", 44980},
      {"soundOn", 45554},
      {"pointerSave", 46614},
  };
  for (const auto& o : offsets) EXPECT_EQ(FieldOffset(o.field), o.offset) << o.field;
}

TEST(StateImage, RealsRoundTripToTheSameBytes) {
  for (double value : {0.0, 1.0, 20.0, 0.005, 99.98, 10000.0, -0.12, 28.0}) {
    const auto bytes = EncodeReal6(value);
    const double decoded = DecodeReal6(bytes.data());
    // Bytes are compared after a second encoding, since a decimal such as 99.98 has no exact
    // binary form.
    EXPECT_EQ(EncodeReal6(decoded), bytes) << value;
    // The tolerance scales with the value, so 0.0 has to come back exactly.
    EXPECT_NEAR(decoded, value, std::abs(value) * 1e-11) << value;
  }
}

TEST(StateImage, RealsEncodeByteByByte) {
  using Bytes = std::array<std::uint8_t, 6>;
  // The first byte is the exponent plus 129, with 0 kept for zero; the top bit of the last byte is
  // the sign. For 10000 = 1.220703125 x 2^13 that gives 13 + 129 = 0x8E, and the fraction
  // 0.220703125 x 128 = 28.25 gives 0x1C, then 0x40.
  EXPECT_EQ(EncodeReal6(0.0), (Bytes{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(EncodeReal6(1.0), (Bytes{0x81, 0, 0, 0, 0, 0}));
  EXPECT_EQ(EncodeReal6(-1.0), (Bytes{0x81, 0, 0, 0, 0, 0x80}));
  EXPECT_EQ(EncodeReal6(20.0), (Bytes{0x85, 0, 0, 0, 0, 0x20}));        // 1.25 x 2^4
  EXPECT_EQ(EncodeReal6(10000.0), (Bytes{0x8E, 0, 0, 0, 0x40, 0x1C}));  // 1.2207... x 2^13
  EXPECT_EQ(EncodeReal6(0.5), (Bytes{0x80, 0, 0, 0, 0, 0}));
}

TEST(StateImage, FieldsAreWrittenAtFullWidthLittleEndian) {
  GameState state;
  state.cursorShape = -2;
  state.anchorState = "Up";
  state.soundOn = true;
  state.gasGallons = 20.0;
  state.liveWell[2] = 1.0;
  state.lakeNames[1] = "FARM POND";
  state.terrain.at(1, 2) = 77;  // column-major: element 1 * 30 + 2
  const auto image = SaveImage(state);
  ASSERT_EQ(image.size(), kSaveImageSize);
  // -2 is 0xFFFE in sixteen bits, low byte first.
  EXPECT_EQ(image[0], 0xFE);
  EXPECT_EQ(image[1], 0xFF);
  const int anchor = FieldOffset("anchorState");
  EXPECT_EQ(image[anchor], 2);
  EXPECT_EQ(image[anchor + 1], 'U');
  EXPECT_EQ(image[anchor + 2], 'p');
  EXPECT_EQ(FieldOffset("batteryPercent") - anchor, 6);  // string[5] keeps its whole width
  EXPECT_EQ(image[FieldOffset("soundOn")], 1);
  EXPECT_EQ(image[FieldOffset("gasGallons")], 0x85);
  // The array starts at slot 1, so slot 2 lies one six-byte real further on; 0x81 is the exponent
  // byte of 1.0.
  EXPECT_EQ(image[FieldOffset("liveWell") + 6], 0x81);  // slot 2
  EXPECT_EQ(image[FieldOffset("lakeNames")], 9);
  EXPECT_EQ(image[FieldOffset("lakeNames") + 31], 0);  // entry 2 starts after 31 bytes
  EXPECT_EQ(image[FieldOffset("terrain") + 32], 77);
  for (int i = FieldOffset("tileImages"); i < FieldOffset("tileImages") + 4 * 118; ++i) {
    ASSERT_EQ(image[i], 0) << "pointers are saved as zeros";
  }
  for (std::size_t i = 46618; i < kSaveImageSize; ++i) ASSERT_EQ(image[i], 0) << i;
}

TEST(StateImage, LoadGivesBackWhatWasSaved) {
  GameState state;
  state.playerName = "JOE ANGLER";
  state.barometer = 29.92;
  state.fishCount.at(74, 29) = 3;
  state.heading = 'f';
  const auto image = SaveImage(state);
  GameState loaded;
  ASSERT_TRUE(LoadImage(image, &loaded));
  EXPECT_EQ(loaded.playerName, "JOE ANGLER");
  EXPECT_NEAR(loaded.barometer, 29.92, 1e-9);
  EXPECT_EQ(loaded.fishCount.at(74, 29), 3);
  EXPECT_EQ(loaded.heading, 'f');
  // Saving the loaded state must give the same bytes, which also covers the fields not compared
  // one by one above.
  EXPECT_EQ(SaveImage(loaded), image);
  auto shortImage = image;
  shortImage.pop_back();
  EXPECT_FALSE(LoadImage(shortImage, &loaded));
}

}  // namespace
