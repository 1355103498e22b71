// The help command: the menu of twenty topics, the pages of a topic file, the command
// reference, the Guide's random tip, the refusal at the PRO level and the points a topic costs.
#include "help/help_menu.h"

#include <array>
#include <string>
#include <string_view>

#include "base/fatal_file_error.h"
#include "base/random.h"
#include "help/glossary.h"
#include "help/page_render.h"
#include "help/surroundings.h"
#include "help/topic_file.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pixel_fonts.h"
#include "ui/pointer.h"
#include "ui/status_fields.h"

namespace {

constexpr int kMenuX1 = 300, kMenuY1 = 70, kMenuX2 = 564, kMenuY2 = 320;
constexpr int kMenuFill = 2;
constexpr int kMenuFrame = 14;
constexpr int kMenuInk = 14;
constexpr int kTipInk = 10;
constexpr int kHighlight = 5;
constexpr int kLastAdviceTopic = 16;  // topics 0..16 cost points and are refused at PRO
constexpr int kTopicCost = 2;
constexpr char kProLevel = '2';

int MenuInk(int topic) {
  return topic == kTipsTopic ? kTipInk : kMenuInk;
}

void DrawMenuLine(int topic, int fill) {
  FillBox(308, 94 + 10 * topic, 550, 103 + 10 * topic, fill);
  TextAt(310, 95 + 10 * topic, MenuInk(topic), TopicMenuText(topic));
}

void DrawMenu() {
  DrawPanel(kMenuX1, kMenuY1, kMenuX2, kMenuY2, kMenuFill, kMenuFrame);
  TextAt(310, 75, 0, "HELP IS AVAILABLE FOR:");
  for (int k = 0; k < kHelpTopics; ++k) TextAt(310, 95 + 10 * k, MenuInk(k), TopicMenuText(k));
}

// The keyboard menu has no cancel key: it is left only by picking a topic.
int PickWithKeys() {
  // Drawn in the colour the last menu line left set.
  TextAt(310, 310, kTipInk, "Use Up/Dn arrows. ENTER to pick");
  int topic = 0;
  for (;;) {
    DrawMenuLine(topic, kHighlight);
    char key = 0;
    int scan = 0;
    do {
      key = kbd::ReadKey();
      scan = key == 0 ? static_cast<unsigned char>(kbd::ReadKey()) : 0;
    } while (key != kbd::kEnter && scan != kbd::kDown && scan != kbd::kUp);
    if (key == kbd::kEnter) return topic;
    DrawMenuLine(topic, kMenuFill);
    topic =
        scan == kbd::kDown ? (topic + 1) % kHelpTopics : (topic + kHelpTopics - 1) % kHelpTopics;
  }
}

constexpr std::array<Hotspot, kHelpTopics> MenuHotspots() {
  std::array<Hotspot, kHelpTopics> spots{};
  for (int k = 0; k < kHelpTopics; ++k) spots[k] = {310, 550, 96 + 10 * k, 104 + 10 * k};
  return spots;
}
constexpr std::array<Hotspot, kHelpTopics> kMenuHotspots = MenuHotspots();

constexpr int kNoTopic = -1;

// A left click on a topic picks it and one beside them closes the menu; a press of any other
// button picks the first topic. Letting a button go does nothing.
int PickWithMouse() {
  TextAt(310, 310, kTipInk, "Click on your choice....");
  ShowPointer();
  for (;;) {
    FollowMouseWithPanelShape();
    if (gs.mouseButtons == gs.previousButtons) continue;
    gs.previousButtons = gs.mouseButtons;
    if (gs.mouseButtons == 1) {
      const int hit = HitTest(gs.mouseX, gs.mouseY, kHelpTopics, kMenuHotspots.data());
      return hit == 0 ? kNoTopic : hit - 1;
    }
    if (gs.mouseButtons != 0) return 0;
  }
}

void RefuseAtPro() {
  ShowMessageLines({"Sorry, but help is not available when fishing",
                    "at the PRO skill level. When fishing at the PRO",
                    "level, you are expected to know what to do!",
                    "You can still use the COMMAND REFERENCE, GLOSSARY and",
                    "GUIDES HOT TIP portion of the help menu, however."});
}

struct ReferenceLine {
  int x, y;
  std::string_view text;
};

constexpr ReferenceLine kCommandReference[] = {
    {4, 15, "AERATOR................K or F1"},
    {4, 22, "ANCHOR...............N or F8"},
    {4, 29, "CAST MODE..............ALT-C or F5"},
    {4, 36, "CHANGE TO NEW LAKE.......ALT-L"},
    {4, 43, "CONTOUR MAP..................M"},
    {4, 50, "FISH FORMULA................F"},
    {4, 57, "HELP...................H or ?"},
    {4, 64, "LCD GRAPH ON/OFF......G or ALT-F1"},
    {4, 71, "LIFE JACKET........J or ALT-F2"},
    {4, 78, "LIVEWELL STATUS........L or F3"},
    {4, 85, "MOVE BOAT BACK...............-"},
    {4, 92, "OUTBOARD ON/OFF.....O or ALT-F9"},
    {4, 99, "PADDLE.............P or ALT-F3"},
    {4, 106, "QUIT GAME...............ALT-Q"},
    {4, 113, "ROTATE BOAT CCW....CTRL-LFT ARR"},
    {4, 120, "ROTATE BOAT CW.....CTRL-RGT ARR"},
    {4, 127, "SAVE GAME................ALT-S"},
    {4, 134, "SCROLL SCREEN....SHFT-ARROW ON NUMERIC"},
    {20, 141, "KEYPAD OR use 2,4,6 & 8 KEYS ON MAIN"},
    {20, 148, "KEYBOARD, UNSHIFTED"},
    {4, 155, "SELECT ROD.............R or F9"},
    {4, 162, "SLOW DOWN..................DEL"},
    {4, 169, "SOUND ON/OFF................F4"},
    {4, 176, "SPEED UP...................INS"},
    {4, 183, "STATUS..............S or ALT-F10"},
    {4, 190, "TACKLE BOX............B or F10"},
    {4, 197, "TROLLING MOTOR.........T or F2"},
    {4, 204, "VIEW FINWATER HONOR ROLL..V"},
    {4, 211, "WEATHER REPORT...........ALT-F4"},
    {4, 218, "WEIGH IN.................ALT-W"},
};

// A fixed text, written to match the keys the main loop binds.
void ShowCommandReference() {
  TextAt(4, 1, kHelpTitleColour, TopicMenuText(kCommandTopic));
  for (const ReferenceLine& line : kCommandReference) SmallText(line.x, line.y, 0, line.text);
  SmallText(24, 235, kHelpTitleColour,
            gs.mouseInUse ? "Right button to exit" : "Any key to exit....");
  WaitHelpAnswer();
}

void SaveViewPort() {
  const gfx::ViewPort v = gfx::GetViewSettings();
  gs.savedViewPort = {static_cast<std::int16_t>(v.x1), static_cast<std::int16_t>(v.y1),
                      static_cast<std::int16_t>(v.x2), static_cast<std::int16_t>(v.y2), v.clip};
}

void RestoreViewPort() {
  const SavedViewPort& v = gs.savedViewPort;
  gfx::SetViewPort(v.x1, v.y1, v.x2, v.y2, v.clip);
}

void ShowTopic(int topic) {
  HidePointer();
  SaveViewPort();
  DrawPanel(kMenuX1, kMenuY1, kMenuX2, kMenuY2, kMenuFill, kMenuFrame);
  gfx::SetViewPort(304, 74, 560, 316, true);
  if (topic == kSurroundingsTopic) {
    ShowSurroundings();
  } else if (topic == kGlossaryTopic) {
    SearchGlossary();
  } else if (topic == kCommandTopic) {
    ShowCommandReference();
  } else {
    ShowTopicFile();
  }
  RestoreViewPort();
  if (topic <= kLastAdviceTopic) {
    gs.points = static_cast<std::int16_t>(gs.points - kTopicCost);
    DrawPointsField();
  }
}

void CloseMenu() {
  HidePointer();
  gs.lastKey = 0;
  RestoreArea(kMenuX1, kMenuY1, gs.reportSave);
  ShowPointer();
}

void ShowPagePrompt() {
  if (gs.mouseInUse) {
    TextAt(24, 225, kHelpTitleColour, "Left button for more,");
    TextAt(24, 235, kHelpTitleColour, "Right button to exit");
  } else {
    TextAt(24, 225, kHelpTitleColour, "ENTER for more, ESC to exit");
  }
}

// A tip is a random page of the tips file; it carries its number, counted from 1.
void PickTip() {
  if (TopicFileRecords() == 0) FatalFileError(TopicFileName(kTipsTopic), "the file holds no tips");
  gs.pageRecord = static_cast<std::int16_t>(Random(TopicFileRecords()));
  TextAt(155, 1, kHelpTitleColour, "#" + std::to_string(gs.pageRecord + 1));
}

}  // namespace

