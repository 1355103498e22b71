// The tackle box: the drawer list, the bait list of the chosen drawer and its colour list,
// chained. The lists move the current-bait fields themselves, so the highlighted drawer,
// lure and colour are always the current ones. Deliberately, ESC does not undo that
// browsing: it only keeps the rod's stored bait and the minute the choice would cost.
#include "tackle/tackle_box.h"

#include <array>
#include <string_view>

#include "boat/day_clock.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "tackle/catalogue.h"
#include "tackle/list_loop.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pixel_fonts.h"
#include "ui/pointer.h"

namespace {

struct Area {
  int x1, y1, x2, y2;
};
constexpr Area kDrawerArea{10, 10, 280, 130};
constexpr Area kBaitArea{1, 0, 161, 198};
constexpr Area kColourArea{170, 0, 305, 198};
constexpr int kColourRowsShown = 25;
constexpr int kChoiceSeconds = 60;

using Prompt = std::array<std::string_view, 3>;
constexpr Prompt kDrawerPromptKeys = {"Use UP or DOWN arrows to select",
                                      "drawer, press ENTER to see baits", ""};
constexpr Prompt kDrawerPromptMouse = {"Use LEFT button to select a",
                                       "drawer, RIGHT button for baits", ""};
constexpr Prompt kBaitPromptKeys = {"Use UP or DOWN arrows", "to select a bait...",
                                    "press ENTER for colors"};
constexpr Prompt kBaitPromptMouse = {"Use LEFT button", "to select a bait...",
                                     "RIGHT button for colors"};
constexpr Prompt kColourPromptKeys = {"Use UP or DOWN", "arrows to pick.", "ENTER to resume"};
constexpr Prompt kColourPromptMouse = {"Use LEFT button to", "pick color. RIGHT", "to resume"};

int Blue() {
  return gs.colourTackleFrame;
}

void OpenWindow(const Area& area, gfx::Image& save) {
  HidePointer();
  SaveArea(area.x1, area.y1, area.x2, area.y2, save);
  DrawPanel(area.x1, area.y1, area.x2, area.y2, gs.colourTackleFill, gs.colourTackleFrame);
}

void CloseWindow(const Area& area, gfx::Image& save) {
  HidePointer();
  RestoreArea(area.x1, area.y1, save);
  ShowPointer();
}

void WritePrompt(int x, int y, int step, const Prompt& keys, const Prompt& mouse) {
  const Prompt& lines = gs.mouseInUse ? mouse : keys;
  for (std::string_view line : lines) {
    if (!line.empty()) SmallText(x, y, gs.colourWindowPrompt, line);
    y += step;
  }
}

// Drawer list: text at (20, 40 + 10(i - 1)); the bar is 8 pixels per character of the
// name although the small font takes 6, as the game always drew it.
int DrawerRowY(int drawer) {
  return 40 + 10 * (drawer - 1);
}

void DrawDrawerRow(int drawer, bool highlighted) {
  const std::string_view name = DrawerInfo(drawer).longName;
  const int y = DrawerRowY(drawer);
  FillBox(18, y - 7, 20 + 8 * static_cast<int>(name.size()), y + 1, RowFill(highlighted));
  SmallText(20, y, RowInk(highlighted), name);
}

void DrawBaitRow(int lure, bool highlighted) {
  const int y = 9 + 6 * lure;
  FillBox(9, y - 6, 155, y, RowFill(highlighted));
  if (highlighted) gs.lureName = LureInfo(gs.currentDrawer, lure).name;
  SmallText(11, y, RowInk(highlighted), LureInfo(gs.currentDrawer, lure).name);
}

void DrawColourRow(int colour, bool highlighted) {
  const int y = 9 + 6 * colour;
  FillBox(178, y - 6, 300, y, RowFill(highlighted));
  if (highlighted) gs.colourName = gs.drawerColours[colour].str();
  SmallText(180, y, RowInk(highlighted), gs.drawerColours[colour]);
}

void WriteDrawerList() {
  SmallText(20, 20, Blue(), "The Tackle Box Has six drawers:");
  for (int drawer = 1; drawer <= kDrawerCount; ++drawer)
    SmallText(20, DrawerRowY(drawer), Blue(), DrawerInfo(drawer).longName);
  WritePrompt(20, 110, 10, kDrawerPromptKeys, kDrawerPromptMouse);
}

void RunDrawerList() {
  WriteDrawerList();
  gs.currentDrawer = 1;
  RunListLoop({&gs.currentDrawer, kDrawerCount, kDrawerCount, 20, 260, 33, 41, 10, kArrowShape,
               DrawDrawerRow});
}

void RefuseWithoutRod() {
  SmallText(50, 40, Blue(), "You need to select a rod first!");
  SmallText(50, 60, gs.colourWindowPrompt, "Press any key to EXIT");
  ShowPointer();
  // A click leaves no key behind; an ESC read long before must not count as the answer.
  gs.lastKey = 0;
  WaitKeyOrClick();
}

void TieBaitOnRod() {
  RodSlot& slot = gs.rods[gs.selectedRod];
  slot.drawer = gs.currentDrawer;
  slot.lure = gs.currentLure;
  slot.colour = gs.currentColour;
  RefreshBaitNames();
}

}  // namespace

