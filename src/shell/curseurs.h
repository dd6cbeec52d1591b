// The pointer shapes shown through the window system: creecurseurs hands
// the pointer rule (drawing/pointeurs.h) a way to show its codes, which the
// main window does at start-up; liberecurseurs stops that and lets the window
// system release its cursors, which the window's destruction does.
#pragma once

namespace tavlo {

void creecurseurs();
void liberecurseurs();

}  // namespace tavlo
