// The menu's fourth item: find a word or phrase and show each hit in a block of the manual.
#pragma once

namespace fwdoc {

void FindAndDisplay();

}  // namespace fwdoc
