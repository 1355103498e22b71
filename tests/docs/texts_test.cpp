// The manual (fwdoc/manual.txt), the help topics' sources (data/help) and the help menu's
// command reference against the one command list: every key they name, in the forms a
// reader takes for a key (ALT-x, CTRL-..., F1 to F10, a letter in quotes, "the X key",
// "press X", a letter beside one of those, the rows of a key table), must be bound in the
// loop the text describes to the command the text says it runs. A key bound to another
// command, a command given a key the game does not bind, and a key the test cannot place
// beside a command it knows all fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_menu.h"
#include "platform/keyboard.h"
#include "shell/commands.h"
#include "tests/help/help_fixture.h"

namespace {

// ---- Keys as the texts write them ----------------------------------------------------

struct Key {
  std::string name;  // as written
  char plain = 0;    // a plain key (upper case), or
  int scan = 0;      // an extended key's scan code
};

// The extended keys the texts may name, by the names they give them.
std::vector<Key> ExtendedKeyNames() {
  std::vector<Key> keys;
  const char* letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  const int letterScans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                             33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  for (int i = 0; i < 26; ++i)
    keys.push_back({std::string("ALT-") + letters[i], 0, letterScans[i]});
  for (int f = 1; f <= 10; ++f) {
    keys.push_back({"F" + std::to_string(f), 0, kbd::kF1 + f - 1});
    keys.push_back({"ALT-F" + std::to_string(f), 0, kbd::kAltF1 + f - 1});
  }
  for (const auto& [name, scan] :
       std::initializer_list<std::pair<const char*, int>>{{"INS", kbd::kIns},
                                                          {"DEL", kbd::kDel},
                                                          {"CTRL-LEFT", kbd::kCtrlLeft},
                                                          {"CTRL-RIGHT", kbd::kCtrlRight},
                                                          {"CTRL-LFT ARR", kbd::kCtrlLeft},
                                                          {"CTRL-RGT ARR", kbd::kCtrlRight},
                                                          {"UP", kbd::kUp},
                                                          {"DOWN", kbd::kDown},
                                                          {"LEFT", kbd::kLeft},
                                                          {"RIGHT", kbd::kRight},
                                                          {"HOME", kbd::kHome},
                                                          {"PGUP", kbd::kPgUp},
                                                          {"END", kbd::kEnd},
                                                          {"PGDN", kbd::kPgDn}})
    keys.push_back({name, 0, scan});
  return keys;
}

// The keys one written name stands for: "CTRL-LEFT/RIGHT" and "CTRL-ARROWS" are both turns,
// "ARROW KEYS" the four arrows; empty when it names no key of the game.
std::vector<Key> KeysNamed(const std::string& name) {
  if (name == "CTRL-LEFT/RIGHT" || name == "CTRL-ARROWS") {
    return {{name, 0, kbd::kCtrlLeft}, {name, 0, kbd::kCtrlRight}};
  }
  if (name == "ARROW KEYS") {
    return {
        {name, 0, kbd::kUp}, {name, 0, kbd::kDown}, {name, 0, kbd::kLeft}, {name, 0, kbd::kRight}};
  }
  if (name == "SPACE") return {{name, ' ', 0}};
  if (name.size() == 1) return {{name, static_cast<char>(std::toupper(name[0])), 0}};
  for (const Key& key : ExtendedKeyNames())
    if (key.name == name) return {key};
  return {};
}

// ---- What the texts say a key does -----------------------------------------------------

enum class Says { kRuns, kNotHere, kRefusedHere };

struct Claim {
  std::vector<std::string> commands;  // any of them; in order for a row of several keys
  Says says = Says::kRuns;
};

// Words of the texts and the commands they name. A longer phrase wins over one inside it.
struct Phrase {
  const char* words;
  std::vector<std::string> commands;
};
const std::vector<Phrase>& Vocabulary() {
  static const std::vector<Phrase> phrases = {
      {"aerator", {"live-well aerator"}},
      {"live well", {"live-well contents"}},
      {"livewell", {"live-well contents"}},
      {"anchor", {"anchor"}},
      {"cast mode", {"cast mode"}},
      {"start casting", {"cast mode"}},
      {"another lake", {"change lake"}},
      {"change lake", {"change lake"}},
      {"changing lakes", {"change lake"}},
      {"change to new lake", {"change lake"}},
      {"contour map", {"contour map"}},
      {"fish formula", {"Fish Formula"}},
      {"help menu", {"help menu"}},
      {"help", {"help menu"}},
      {"depth finder", {"depth finder on/off", "depth finder ON", "depth finder OFF"}},
      {"lcd", {"depth finder on/off", "depth finder ON", "depth finder OFF"}},
      {"life jacket", {"life jacket on/off"}},
      {"outboard", {"outboard motor on/off"}},
      {"paddle", {"paddle"}},
      {"quit", {"quit"}},
      {"closing the game's window", {"quit"}},
      {"rotate boat ccw", {"rotate counter-clockwise"}},
      {"rotate boat cw", {"rotate clockwise"}},
      {"turn", {"rotate counter-clockwise", "rotate clockwise"}},
      {"save", {"save the game"}},
      {"scroll", {"scroll down", "scroll left", "scroll right", "scroll up"}},
      {"rod box", {"rod box"}},
      {"rod", {"rod box"}},
      {"rods", {"rod box"}},
      {"select rod", {"rod box"}},
      {"tackle box", {"tackle box"}},
      {"tie on a lure", {"tackle box"}},
      {"sound", {"sound on/off"}},
      {"status", {"equipment status"}},
      {"trolling motor", {"trolling motor"}},
      {"honor roll", {"honor rolls"}},
      {"honor rolls", {"honor rolls"}},
      {"weather", {"weather report"}},
      {"weigh in", {"weigh in"}},
      {"weigh-in", {"weigh in"}},
      {"boss screen", {"boss screen"}},
      {"speed up", {"outboard faster"}},
      {"slow down", {"outboard slower"}},
      {"faster or slower", {"outboard faster", "outboard slower"}},
      {"outboard faster or slower", {"outboard faster", "outboard slower"}},
      {"live well aerator", {"live-well aerator"}},
      {"live well's aerator", {"live-well aerator"}},
      {"move boat back", {"move backward"}},
      {"forward or back", {"move forward", "move backward"}},
      {"move the boat forward or back", {"move forward", "move backward"}},
      {"one square ahead", {"move forward"}},
      {"backs it up", {"move backward"}},
      {"move the boat n, ne, e, se, s, sw, w or nw",
       {"move north", "move north-east", "move east", "move south-east", "move south",
        "move south-west", "move west", "move north-west"}},
      {"move the boat",
       {"move forward", "move backward", "move north", "move north-east", "move east",
        "move south-east", "move south", "move south-west", "move west", "move north-west"}},
      {"move or turn the boat",
       {"move forward", "move backward", "rotate counter-clockwise", "rotate clockwise"}},
      {"cast cursor",
       {"cast cursor up", "cast cursor down", "cast cursor left", "cast cursor right",
        "cast cursor up-left", "cast cursor up-right", "cast cursor down-left",
        "cast cursor down-right"}},
      {"cast, then reel in", {"make a cast"}},
  };
  return phrases;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct Found {
  std::size_t begin, end;
  const Phrase* phrase;
};

// Every phrase of the text, longest first where they overlap.
std::vector<Found> PhrasesIn(const std::string& text) {
  const std::string lower = Lower(text);
  std::vector<Found> all;
  for (const Phrase& phrase : Vocabulary()) {
    const std::string words = phrase.words;
    for (std::size_t at = lower.find(words); at != std::string::npos;
         at = lower.find(words, at + 1)) {
      const bool startsWord = at == 0 || !std::isalnum(static_cast<unsigned char>(lower[at - 1]));
      const std::size_t end = at + words.size();
      const bool endsWord =
          end == lower.size() || !std::isalnum(static_cast<unsigned char>(lower[end]));
      if (startsWord && endsWord) all.push_back({at, end, &phrase});
    }
  }
  std::vector<Found> kept;
  for (const Found& f : all) {
    const bool inside = std::any_of(all.begin(), all.end(), [&](const Found& g) {
      return &g != &f && g.begin <= f.begin && f.end <= g.end && g.end - g.begin > f.end - f.begin;
    });
    if (!inside) kept.push_back(f);
  }
  return kept;
}

// ---- The places keys are named --------------------------------------------------------

struct Mention {
  std::string where;  // file:line
  std::string written;
  std::vector<Key> keys;
  Loop loop;
  Claim claim;
  bool placed = true;
};

// Keys of a text that are not commands, and why. The test passes over a key named in one
// of these contexts (a substring of the sentence around it).
struct NotACommand {
  const char* context;
  const char* why;
};
constexpr NotACommand kNotCommands[] = {
    {"press Q to quit, the next", "the answer to the question at the end of a day"},
    {"type R instead", "the answer at the lake list that restores a saved game"},
    {"type R at the lake list", "the answer at the lake list that restores a saved game"},
    {"made with the + key only", "names the key a collision was made with, not what it does"},
    {"press P there to print", "the live-well view's own key"},
    {"leave cast mode (not during a retrieve)",
     "cast mode ends on any ESC it reads, by no command"},
};

const char* NotACommandWhy(const std::string& context) {
  for (const NotACommand& n : kNotCommands)
    if (context.find(n.context) != std::string::npos) return n.why;
  return nullptr;
}

// A key atom, standing alone.
const std::string kAtom =
    R"((?:ALT-[A-Z0-9]+|CTRL-(?:LEFT/RIGHT|LEFT|RIGHT|ARROWS)|F10|F[1-9]|INS|DEL|[A-Z+?-]))";
const std::string kFixed = R"((?:ALT-[A-Z0-9]+|CTRL-[A-Z/]+|F10|F[1-9]))";

// Where the words that say what a key does stand: after "press X" and "X to start ...",
// before "with X", on either side of the other forms.
enum class Side { kEither, kAfter, kBefore };

struct Group {
  std::size_t at;
  std::string written;
  Side side = Side::kEither;
  bool operator<(const Group& other) const { return at < other.at; }
};

// The key groups of a sentence of prose: keys in a fixed form with the keys written beside
// them ("K or F1", "G, ALT-F1 or ..."), and the plain forms of a key ("press X", "the X key",
// "\"X\"", "X to start ...", "with X").
std::vector<Group> KeyGroups(const std::string& sentence) {
  static const std::regex group("(?:(?:" + kAtom + R"()(?:,? or |, | and ))*)" + kFixed +
                                R"((?:(?:,? or |, | and )(?:)" + kAtom + R"()(?![a-z]))*)");
  // "press X", "with X", "the X key" (and "press H or ?"); "\"X\""; "X key"; "X to start".
  static const std::regex plain(
      R"re((?:[Pp]ress |\bwith |\bthe )([A-Z+?-])(?:,? or [A-Z?])?(?: key)?(?![A-Za-z0-9-]))re"
      R"re(|"([A-Z])")re"
      R"re(|(?:^|[ (])([A-Z+-]) key\b)re"
      R"re(|(?:^|[ ,:])([A-Z]) to (?:put|start|pick|tie|open|see|add))re");
  std::vector<Group> found;
  const auto standalone = [&](std::size_t at, std::size_t length) {
    const bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(sentence[at - 1]));
    const std::size_t end = at + length;
    const bool after =
        end >= sentence.size() || !std::isalnum(static_cast<unsigned char>(sentence[end]));
    return before && after;
  };
  for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), group);
       it != std::sregex_iterator(); ++it) {
    const auto at = static_cast<std::size_t>(it->position());
    if (standalone(at, it->str().size())) found.push_back({at, it->str()});
  }
  for (auto it = std::sregex_iterator(sentence.begin(), sentence.end(), plain);
       it != std::sregex_iterator(); ++it) {
    for (int g = 1; g <= 4; ++g) {
      if (!(*it)[g].matched) continue;
      const auto at = static_cast<std::size_t>(it->position(g));
      const bool inGroup = std::any_of(found.begin(), found.end(), [&](const Group& f) {
        return at >= f.at && at < f.at + f.written.size();
      });
      std::string written = (*it)[g].str();
      // "H or ?" written after press: both keys.
      const std::string whole = it->str();
      if (const auto orAt = whole.find(" or "); g == 1 && orAt != std::string::npos)
        written = whole.substr(whole.find(written), orAt + 5 - whole.find(written));
      const bool with = g == 1 && whole.starts_with("with");
      const Side side = g == 4 || (g == 1 && !with && !whole.starts_with("the")) ? Side::kAfter
                        : with                                                   ? Side::kBefore
                                                                                 : Side::kEither;
      if (!inGroup) found.push_back({at, written, side});
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::vector<Key> AtomsOf(const std::string& written) {
  static const std::regex atom(kAtom + R"((?![A-Za-z0-9]))");
  std::vector<Key> keys;
  for (auto it = std::sregex_iterator(written.begin(), written.end(), atom);
       it != std::sregex_iterator(); ++it) {
    for (const Key& key : KeysNamed(it->str())) keys.push_back(key);
  }
  return keys;
}

// The sentences of a paragraph: a stop, a semicolon, a question or an exclamation mark
// followed by a blank ends one.
std::vector<std::string> Sentences(const std::string& paragraph) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i + 1 < paragraph.size(); ++i) {
    const char c = paragraph[i];
    // A "?" standing alone is the help key, not the end of a question.
    const bool lone = c == '?' && i > 0 && paragraph[i - 1] == ' ';
    if ((c == '.' || c == ';' || c == '?' || c == '!') && paragraph[i + 1] == ' ' && !lone) {
      out.push_back(paragraph.substr(start, i + 1 - start));
      start = i + 2;
    }
  }
  out.push_back(paragraph.substr(start));
  return out;
}

