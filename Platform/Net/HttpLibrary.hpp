#pragma once

// The HTTP server and client library of the loopback servers (the Sandbox and
// the tests' own), without the macros its system headers leave behind:
// <resolv.h> defines DELETE, which would rename the DELETE request method in
// every file compiled after this one.
#include <httplib.h>

#undef DELETE
