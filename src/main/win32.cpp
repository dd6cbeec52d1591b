// The game's executable on Windows: installs the Win32 window system and
// hands over to the game's start-up.
#include <cstdlib>

#include "platform/win32/systeme.h"
#include "shell/demarrage.h"

int main(int argc, char** argv) {
  tavlo::SystemeWin32 win32;
  tavlo::installesysteme(&win32);
  const int code = tavlo::lancejeu(argc, argv);
  tavlo::installesysteme(nullptr);
  return code;
}