// The nearest phrase to [at, at + length) within [lower, upper) on the given side.
const Found* Nearest(const std::vector<Found>& phrases, std::size_t at, std::size_t length,
                     std::size_t lower, std::size_t upper, Side side) {
  const Found* best = nullptr;
  std::size_t bestDistance = std::string::npos;
  for (const Found& f : phrases) {
    std::size_t distance = std::string::npos;
    if (f.end <= at && f.begin >= lower && side != Side::kAfter) distance = at - f.end;
    if (f.begin >= at + length && f.end <= upper && side != Side::kBefore)
      distance = f.begin - at - length;
    if (distance < bestDistance) best = &f, bestDistance = distance;
  }
  return best;
}

// The one phrase of a title or a term; nullptr when it has none or several.
const Phrase* OnlyPhrase(const std::string& text) {
  const auto phrases = PhrasesIn(text);
  return phrases.size() == 1 ? phrases.front().phrase : nullptr;
}

// What the words around a key group say it does, the first of: a key said not to work, or
// not allowed, claims just that; a glossary entry's keys belong to its term; the phrase
// nearest to the keys between the key groups on either side, on the side the form of the
// key points to and then on the other; the subject of the paragraph, its title; the last
// phrase of the sentence before (the "it" of "G or ALT-F1 switches it on").
bool Place(const std::string& sentence, std::size_t at, std::size_t length, std::size_t lower,
           std::size_t upper, const std::string& term, Claim* claim, Side side = Side::kEither,
           const std::string& title = "", const std::string& before = "") {
  const std::string after = Lower(sentence.substr(at + length, 30));
  if (after.find("does not work") != std::string::npos) {
    claim->says = Says::kNotHere;
    return true;
  }
  if (after.find("not allowed") != std::string::npos) {
    claim->says = Says::kRefusedHere;
    return true;
  }
  const Phrase* found = term.empty() ? nullptr : OnlyPhrase(term);
  const auto phrases = PhrasesIn(sentence);
  if (found == nullptr) {
    const Found* near = Nearest(phrases, at, length, lower, upper, side);
    if (near == nullptr && side != Side::kEither)
      near = Nearest(phrases, at, length, lower, upper, Side::kEither);
    if (near != nullptr) found = near->phrase;
  }
  if (found == nullptr && !title.empty()) found = OnlyPhrase(title);
  if (found == nullptr && !before.empty()) {
    const auto previous = PhrasesIn(before);
    if (!previous.empty()) found = previous.back().phrase;
  }
  if (found == nullptr) return false;
  claim->commands = found->commands;
  return true;
}

