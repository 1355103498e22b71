// The menu's four working items.
#pragma once

namespace fwdoc {

void PrintManual();       // item 1
void UnpackManual();      // item 2
void PrintFormSection();  // item 3
void FindAndDisplay();    // item 4

}  // namespace fwdoc
