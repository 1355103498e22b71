// The help menu and the pages of a topic.
#pragma once

void ShowHelpMenu();
// The pages of the topic gs.helpTopic, one after another while the player asks for more.
void ShowTopicFile();
