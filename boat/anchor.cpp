// The anchor and the life jacket, and what the water police and the lake bottom do to an
// angler who forgets either.
#include "boat/anchor.h"

#include "base/random.h"
#include "boat/day_clock.h"
#include "boat/panel.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/tunes.h"

namespace {

bool AnchorDown() {
  return gs.anchorState == "Down";
}

void Lose(int seconds) {
  gs.secondsLost = static_cast<std::int16_t>(gs.secondsLost + seconds);
  gs.pendingSeconds = static_cast<std::int16_t>(seconds);
  ChargeTime();
}

void Owe(int dollars) {
  gs.dollarsOwed = static_cast<std::int16_t>(gs.dollarsOwed + dollars);
}

// One citation in a thousand also costs the day: the weigh-in then refuses the catch.
void MaybeDisqualify() {
  if (Random(1000) != 0) return;
  ShowMessageLines(
      {"You have been disqualified from this day", "of the tournament! You will not be",
       "allowed to weigh in. Remember your life", "jacket next time!"},
      BoxCloses::kAfterSevenSeconds);
  gs.disqualified = true;
}

}  // namespace

void ToggleLifeJacket() {
  gs.lifeJacketOn = !gs.lifeJacketOn;
  DrawPanelItem(PanelItem::kLifeJacket, gs.lifeJacketOn);
  ChargeAndShowTime(60);
}

void AnchorCommand() {
  if (gs.anchorState == "Up") {
    LowerAnchor();
  } else {
    RaiseAnchor();
  }
}

void LowerAnchor() {
  gs.anchorNotHolding = false;
  gs.anchorState = "Down";
  DrawPanelItem(PanelItem::kAnchor, true);
  ChargeAndShowTime(30);
}

// A lost anchor cannot come up again, but the try still costs its half minute.
void RaiseAnchor() {
  gs.anchorNotHolding = true;
  if (gs.anchorLost) {
    ShowMessageLines({"You have no anchor to raise!"});
  } else {
    gs.anchorState = "Up";
    DrawPanelItem(PanelItem::kAnchor, false);
  }
  ChargeAndShowTime(30);
}

// The panel's anchor row is left as it is: the next panel refresh shows it grey.
void AnchorLossCheck() {
  if (!gs.outboardRunning || !AnchorDown()) return;
  if (Random(200) <= 180) return;
  ShowMessageLines({"You inadvertently left the anchor down, and",
                    "the line has snapped. You have lost your",
                    "ANCHOR! It will cost you $30 to replace it", "later."});
  gs.anchorLost = true;
  gs.anchorNotHolding = true;
  gs.anchorState = "LOST";
  Owe(30);
}

void CitationCheck() {
  if (!gs.outboardRunning || gs.lifeJacketOn) return;
  if (Random(20) != 0) return;
  if (gs.soundOn) StartTune(kTuneCitation, 3, 1);
  // "valuable" twice is the message as the game has always shown it.
  ShowMessageLines(
      {"You have just received a citation for running", "your boat while not wearing a life vest.",
       "This will cost you 15 minutes of valuable", "valuable fishing time and a $50 fine!"},
      BoxCloses::kAfterSevenSeconds);
  Lose(900);
  Owe(50);
  gs.citations = static_cast<std::int16_t>(gs.citations + 1);
  MaybeDisqualify();
}

void AnchorDragCheck() {
  if (!gs.paddling || !AnchorDown()) return;
  ShowMessageLines({"Even though your paddle strokes are admirably",
                    "strong, the boat seems to weigh a ton. After",
                    "paddling for 5 minutes, you realize that", "you left the anchor down!"});
  Lose(300);
}

// Every day start and the new day after a time-out clear the mark, and a save keeps it:
// a disqualification lasts exactly the day it was drawn on.
bool DisqualifiedToday() {
  return gs.disqualified;
}

bool RefuseDisqualifiedWeighIn() {
  if (!DisqualifiedToday()) return false;
  ShowMessageLines(
      {"You were disqualified from today's tournament",
       "for running your boat without a life jacket.",
       "The officials will not weigh in your catch.", "You may fish on until the time runs out."},
      BoxCloses::kOnKey);
  gs.lastKey = 0;
  return true;
}
