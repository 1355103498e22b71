// What the help menu's topics share: the topic table, the topic window's geometry, the open
// topic file with its pages and the waits of the topic screens.
#pragma once

#include <string_view>

constexpr int kHelpTopics = 20;
constexpr int kTipsTopic = 19;
constexpr int kGlossaryTopic = 17;
constexpr int kCommandTopic = 18;
constexpr int kSurroundingsTopic = 16;

// The menu text of topic 0..19 (gs.helpTopic); the file it reads, empty when it reads none.
std::string_view TopicMenuText(int topic);
std::string_view TopicFileName(int topic);

// The cleared page area of a topic screen, in viewport coordinates.
constexpr int kPageAreaRight = 256;
constexpr int kPageAreaBottom = 242;
constexpr int kPageFill = 2;
constexpr int kHelpTitleColour = 15;

// The renderer's call inside the topic window.
constexpr int kPageWidth = 255;
constexpr int kPageLeft = 5;
constexpr int kPageGap = 2;

// Opens a topic file: it is read whole, and a missing or unreadable one ends the program
// naming it. Record numbers count from 0.
void OpenTopicFile(std::string_view name);
int TopicFileRecords();
bool TopicFileAtEnd();  // gs.pageRecord is past the last record
// Reads record gs.pageRecord of the open file into gs.pageLines and moves on to the next.
void ReadHelpPage();
void CloseTopicFile();

// The wait of a topic screen: a key or a click. An extended key is an other key, taken
// whole, so its scan code is not left behind for the main loop to read as a command.
enum class HelpAnswer { kEnter, kEscape, kOtherKey, kLeftClick, kOtherClick };
HelpAnswer WaitHelpAnswer();