void ShowHelpMenu() {
  HidePointer();
  SaveArea(kMenuX1, kMenuY1, kMenuX2, kMenuY2, gs.reportSave);
  DrawMenu();
  const int topic = gs.mouseInUse ? PickWithMouse() : PickWithKeys();
  if (topic != kNoTopic) {
    gs.helpTopic = static_cast<std::int16_t>(topic);
    if (gs.skillLevel == kProLevel && topic <= kLastAdviceTopic) {
      RefuseAtPro();
    } else {
      ShowTopic(topic);
    }
  }
  CloseMenu();
}

void ShowTopicFile() {
  const int topic = gs.helpTopic;
  TextAt(4, 1, kHelpTitleColour, TopicMenuText(topic));
  OpenTopicFile(TopicFileName(topic));
  if (topic != kTipsTopic) gs.pageRecord = 0;
  for (;;) {
    if (topic == kTipsTopic) PickTip();
    ReadHelpPage();
    HidePointer();
    TextAt(4, 1, kHelpTitleColour, TopicMenuText(topic));
    RenderPage(kPageWidth, kPageLeft, kPageGap);
    ShowPagePrompt();
    const HelpAnswer answer = WaitHelpAnswer();
    if (answer != HelpAnswer::kEnter && answer != HelpAnswer::kLeftClick) break;
    FillBox(0, 0, kPageAreaRight, kPageAreaBottom, kPageFill);
    // Deliberately so: a tip that was the file's last page ends the topic, even though the
    // next tip would be drawn at random.
    if (TopicFileAtEnd()) break;
  }
  gs.lastKey = 0;
  CloseTopicFile();
  ShowPointer();
}
