// The help menu, topic files and the page renderer.
#pragma once

void ShowHelpMenu();
void ShowTopicFile();
void ReadHelpPage();
void RenderPage(int width, int left, int gap);
