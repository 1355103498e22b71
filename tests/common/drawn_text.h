// A text the graphics kit drew, as the fixtures record it from its text observer.
#pragma once

#include <string>

struct DrawnText {
  std::string font;
  int x, y, colour;
  std::string text;
};
