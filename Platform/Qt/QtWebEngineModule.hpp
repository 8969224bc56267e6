#pragma once

#include <string>

namespace platform {

class QtWebPages;

// The web engine's module (the web views' pages and, with them, the engine's
// libraries), loaded on first use: a program that shows no web view never
// maps the engine. It is looked for beside the program, then where the build
// put it.
class QtWebEngineModule {
public:
    struct Loaded {
        QtWebPages* pages = nullptr;  // nullptr when the module could not be loaded
        std::string failure;          // why not
    };

    // Opens the module the first time and gives the same answer after.
    static const Loaded& pages();
    // Opens the module at `path` (kept open for the program's life).
    static Loaded open(const std::string& path);
};

} // namespace platform
