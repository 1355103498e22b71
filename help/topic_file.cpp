// The topic files: fixed records of one page each, eight lines of a length byte and 80
// characters. The file being shown is read whole when it opens; every read of a record
// the file does not hold ends the program, as a read past the end of a record file would.
#include "help/topic_file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_file_error.h"
#include "base/file_limits.h"
#include "help/topic_file.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

namespace {

constexpr int kLinesPerRecord = 8;
constexpr int kLineChars = 80;
constexpr int kLineBytes = 1 + kLineChars;
constexpr int kRecordBytes = kLinesPerRecord * kLineBytes;  // 648

struct TopicFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};
TopicFile gOpenFile;

struct Topic {
  std::string_view menuText;
  std::string_view fileName;
};

constexpr std::array<Topic, kHelpTopics> kTopics = {{
    {"Lure Selection", "lurehelp.ran"},
    {"Rod Selection", "rodhelp.ran"},
    {"Trolling Motor Usage", "tmotor.ran"},
    {"Outboard Motor Usage", "outboard.ran"},
    {"LCD Usage", "lcd.ran"},
    {"Live Well Usage", "livewell.ran"},
    {"Weather Conditions", "weather.ran"},
    {"Water Conditions", "water.ran"},
    {"Fishing Lily Pads", "lilypads.ran"},
    {"Fishing Rocky Areas", "rockarea.ran"},
    {"Fishing Grassy Areas", "grasarea.ran"},
    {"Fishing Stumps/Logs", "stumps.ran"},
    {"Fishing Bull Rushes/Tules", "tules.ran"},
    {"Fishing Brush", "brush.ran"},
    {"Fishing Open Water", "openwat.ran"},
    {"Fishing Boat Docks", "boatdock.ran"},
    {"The Area Near You:", ""},
    {"GLOSSARY of Fishing Terms", "gloss.ran"},
    {"Command Reference", ""},
    {"Guide's HOT TIP....", "tips.ran"},
}};

const Topic& TopicAt(int topic) {
  return kTopics.at(static_cast<std::size_t>(std::clamp(topic, 0, kHelpTopics - 1)));
}

}  // namespace

std::string_view TopicMenuText(int topic) {
  return TopicAt(topic).menuText;
}

std::string_view TopicFileName(int topic) {
  return TopicAt(topic).fileName;
}

void OpenTopicFile(std::string_view name) {
  gOpenFile.name = name;
  gOpenFile.bytes.clear();
  std::string error;
  if (!files::ReadFile(name, kFileLimits.topicFile, &gOpenFile.bytes, &error))
    FatalFileError(name, error);
}

int TopicFileRecords() {
  return static_cast<int>(gOpenFile.bytes.size() / kRecordBytes);
}

bool TopicFileAtEnd() {
  return gs.pageRecord >= TopicFileRecords();
}

void CloseTopicFile() {
  gOpenFile.bytes.clear();
  gOpenFile.bytes.shrink_to_fit();
}

void ReadHelpPage() {
  if (gs.pageRecord < 0 || gs.pageRecord >= TopicFileRecords()) {
    FatalFileError(gOpenFile.name,
                   "read past the end of the file (record " + std::to_string(gs.pageRecord) + ")");
  }
  const auto* record =
      gOpenFile.bytes.data() + static_cast<std::size_t>(gs.pageRecord) * kRecordBytes;
  for (int i = 0; i < kLinesPerRecord; ++i) {
    const std::uint8_t* line = record + i * kLineBytes;
    // A length byte above 80 cannot reach past its own line.
    const int length = std::min<int>(line[0], kLineChars);
    gs.pageLines[i + 1] =
        std::string_view(reinterpret_cast<const char*>(line + 1), static_cast<std::size_t>(length));
  }
  ++gs.pageRecord;
}

HelpAnswer WaitHelpAnswer() {
  WaitKeyOrClick();  // lets the click that picked the topic come up first
  // A click ends the wait with the button state changed again since it was pressed; a key
  // ends it with the state seen last still the same.
  if (gs.mouseInUse && gs.mouseButtons != gs.previousButtons) {
    return gs.previousButtons == 1 ? HelpAnswer::kLeftClick : HelpAnswer::kOtherClick;
  }
  if (gs.lastKey == kbd::kEnter) return HelpAnswer::kEnter;
  if (gs.lastKey == kbd::kEsc) return HelpAnswer::kEscape;
  return HelpAnswer::kOtherKey;
}
