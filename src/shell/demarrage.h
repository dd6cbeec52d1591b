// The game's start: the program-wide state put in order, the settings read,
// the first grid loaded, the main window made with its panel, then the
// message loop until the window is destroyed.
//
//   installesysteme(&gtk);
//   return lancejeu(argc, argv);
//
// The main window shows through an empty outline until its first paint gives
// it the grid's shape; before the first grid is loaded only the title window
// is on screen.
#pragma once

namespace tavlo {

// Runs the whole game on the installed window system; the exit code.
int lancejeu(int argc, char** argv);

// The start alone, up to the message loop. renomme: make sure the program
// file carries its required name (tests leave it off). False when the game
// cannot start (its windows cannot be made), or when the game already runs
// in the current directory (its window is brought to the front, or a box
// says which process it is when it cannot be; the settings file is not
// read); the code to end with is then 0. A lock file that is not the
// game's own is told in a box, and the game runs.
bool demarre(int argc, char** argv, bool renomme);

// Every program-wide object of the game back to its first state, as at the
// start of the process, so that one process (a test program) can start the
// game again. The window system is not touched.
void remetjeu();

}  // namespace tavlo
