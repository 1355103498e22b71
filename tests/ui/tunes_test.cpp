/*
 * Plays tunes by calling the tick handler by hand and reading the speaker's frequency after it.
 * StartTune only sets a tune up: its first note, or the silence of the stop tune, comes with the
 * next tick. The player is shared between tests, so the fixture sets it up afresh each time and
 * records frequency changes through a listener.
 */
#include "ui/tunes.h"

#include "platform/core/backend.h"
#include "tests/ui/scripted_screen.h"

namespace {

class TunePlayerTest : public ScriptedScreen {
 protected:
  void SetUp() override {
    ScriptedScreen::SetUp();
    InitTunePlayer();
    // The listener is set last, so changes made while the player is set up are not recorded.
    changes.clear();
    backend::SetSpeakerListener([this](std::uint64_t, unsigned hz) { changes.push_back(hz); });
  }
  void TearDown() override {
    // The listener holds this fixture's address and must not outlast it.
    backend::SetSpeakerListener(nullptr);
    ScriptedScreen::TearDown();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) TickHandler();
  }
  unsigned Hz() const { return backend::CurrentFrequency(); }

  std::vector<unsigned> changes;
};

TEST_F(TunePlayerTest, EngineHumsForTwoHundredFiftyTicksThenStartsOver) {
  StartTune(kTuneEngine[0], 600, 1);
  EXPECT_EQ(Hz(), 0u);  // nothing before the first tick
  Ticks(1);
  EXPECT_EQ(Hz(), 30u);
  Ticks(249);
  EXPECT_EQ(Hz(), 30u);
  EXPECT_EQ(tunePlayer.repeatsLeft, 600);
  Ticks(1);  // the 251st tick ends the note and starts the tune again
  EXPECT_EQ(Hz(), 30u);
  EXPECT_EQ(tunePlayer.repeatsLeft, 599);
  // The note's end turns the speaker off and the new play turns it on within the same tick, so
  // Hz() reads 30 throughout and only the listener sees the 0.
  EXPECT_EQ(changes, (std::vector<unsigned>{30, 0, 30}));
}

TEST_F(TunePlayerTest, NotesFollowEachOtherTickByTick) {
  StartTune(kTuneCitation, 3, 1);
  std::vector<unsigned> heard;
  for (int tick = 0; tick < 15; ++tick) {
    TickHandler();
    heard.push_back(Hz());
  }
  // One play is 4 ticks of 500 and 10 of 1000, so tick 15 is the first of the second play.
  const std::vector<unsigned> expected = {500,  500,  500,  500,  1000, 1000, 1000, 1000,
                                          1000, 1000, 1000, 1000, 1000, 1000, 500};
  EXPECT_EQ(heard, expected);
}

TEST_F(TunePlayerTest, LastRepeatEndsInSilence) {
  StartTune(kTuneFishOn, 2, 1);
  // The fourth tick still sounds the last note; the fifth finds no play left and ends the tune.
  Ticks(4);  // two plays of two one-tick notes
  EXPECT_TRUE(tunePlayer.tunePlaying);
  Ticks(1);
  EXPECT_FALSE(tunePlayer.tunePlaying);
  EXPECT_EQ(Hz(), 0u);
}

TEST_F(TunePlayerTest, SilentNoteOfTheSelfTest) {
  StartTune(kTuneSelfTest, 1, 1);
  std::vector<unsigned> heard;
  for (int tick = 0; tick < 4; ++tick) {
    TickHandler();
    heard.push_back(Hz());
  }
  EXPECT_EQ(heard, (std::vector<unsigned>{800, 0, 750, 0}));
}

TEST_F(TunePlayerTest, TempoStretchesEveryNote) {
  StartTune(kTuneCrash, 1, 2);
  Ticks(6);
  EXPECT_EQ(Hz(), 300u);
  Ticks(1);
  EXPECT_EQ(Hz(), 200u);
}

TEST_F(TunePlayerTest, StopEndsTheTuneAtTheNextTick) {
  StartTune(kTuneEngine[4], 600, 1);
  Ticks(10);
  EXPECT_EQ(Hz(), 90u);
  // Stopping is itself a tune, so the old note sounds on until a tick takes the new one up.
  StartTune(kTuneStop, 1, 1);
  EXPECT_EQ(Hz(), 90u);
  Ticks(1);
  EXPECT_EQ(Hz(), 0u);
  EXPECT_FALSE(tunePlayer.tunePlaying);
}

TEST_F(TunePlayerTest, WithSoundOffATuneIsDroppedAtTheNextTick) {
  tunePlayer.tuneEnabled = false;
  StartTune(kTuneFanfare, 3, 1);
  const unsigned countBefore = tunePlayer.tickCount;
  Ticks(1);
  EXPECT_FALSE(tunePlayer.tunePlaying);
  EXPECT_EQ(tunePlayer.tickCount, countBefore + 1);  // the ticks are still counted
  Ticks(20);
  // Not even a change to 0 reaches the speaker.
  EXPECT_TRUE(changes.empty());
}

TEST_F(TunePlayerTest, ToggleSoundTwiceLeavesStateAndIndicatorAsBefore) {
  gs.soundOn = false;
  ToggleSound();  // on, as every day begins
  EXPECT_TRUE(gs.soundOn);
  EXPECT_TRUE(tunePlayer.tuneEnabled);
  EXPECT_EQ(Pixel(56, 154), 14);  // the ON highlight
  EXPECT_EQ(Pixel(90, 154), 7);
  const auto on = Page();
  ToggleSound();
  EXPECT_FALSE(gs.soundOn);
  EXPECT_FALSE(tunePlayer.tuneEnabled);
  EXPECT_EQ(Pixel(90, 154), 14);  // the OFF highlight
  EXPECT_EQ(Pixel(60, 154), 7);
  ToggleSound();
  // The third toggle must give the same page as the first, so neither highlight leaves a trace.
  EXPECT_EQ(Page(), on);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, "Sound ON OFF");
  EXPECT_EQ(texts.back().x, 10);
  EXPECT_EQ(texts.back().y, 155);
}

TEST_F(TunePlayerTest, SoundOffStopsTheEngineTune) {
  gs.soundOn = true;
  gs.outboardRunning = true;
  StartTune(kTuneEngine[1], 600, 1);
  Ticks(3);
  ToggleSound();
  // No tick is run after the toggle: switching the sound off silences the speaker at once, unlike
  // starting kTuneStop alone.
  EXPECT_EQ(Hz(), 0u);
  EXPECT_EQ(tunePlayer.tune, &kTuneStop);
}

}  // namespace
