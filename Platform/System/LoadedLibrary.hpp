#pragma once

#include <optional>
#include <string>

namespace platform {

// A shared library loaded while the program runs rather than with it, for
// one the program's start need not wait for: its functions are found by name.
// The library stays loaded for the rest of the run (its functions stay in use).
class LoadedLibrary {
public:
    // The library of that file name (a soname: "libcurl.so.4"), its symbols
    // bound at once and kept to itself; nothing, with `why`, when it cannot be loaded.
    static std::optional<LoadedLibrary> open(const char* soname, std::string& why);

    // The function of that name as `Function`, a pointer to its type; null
    // when the library has no such symbol.
    template <typename Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(symbol(name));
    }
    // The object of that name (a constant, a table) as an `Object`; null when
    // the library has no such symbol.
    template <typename Object>
    const Object* object(const char* name) const {
        return static_cast<const Object*>(symbol(name));
    }

private:
    explicit LoadedLibrary(void* handle) : handle_(handle) {}
    void* symbol(const char* name) const;

    void* handle_ = nullptr;
};

} // namespace platform
