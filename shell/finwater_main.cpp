// The game program. The backend linked in (SDL or headless) takes the command line; the
// game itself takes none.
#include "platform/program.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
  int code = program::Init(argc, argv);
  if (code >= 0) return code;
  StartUp();  // never returns: the program ends through program::Exit
}
