// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "tackle/catalogue.h"
#include "tackle/rod_box.h"
#include "tackle/tackle_box.h"

// (no placeholder for std::string_view RodText)
// (no placeholder for std::string_view DrawerColourName)
[[gnu::weak]] void BuildDrawerColours() {}
[[gnu::weak]] void RefreshBaitNames() {}
[[gnu::weak]] void ComputeSnagClass() {}
[[gnu::weak]] void ShowRodBox() {}
[[gnu::weak]] void DrawRodLine() {}
[[gnu::weak]] void ShowTackleBox() {}
[[gnu::weak]] void ShowBaitList() {}
[[gnu::weak]] void ShowColourList() {}
