// The one-key menu of the manual viewer.
#pragma once

namespace fwdoc {

// Shows the menu and runs the chosen items until the user quits.
void RunMenu();

}  // namespace fwdoc
