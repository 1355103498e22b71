// A topic file read page by page and laid out by the page renderer, as the help topics, the
// tips and the glossary show it: every record rendered with and without a marked search
// term, then the same file opened as a random tip and searched as the glossary through the
// help menu (for one input in eight), with a search word taken from the file's first page.
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/upper_case.h"
#include "fuzz/fuzz_support.h"
#include "help/help_menu.h"
#include "help/page_render.h"
#include "help/topic_file.h"
#include "platform/graphics.h"
#include "shell/game_state.h"

namespace {

constexpr int kMostPagesRendered = 64;

void RenderEveryPage() {
  OpenTopicFile("lurehelp.ran");
  gfx::SetViewPort(304, 74, 560, 316, true);
  for (gs.pageRecord = 0; gs.pageRecord < kMostPagesRendered && !TopicFileAtEnd();) {
    const int record = gs.pageRecord;
    ReadHelpPage();
    gs.glossaryTerm = "";
    RenderPage(kPageWidth, kPageLeft, kPageGap);
    // A term of the page's own first letters marks some of its words.
    gs.glossaryTerm =
        UpperCase(gs.pageLines[1].str().substr(0, static_cast<std::size_t>(record % 4 + 1)));
    RenderPage(kPageWidth, kPageLeft, kPageGap);
  }
  CloseTopicFile();
  gfx::SetViewPort(0, 0, gfx::kWidth - 1, gfx::kHeight - 1, true);
}

// Letters only, so the word types as it stands in the key script.
std::string SearchWordOf(std::string_view input) {
  std::string word;
  for (std::size_t i = 1; i < input.size() && i <= 80 && word.size() < 6; ++i) {
    const char ch = input[i];
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
      word += ch;
    else if (!word.empty())
      break;
  }
  return word.empty() ? "BASS" : word;
}

// Each run starts in an empty directory holding the input under every topic file's name.
void Begin(std::string_view input, std::string_view keys) {
  fuzz::BeginInput(keys);
  for (const char* name : {"lurehelp.ran", "tips.ran", "gloss.ran"}) fuzz::PutFile(name, input);
  gs.skillLevel = '0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::AsText(data, size);
  Begin(input, "");
  fuzz::Guarded(RenderEveryPage);
  // The windows around the pages cost far more than the pages: one input in eight goes
  // through them.
  if (size == 0 || data[0] % 8 != 0) return 0;
  // Up from the first topic reaches the tip; three times, the glossary.
  Begin(input, "{UP}{ENTER}{ENTER}{ENTER}{ENTER}{ESC}");
  fuzz::Guarded(ShowHelpMenu);
  Begin(input, "{UP}{UP}{UP}{ENTER}" + SearchWordOf(input) + "{ENTER} {ESC}{ENTER}{ENTER}");
  fuzz::Guarded(ShowHelpMenu);
  return 0;
}