// A paragraph may open with its title in capitals ("THE AERATOR."): the subject of the
// sentence after it, like a glossary entry's term is of the whole entry.
bool IsTitle(const std::string& sentence) {
  return sentence.size() > 2 && sentence.back() == '.' &&
         std::none_of(sentence.begin(), sentence.end(),
                      [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

void MentionsOfProse(const std::string& where, const std::string& paragraph, Loop loop,
                     const std::string& term, std::vector<Mention>* out) {
  const auto sentences = Sentences(paragraph);
  for (std::size_t s = 0; s < sentences.size(); ++s) {
    const std::string& sentence = sentences[s];
    const bool titled = IsTitle(sentences[0]);
    // The title is the subject of the sentence right after it, and of the others when
    // nothing nearer says what their keys do.
    const std::string subject = !term.empty() ? term : s == 1 && titled ? sentences[0] : "";
    const std::string title = titled ? sentences[0] : "";
    const std::string before = s > 0 ? sentences[s - 1] : "";
    const auto groups = KeyGroups(sentence);
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const Group& g = groups[i];
      if (NotACommandWhy(sentence.substr(g.at > 20 ? g.at - 20 : 0, 50 + g.written.size())) !=
          nullptr)
        continue;
      Mention m{where, g.written, AtomsOf(g.written), loop, {}, true};
      const std::size_t lower = i == 0 ? 0 : groups[i - 1].at + groups[i - 1].written.size();
      const std::size_t upper = i + 1 == groups.size() ? sentence.size() : groups[i + 1].at;
      m.placed = Place(sentence, g.at, g.written.size(), lower, upper, subject, &m.claim, g.side,
                       title, before);
      out->push_back(m);
    }
  }
}

// A row of a key table: the keys before the first run of blanks, what they do after it.
void MentionsOfRow(const std::string& where, const std::string& row, Loop loop,
                   std::vector<Mention>* out) {
  const std::string trimmed = row.substr(row.find_first_not_of(' '));
  const std::size_t gap = trimmed.find("  ");
  const std::string keyColumn = trimmed.substr(0, gap);
  const std::string what = trimmed.substr(trimmed.find_first_not_of(' ', gap));
  if (NotACommandWhy(trimmed) != nullptr) return;
  Mention m{where, keyColumn, {}, loop, {}, true};
  static const std::regex word(
      R"(ARROW KEYS|CTRL-[A-Z/]+|ALT-[A-Z0-9]+|F10|F[1-9]|[A-Z]{2,}|[A-Z+?0-9-])");
  for (auto it = std::sregex_iterator(keyColumn.begin(), keyColumn.end(), word);
       it != std::sregex_iterator(); ++it) {
    if (it->str() == "and" || it->str() == "or") continue;
    const auto keys = KeysNamed(it->str());
    if (keys.empty()) m.placed = false;
    m.keys.insert(m.keys.end(), keys.begin(), keys.end());
  }
  if (m.placed) m.placed = Place(what, 0, 0, 0, what.size(), "", &m.claim);
  // A key the row's text names besides ("(ALT-F9 does not work here)") is a mention of its own.
  for (const Group& g : KeyGroups(what)) {
    Mention other{where, g.written, AtomsOf(g.written), loop, {}, true};
    other.placed = Place(what, g.at, g.written.size(), 0, what.size(), "", &other.claim);
    out->push_back(other);
  }
  out->push_back(m);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The manual: paragraphs start with "~"; a paragraph "~  KEY ..." opens a key table whose
// rows follow, "~  KEY  IN CAST MODE" cast mode's.
std::vector<Mention> ManualMentions() {
  std::vector<Mention> out;
  const auto lines = Lines(ReadFile(FW_MANUAL));
  Loop loop = Loop::kMain;
  bool table = false;
  std::string paragraph;
  int paragraphLine = 0;
  const auto flush = [&] {
    if (!paragraph.empty())
      MentionsOfProse("manual.txt:" + std::to_string(paragraphLine), paragraph, loop, "", &out);
    paragraph.clear();
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    const int number = static_cast<int>(i) + 1;
    if (line.starts_with("<FF>")) line = line.substr(4);

    const bool pageEnds = line.find("<FF>") != std::string::npos;
    if (pageEnds) line = line.substr(0, line.find("<FF>"));
    if (line.starts_with("~")) {
      flush();
      table = line.starts_with("~  KEY");
      // The key tables say which loop they are of; all prose is of the main loop.
      loop =
          table && line.find("IN CAST MODE") != std::string::npos ? Loop::kCastMode : Loop::kMain;
      paragraphLine = number;
      if (!table) paragraph = line.substr(1);
    } else if (table) {
      MentionsOfRow("manual.txt:" + std::to_string(number), line, loop, &out);
    } else if (!line.empty()) {
      paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    if (pageEnds) {
      flush();
      table = false;
      loop = Loop::kMain;
    }
  }
  flush();
  return out;
}

// A help source: pages separated by "---", paragraphs by blank lines. A glossary page's
// keys belong to its term, the words before its colon.
std::vector<Mention> HelpMentions() {
  std::vector<Mention> out;
  for (const auto& entry : std::filesystem::directory_iterator(FW_HELP_SOURCE_DIR)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string file = entry.path().filename().string();
    const auto lines = Lines(ReadFile(entry.path().string()));
    std::string paragraph;
    int first = 0;
    const auto flush = [&] {
      if (paragraph.empty()) return;
      const std::string term = file == "gloss.txt" && paragraph.find(':') != std::string::npos
                                   ? paragraph.substr(0, paragraph.find(':'))
                                   : "";
      MentionsOfProse(file + ":" + std::to_string(first), paragraph, Loop::kMain, term, &out);
      paragraph.clear();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.empty() || line == "---") {
        flush();
        continue;
      }
      if (paragraph.empty()) first = static_cast<int>(i) + 1;
      paragraph += (paragraph.empty() ? "" : " ") + line;
    }
    flush();
  }
  return out;
}

// ---- Checking a mention against the list -----------------------------------------------

const Command* Bound(Loop loop, const Key& key) {
  return key.plain != 0 ? FindKeyCommand(loop, key.plain) : FindScanCommand(loop, key.scan);
}

// Empty when the mention is true of the game, else what is wrong.
std::string Check(const Mention& m) {
  if (m.keys.empty()) return "names no key the game knows";
  if (!m.placed) return "names no command the test can place";
  const bool inOrder = m.claim.commands.size() == m.keys.size() && m.keys.size() > 1;
  for (std::size_t i = 0; i < m.keys.size(); ++i) {
    const Key& key = m.keys[i];
    if (m.claim.says == Says::kNotHere) {
      if (Bound(m.loop, key) != nullptr) return key.name + " runs a command here";
      continue;
    }
    const Command* command = Bound(m.loop, key);
    if (m.claim.says == Says::kRefusedHere) {
      if (command == nullptr || command->In(m.loop) != InLoop::kRefused)
        return key.name + " is not refused here";
      continue;
    }
    if (command == nullptr) return key.name + " is bound to no command";
    const auto& named = m.claim.commands;
    const bool matches = inOrder
                             ? command->name == named[i]
                             : std::find(named.begin(), named.end(), command->name) != named.end();
    if (!matches) {
      std::string said;
      for (const auto& n : inOrder ? std::vector<std::string>{named[i]} : named)
        said += " '" + n + "'";
      return key.name + " runs '" + std::string(command->name) + "', the text says" + said;
    }
  }
  return "";
}

std::string Describe(const Mention& m) {
  return m.where + " (" + (m.loop == Loop::kMain ? "main loop" : "cast mode") + "): \"" +
         m.written + "\"";
}

TEST(Texts, TheVocabularyNamesCommandsOfTheList) {
  for (const Phrase& phrase : Vocabulary()) {
    for (const std::string& name : phrase.commands) {
      const bool known = std::any_of(Commands().begin(), Commands().end(),
                                     [&](const Command& c) { return c.name == name; });
      EXPECT_TRUE(known) << phrase.words << ": " << name;
    }
  }
}

TEST(Texts, TheManualNamesEachKeyForItsCommand) {
  const auto mentions = ManualMentions();
  EXPECT_GT(mentions.size(), 50u) << "the keys of the manual were found";
  for (const Mention& m : mentions) {
    const std::string wrong = Check(m);
    EXPECT_EQ(wrong, "") << Describe(m);
  }
}

TEST(Texts, TheHelpTopicsNameEachKeyForItsCommand) {
  const auto mentions = HelpMentions();
  EXPECT_GT(mentions.size(), 20u) << "the keys of the help topics were found";
  for (const Mention& m : mentions) {
    const std::string wrong = Check(m);
    EXPECT_EQ(wrong, "") << Describe(m);
  }
}

// ---- The command reference, as the help menu draws it ------------------------------------

using CommandReference = HelpTest;

// Each line is a command's name, a run of dots and its keys; the scroll line goes on over
// two more.
TEST_F(CommandReference, EveryLineNamesTheKeysOfItsCommand) {
  std::string downs;
  for (int i = 0; i < 18; ++i) downs += "{DOWN}";
  Type(downs + "{ENTER}x");
  gs.skillLevel = '0';
  ShowHelpMenu();
  std::vector<std::string> lines;
  for (const HelpText& t : texts) {
    // The reference's lines stand at x 4 and, for the scroll line's rest, 20 of the window.
    if (t.y < 74 + 15 || t.y > 74 + 218 || (t.x != 304 + 4 && t.x != 304 + 20)) continue;
    if (t.x == 304 + 20 && !lines.empty()) {
      lines.back() += " " + t.text;  // the scroll line's continuation
    } else {
      lines.push_back(t.text);
    }
  }
  ASSERT_EQ(lines.size(), 28u);
  static const std::regex entry(R"(([A-Z /]+?)\.{2,}(.*))");
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(line, parts, entry));
    const std::string label = parts[1];
    std::string keys = parts[2];
    Mention m{"the command reference", line, {}, Loop::kMain, {}, true};
    m.placed = Place(label, 0, 0, 0, label.size(), "", &m.claim);
    // The number pad's arrows with SHIFT type the digits the scroll keys are.
    if (keys.starts_with("SHFT-ARROW ON NUMERIC KEYPAD OR use ")) {
      keys = keys.substr(std::string("SHFT-ARROW ON NUMERIC KEYPAD OR use ").size());
      keys = keys.substr(0, keys.find(" KEYS"));
    }
    static const std::regex atom(
        R"(CTRL-(?:LFT|RGT) ARR|ALT-[A-Z0-9]+|F10|F[1-9]|INS|DEL|[A-Z?0-9+-])");
    for (auto it = std::sregex_iterator(keys.begin(), keys.end(), atom);
         it != std::sregex_iterator(); ++it) {
      if (it->str() == "or") continue;
      const auto named = KeysNamed(it->str());
      EXPECT_FALSE(named.empty()) << it->str();
      m.keys.insert(m.keys.end(), named.begin(), named.end());
    }
    EXPECT_EQ(Check(m), "");
  }
}

}  // namespace
