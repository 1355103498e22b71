// A small program on the headless backend, standing in for the game: it draws a test
// pattern and then answers keys. 'q' ends it with its own exit code 3, 'd' makes it busy
// with delays and no waiting, 'c' computes without end, 's' sounds a note, 'p' prints the
// mouse.
#include <atomic>
#include <string>

#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/program.h"
#include "platform/speaker.h"

namespace {

void DrawPattern() {
  for (int colour = 0; colour < 16; ++colour) {
    gfx::SetFillStyle(gfx::kSolidFill, colour);
    gfx::Bar(colour * 40, 0, colour * 40 + 39, 299);
  }
  gfx::SetColor(15);
  gfx::Rectangle(0, 0, gfx::kWidth - 1, gfx::kHeight - 1);
  gfx::OutTextXY(8, 320, "Finwater headless probe");
}

void Answer(char key) {
  std::string line = "key " + std::to_string(static_cast<unsigned char>(key)) + " at " +
                     std::to_string(clk::MonotonicMs());
  program::WriteTextLine(line);
  if (key == 'q') program::Exit(3);
  if (key == 'd') {
    for (;;) clk::Delay(1000);
  }
  if (key == 'c') {
    std::atomic<unsigned> n{0};
    for (;;) n.fetch_add(1, std::memory_order_relaxed);
  }
  if (key == 's') speaker::Sound(440);
  if (key == 'p') {
    int b = 0, x = 0, y = 0;
    mouse::Read(&b, &x, &y);
    program::WriteTextLine("mouse " + std::to_string(x) + " " + std::to_string(y) + " " +
                           std::to_string(b));
  }
}

}  // namespace

int main(int argc, char** argv) {
  int code = program::Init(argc, argv);
  if (code >= 0) return code;
  gfx::InitGraph(gfx::DetectGraph(), gfx::kEgaHiMode);
  DrawPattern();
  bool hasMouse = mouse::Reset();
  program::WriteTextLine(hasMouse ? "mouse present" : "no mouse");
  for (;;) {
    if (kbd::KeyPressed()) Answer(kbd::ReadKey());
    if (hasMouse) {
      int b = 0, x = 0, y = 0;
      mouse::Read(&b, &x, &y);
    }
  }
}
