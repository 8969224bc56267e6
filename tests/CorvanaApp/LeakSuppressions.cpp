// The showcase's window test draws text with Qt; the system's font
// configuration library keeps a cache it never frees, and the leak checker is
// told to leave it alone in this program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
