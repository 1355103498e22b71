// "The Area Near You:": what lies ahead of the boat, behind it and to either side, in words,
// read from the lake map's characters as seen along the boat's heading.
#include "help/surroundings.h"

#include <array>
#include <string_view>

#include "base/heading.h"
#include "help/topic_file.h"
#include "lake/lake_file.h"
#include "lake/map_chars.h"
#include "shell/game_state.h"
#include "ui/draw.h"

namespace {

constexpr std::array<std::string_view, 4> kLabels = {
    "Ahead of you: ", "Behind you: ", "Left of you: ", "Right of you: "};

// The map characters the fixed table leaves without words, named after what their tiles show.
struct ExtraDescription {
  char ch;
  std::string_view text;
};
constexpr ExtraDescription kExtraDescriptions[] = {
    {'N', "Bare ground"}, {'O', "Meadow grass"}, {'Q', "A farm field"},  {'m', "A marker buoy"},
    {'x', "Open water"},  {'y', "Open water"},   {'\x7f', "Open water"},
};

constexpr int kReportInk = 14;

// Ahead, behind, left (a quarter turn counter-clockwise) and right of the boat; a code that
// is no heading reads as north.
std::array<Offset, 4> NeighboursFor(char heading) {
  const char h = IsHeading(heading) ? heading : 'a';
  return {HeadingStep(h), HeadingStep(Opposite(h)), HeadingStep(Turned(h, 6)),
          HeadingStep(Turned(h, 2))};
}

}  // namespace

void DescribeMapChar() {
  std::string_view text = MapCharDescription(gs.surroundChar);
  for (const ExtraDescription& extra : kExtraDescriptions) {
    if (extra.ch == gs.surroundChar) text = extra.text;
  }
  gs.surroundText = text;
}

void ShowSurroundings() {
  TextAt(4, 1, kHelpTitleColour, TopicMenuText(kSurroundingsTopic));
  const std::array<Offset, 4> neighbours = NeighboursFor(gs.heading);
  for (std::size_t i = 0; i < neighbours.size(); ++i) {
    // A cell beyond the map's edge reads as shoreline.
    gs.surroundChars[i] = MapChar(gs.boatColumn + neighbours[i].dc, gs.boatRow + neighbours[i].dr);
  }
  for (std::size_t i = 0; i < kLabels.size(); ++i) {
    gs.surroundChar = gs.surroundChars[i];
    DescribeMapChar();
    TextAt(4, 12 + 24 * static_cast<int>(i), kReportInk, kLabels[i] + gs.surroundText);
  }
  TextAt(4, 230, kHelpTitleColour,
         gs.mouseInUse ? "Click to continue...." : "Any key to continue....");
  WaitHelpAnswer();
}
