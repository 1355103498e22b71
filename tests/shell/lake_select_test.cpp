// The start-up dialogue (lake, restore, skill, name, mouse) and the change-lake command.
#include "shell/lake_select.h"

#include "lake/lake_file.h"
#include "platform/files.h"
#include "tests/lake/lake_fixture.h"
#include "ui/draw.h"

namespace {

constexpr const char* kAreaPrompt = "Enter the number of the area to fish: ";
constexpr const char* kSkillPrompt = "Enter your play mode: ";

// Gives each test three lakes, which the dialogue numbers in file name order: 1 is a.map, 2 is
// b.map, which is refused for having no water, and 3 is c.map.
class LakeSelection : public LakeTest {
 protected:
  void SetUp() override {
    LakeTest::SetUp();
    PutIdentityTranslate();
    PutLake("a.map", "Alpha pond", MapRows('R'));
    PutLake("b.map", "Bravo flats", MapRows('!'));  // no water anywhere
    // The first cell of this map is '{' instead of 'R', so a test can tell from the terrain which
    // lake was loaded.
    PutLake("c.map", "Charlie lake", MapRows('R', {"{"}));
  }
};

TEST_F(LakeSelection, RefusedAnswersAskAgainUntilALakeAndThePlayerAreSet) {
  Type(
      "r{ENTER}x"   // no save file: the message, then the prompt again
      "9{ENTER}"    // an empty entry
      "abc{ENTER}"  // not a number
      "2{ENTER}"    // a lake without water, refused like a missing map
      "1{ENTER}"
      "3{ENTER}{ENTER}1{ENTER}"
      "abcdefghijklmnopqrstuvwxyz0123456789{ENTER}"
      "y{ENTER}");
  SelectLake();
  EXPECT_NE(FindText("Cannot find a saved game file....."), nullptr);
  EXPECT_NE(FindText("press any key....."), nullptr);
  const DrawnText* noMap = FindText("Cannot find a MAP of that area. Please try again.... ");
  ASSERT_NE(noMap, nullptr);
  EXPECT_EQ(noMap->x, 200);
  EXPECT_EQ(noMap->y, 270);
  EXPECT_EQ(noMap->colour, 14);
  EXPECT_GE(Now(), 3500u);
  // One prompt for each answer to it: r, 9, abc, 2 and the accepted 1. The skill question likewise
  // comes three times, for 3, an empty answer and 1.
  EXPECT_EQ(CountText(kAreaPrompt), 5);
  EXPECT_EQ(CountText(kSkillPrompt), 3);
  EXPECT_EQ(FindText(kSkillPrompt)->y, 250 + 53);
  EXPECT_EQ(FindText("There are three skill levels:")->colour, 5);
  EXPECT_FALSE(gs.restoredGame);
  EXPECT_EQ(gs.skillLevel, '1');
  EXPECT_FALSE(gs.anchorNotHolding);
  // The 36 characters typed are put in upper case and cut twice: upperText keeps 30 of them and
  // playerName the first 25.
  EXPECT_EQ(gs.upperText, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");  // saved with the game
  EXPECT_EQ(gs.playerName, "ABCDEFGHIJKLMNOPQRSTUVWXY");
  EXPECT_TRUE(gs.mouseInUse);
  EXPECT_EQ(gs.lakeFile, "a.map");
  EXPECT_EQ(gs.lakeName, "ALPHA POND");
  // Terrain is held as the map's character less 31, so 'R', which is 82, becomes 51.
  EXPECT_EQ(gs.terrain.at(0, 0), 'R' - 31);
  EXPECT_EQ(gs.choiceText, "1");
  // The honor rolls were loaded, and created empty as they were missing.
  EXPECT_TRUE(files::Exists("BigFish.txt"));
  EXPECT_TRUE(files::Exists("BigStr.txt"));
}

// The answers to the skill and mouse questions, with the state they must leave.
struct PlayerCase {
  const char* skill;
  const char* mouse;
  bool anchorNotHolding;
  bool mouseInUse;
};

// Names the case in test listings by its answers.
void PrintTo(const PlayerCase& c, std::ostream* os) {
  *os << "skill" << c.skill << "-mouse[" << c.mouse << "]";
}

class PlayerAnswers : public LakeSelection, public ::testing::WithParamInterface<PlayerCase> {};

TEST_P(PlayerAnswers, SetSkillAndMouse) {
  const PlayerCase& c = GetParam();
  // Lake 3 and the name bob are the same in each case; only the skill and mouse answers vary.
  Type(std::string("3{ENTER}") + c.skill + "{ENTER}bob{ENTER}" + c.mouse + "{ENTER}");
  SelectLake();
  EXPECT_EQ(gs.lakeFile, "c.map");
  EXPECT_EQ(gs.skillLevel, c.skill[0]);
  EXPECT_EQ(gs.anchorNotHolding, c.anchorNotHolding) << c.skill;
  EXPECT_EQ(gs.mouseInUse, c.mouseInUse) << '"' << c.mouse << '"';
  EXPECT_EQ(gs.playerName, "BOB");
}

// Of these skills only 2 sets anchorNotHolding. The mouse answer counts by its first character in
// either case, so "yes please" is a yes, while an empty answer or " y" with its leading space is a
// no.
INSTANTIATE_TEST_SUITE_P(Answers, PlayerAnswers,
                         ::testing::Values(PlayerCase{"0", "Y", false, true},
                                           PlayerCase{"2", "yes please", true, true},
                                           PlayerCase{"1", "n", false, false},
                                           PlayerCase{"1", "", false, false},
                                           PlayerCase{"1", " y", false, false}));

TEST_F(LakeSelection, ARefusedSkillAnswerIsClearedBeforeTheQuestionComesAgain) {
  // Skill 3 is refused, and the shot is taken once the question is back, before the valid 1 is
  // typed.
  Type("1{ENTER}3{ENTER}{SHOT again}1{ENTER}bob{ENTER}n{ENTER}");
  SelectLake();
  // Looking up a missing shot with [] below would create an empty one, so the test stops here if
  // it was not taken.
  ASSERT_EQ(shots.count("again"), 1u);
  // The answer is typed just after the question, at x 526 on the row at y 303.
  for (int y = 303; y <= 310; ++y)
    for (int x = 526; x <= 533; ++x) ASSERT_EQ(PixelOf(shots["again"], x, y), 0) << x << "," << y;
}

// The 19 lakes added here and the three of SetUp make 22. By name d10 to d19 are entries 4 to 13,
// d20 to d22 are 14 to 16, and d4 to d9 are 17 to 22.
TEST_F(LakeSelection, AChoiceTypedAtTheListsPauseIsTheAnswer) {
  for (int i = 4; i <= 22; ++i)
    PutLake("d" + std::to_string(i) + ".map", "D" + std::to_string(i), MapRows('R'));
  // Entry 22 in name order is "d9.map".
  Type("22{ENTER}0{ENTER}x{ENTER}n{ENTER}");
  SelectLake();
  EXPECT_EQ(gs.lakeFile, "d9.map");
  EXPECT_EQ(gs.lakeName, "D9");
  // The number was taken while the list was still pausing, so the question itself is not drawn.
  EXPECT_EQ(CountText(kAreaPrompt), 0);
}

// Starts with a.map in play and a page whose right side is painted, as the change-lake prompt is
// drawn there.
class ChangingLake : public LakeSelection {
 protected:
  void SetUp() override {
    LakeSelection::SetUp();
    LoadLake("a.map", true);
    gs.lakeFile = "a.map";
    // The prompt at (425, 285) falls inside this box, so comparing pages with before_ shows
    // whether the covered part was put back.
    FillBox(400, 0, 639, 310, 9);
    before_ = Page();
  }
  std::vector<std::uint8_t> before_;
};

TEST_F(ChangingLake, TheLakeInPlayChangesNothing) {
  Type("1{ENTER}");
  ChangeLake();
  EXPECT_EQ(gs.previousLakeFile, "a.map");
  EXPECT_EQ(gs.lakeFile, "a.map");
  EXPECT_EQ(Page(), before_);
  const DrawnText* prompt = FindText("Enter the area number: ");
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->x, 425);
  EXPECT_EQ(prompt->y, 285);
  EXPECT_EQ(prompt->colour, 12);
  // Restoring a saved game is not offered when changing lakes.
  EXPECT_EQ(FindText("[R] RESTORE saved game"), nullptr);
}

TEST_F(ChangingLake, AnotherLakeIsLoadedWithTheTableAlreadyRead) {
  // With the file gone, the change can succeed only by using the table that SetUp's load left in
  // memory.
  std::remove("map.trn");
  Type("3{ENTER}");
  ChangeLake();
  EXPECT_EQ(gs.previousLakeFile, "a.map");
  EXPECT_EQ(gs.lakeFile, "c.map");
  EXPECT_EQ(gs.lakeName, "CHARLIE LAKE");
  EXPECT_EQ(gs.terrain.at(0, 0), '{' - 31);
  EXPECT_EQ(Page(), before_);
}

TEST_F(ChangingLake, AnyOtherAnswerChangesNothing) {
  // Text, an empty answer, numbers without a lake and the waterless lake 2 must all leave both the
  // file and the name of the lake in play.
  for (const char* answer : {"x", "", "0", "51", "9", "2"}) {
    Type(std::string(answer) + "{ENTER}");
    ChangeLake();
    EXPECT_EQ(gs.lakeFile, "a.map") << '"' << answer << '"';
    EXPECT_EQ(gs.lakeName, "ALPHA POND") << '"' << answer << '"';
  }
}

}  // namespace
