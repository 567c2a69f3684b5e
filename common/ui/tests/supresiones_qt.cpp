// Leak reports that come from inside the libraries under Qt, which keep their objects for the
// whole process (the offscreen platform plugin's screens, font configuration caches, the X and
// OpenGL drivers of a virtual display, the session bus), are not the program's; the Qt test
// binaries link this list into the sanitizer. The project's own leaks are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n"
           "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n"
           "leak:libxcb.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:swrast_dri.so\n";
}
