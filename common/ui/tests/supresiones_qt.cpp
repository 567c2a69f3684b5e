// Leak reports that come from inside Qt's offscreen platform plugin (its screen objects, which
// it never frees) are not the program's; the dialog tests link this list into the sanitizer.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n";
}
