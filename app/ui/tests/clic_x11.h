#pragma once
// A click of the left mouse button as the X server delivers it to the program: through its own
// connection, so that the program reads it from its event queue like a user's click, even while
// it is busy and keeps its input waiting. Needs an X display (the tests' virtual one).

// The point is in the window's own coordinates; false without a display.
bool ClicDelServidorX(unsigned long ventana, int x, int y);
