// "GLOSSARY of Fishing Terms": the player types a word and every page of the glossary that
// holds it near the start of one of its lines is shown in turn, the word marked in red.
#include "help/glossary.h"

#include <string>

#include "base/upper_case.h"
#include "help/page_render.h"
#include "help/topic_file.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "ui/draw.h"
#include "ui/message_box.h"
#include "ui/pixel_fonts.h"
#include "ui/text_input.h"

namespace {

constexpr std::string_view kGlossaryFile = "gloss.ran";
constexpr std::size_t kSearchedChars = 30;

// The record keeps the last text upper-cased here (and saves it with the game).
std::string SearchedPart(const std::string& line) {
  gs.upperText = UpperCase(line.substr(0, kSearchedChars));
  return gs.upperText;
}

bool PageHoldsTerm() {
  if (gs.glossaryTerm.empty()) return false;
  for (const auto& line : gs.pageLines) {
    if (SearchedPart(line).find(gs.glossaryTerm.str()) != std::string::npos) return true;
  }
  return false;
}

void ReadSearchText() {
  TextAt(4, 1, kHelpTitleColour, TopicMenuText(kGlossaryTopic));
  TextAt(4, 15, kHelpTitleColour, "Enter the word to find:");
  gfx::MoveTo(4, 25);
  ReadTextLine();
  gs.glossaryTerm = SearchedPart(gs.inputText);
}

// Shows a page that holds the term; false when the player ends the search with ESC.
bool ShowFoundPage() {
  FillBox(0, 0, kPageAreaRight, kPageAreaBottom, kPageFill);
  RenderPage(kPageWidth, kPageLeft, kPageGap);
  SmallText(4, 235, kHelpTitleColour, "ESC to end..any other key to keep looking");
  return ReadWholeKey() != kbd::kEsc;
}

void ShowResult(int found) {
  const std::string result =
      found == 0 ? std::string("NO Entries found.") : std::to_string(found) + " Entries found";
  FillBox(0, 225, 255, 240, kPageFill);
  SmallText(4, 225, kHelpTitleColour, result);
  SmallText(4, 235, kHelpTitleColour, "Press any key or CLICK to continue");
  WaitHelpAnswer();
}

}  // namespace

void SearchGlossary() {
  ReadSearchText();
  int found = 0;
  gs.pageRecord = 0;
  OpenTopicFile(kGlossaryFile);
  bool looking = true;
  while (looking && !TopicFileAtEnd()) {
    ReadHelpPage();
    // A page is counted and shown at most once, however many of its lines hold the term.
    if (!PageHoldsTerm()) continue;
    ++found;
    looking = ShowFoundPage();
  }
  CloseTopicFile();
  ShowResult(found);
}
