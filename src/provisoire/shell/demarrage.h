// Stand-in for the window shell's start-up, until the shell itself is built:
// the same entry point, opening a demonstration window through Systeme.
// TO BE REPLACED: this folder goes once src/shell provides demarrage.h.
#pragma once

namespace tavlo {

// Runs the game on the installed window system; the process's exit code.
int lancejeu(int argc, char** argv);

}  // namespace tavlo
