// The web engine's own code frees some of its objects through a base of
// another size; the checkers leave that to the engine in the journeys' program
// (as in the web pages' test program). Leaks are left to the unit tests.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0:detect_leaks=0"; }
