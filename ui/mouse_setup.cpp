// The mouse's set-up: the driver reset, the pointer kept whole on the screen and put at the
// panel's top right; without a driver the game goes on with the keyboard. Apart from the
// pointer, since it tells the player through a message box, which draws with the pointer.
#include "ui/mouse_setup.h"

#include "platform/graphics.h"
#include "platform/mouse.h"
#include "shell/game_state.h"
#include "ui/message_box.h"
#include "ui/pointer.h"

void SetUpMouse() {
  if (!mouse::Reset()) {
    ShowMessageLines({"Cannot locate mouse driver...use keyboard"}, BoxCloses::kAfterSevenSeconds);
    gs.mouseInUse = false;
    return;
  }
  // The whole pointer stays on the screen.
  mouse::SetRange(0, gs.screenMaxX - (kPointerWidth - 1), 0, gs.screenMaxY - (kPointerHeight - 1));
  mouse::SetPosition(115, 16);
  gs.pointerX = 115;
  gs.pointerY = 16;
  gs.previousButtons = 0;
  gs.pointerSave.reserve(gfx::ImageSize(0, 0, kPointerWidth - 1, kPointerHeight - 1));
}
