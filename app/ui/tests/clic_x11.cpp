/*
 * Over a connection of its own, fills one button event and sends it twice to the given window,
 * first as press and then as release, and closes the connection on leaving.
 */
#include "app/ui/tests/clic_x11.h"

#include <X11/Xlib.h>

bool ClicDelServidorX(unsigned long ventana, int x, int y) {
    Display* pantalla = XOpenDisplay(nullptr);
    if (pantalla == nullptr) {
        return false;
    }
    XEvent evento{};
    XButtonEvent& boton = evento.xbutton;
    boton.display = pantalla;
    boton.window = ventana;
    boton.root = DefaultRootWindow(pantalla);
    boton.x = x;
    boton.y = y;
    boton.button = Button1;
    boton.same_screen = True;
    int raizX = 0;
    int raizY = 0;
    Window hijo = 0;
    // The event carries the point twice, relative to the window and to the root window; the server
    // derives the second from where the window stands.
    XTranslateCoordinates(pantalla, ventana, boton.root, x, y, &raizX, &raizY, &hijo);
    boton.x_root = raizX;
    boton.y_root = raizY;
    // An empty mask sends the event to the client that made the window: the program.
    boton.type = ButtonPress;
    boton.state = 0;
    XSendEvent(pantalla, ventana, False, 0, &evento);
    boton.type = ButtonRelease;
    // The state tells which buttons were down just before the event: none at the press, button 1
    // at the release.
    boton.state = Button1Mask;
    XSendEvent(pantalla, ventana, False, 0, &evento);
    XSync(pantalla, False);
    XCloseDisplay(pantalla);
    return true;
}
