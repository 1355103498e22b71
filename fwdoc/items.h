// The menu's first three items, written in items.cpp; the fourth is search.h's.
#pragma once

namespace fwdoc {

void PrintManual();       // item 1
void UnpackManual();      // item 2
void PrintFormSection();  // item 3

}  // namespace fwdoc