void ShowTackleBox() {
  OpenWindow(kDrawerArea, gs.tackleBoxSave);
  const bool rodInHand = gs.selectedRod != kNoRod;
  if (rodInHand) {
    RunDrawerList();
  } else {
    RefuseWithoutRod();
  }
  CloseWindow(kDrawerArea, gs.tackleBoxSave);
  if (gs.lastKey == kbd::kEsc) return;  // nothing stored, no time charged
  if (rodInHand) {
    ShowBaitList();
    if (gs.lastKey == kbd::kEsc) return;
    TieBaitOnRod();
  }
  // Deliberately, the refusal without a rod costs the minute too, unless ESC dismissed it.
  ChargeAndShowTime(kChoiceSeconds);
}

void ShowBaitList() {
  OpenWindow(kBaitArea, gs.drawerSave);
  gs.drawerLureCount = static_cast<std::int16_t>(DrawerInfo(gs.currentDrawer).lureCount);
  SmallText(11, 9, Blue(), DrawerInfo(gs.currentDrawer).title);
  for (int lure = 1; lure <= gs.drawerLureCount; ++lure) {
    SmallText(11, 9 + 6 * lure, Blue(), LureInfo(gs.currentDrawer, lure).name);
  }
  WritePrompt(11, 183, 6, kBaitPromptKeys, kBaitPromptMouse);
  gs.currentLure = 1;
  RunListLoop({&gs.currentLure, gs.drawerLureCount, gs.drawerLureCount, 9, 155, 8, 13, 6,
               kArrowShape, DrawBaitRow});
  if (gs.lastKey != kbd::kEsc) {
    ShowColourList();
    gs.lastKey = 0;  // ESC in the colour list keeps the colour and completes the choice
  }
  CloseWindow(kBaitArea, gs.drawerSave);
}

void ShowColourList() {
  OpenWindow(kColourArea, gs.colourSave);
  SmallText(180, 9, Blue(), "Colors:");
  BuildDrawerColours();
  // Always 25 rows; those past the drawer's list are blank and cannot be highlighted.
  for (int colour = 1; colour <= kColourRowsShown; ++colour) {
    SmallText(180, 9 + 6 * colour, Blue(), gs.drawerColours[colour]);
  }
  WritePrompt(180, 183, 6, kColourPromptKeys, kColourPromptMouse);
  gs.currentColour = 1;
  RunListLoop({&gs.currentColour, gs.drawerColourCount, gs.drawerColourCount, 180, 300, 8, 13, 6,
               kArrowShape, DrawColourRow});
  CloseWindow(kColourArea, gs.colourSave);
}
