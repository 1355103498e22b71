// Placeholders for the commands of this subsystem that are not built yet: each is a weak
// definition that does nothing, replaced by the real one as it lands. The file goes when
// the subsystem is complete.
#include "platform/program.h"
#include "help/glossary.h"
#include "help/help_menu.h"
#include "help/lcd.h"
#include "help/surroundings.h"

[[gnu::weak]] void SearchGlossary() {}
[[gnu::weak]] void ShowHelpMenu() {}
[[gnu::weak]] void ShowTopicFile() {}
[[gnu::weak]] void ReadHelpPage() {}
[[gnu::weak]] void RenderPage(int, int, int) {}
[[gnu::weak]] void ToggleLcd() {}
[[gnu::weak]] void LcdOnCommand() {}
[[gnu::weak]] void LcdOffCommand() {}
[[gnu::weak]] void DrawLcd() {}
[[gnu::weak]] void ComputeLcdScale() {}
[[gnu::weak]] void ShowSurroundings() {}
[[gnu::weak]] void DescribeMapChar() {}
