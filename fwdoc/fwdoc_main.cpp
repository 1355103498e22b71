// fwdoc: prints, unpacks and searches the Finwater manual.
#include "fwdoc/menu.h"
#include "fwdoc/screen.h"
#include "platform/console.h"
#include "platform/printer.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  // A negative code means carry on; 0 or above ends the program here as its exit status.
  if (const int code = program::Init(argc, argv); code >= 0) return code;
  program::CatchFatalSignals();
  if (!console::Init()) {
    // With no console up, the message goes out through program instead.
    program::WriteTextLine("fwdoc: needs a text terminal of at least 80 x 25 characters");
    program::Exit(1);
  }
  printer::Open();
  fwdoc::RunMenu();
  console::Shutdown();
  program::Exit(0);
}
