// The web engine's own code frees some of its objects through a base of
// another size and leaves some of its objects to the end of the process; the
// checkers leave that to the engine in this program only (the renderer's other
// tests keep every check). The system's font configuration library keeps a
// cache it never frees.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
