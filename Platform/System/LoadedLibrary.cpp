/*
 * Wraps dlopen and dlsym; open() builds an object only around a non-null handle.
 */
#include "Platform/System/LoadedLibrary.hpp"

#include <dlfcn.h>

namespace platform {

std::optional<LoadedLibrary> LoadedLibrary::open(const char* soname, std::string& why) {
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        // dlerror() may return null, which must not be assigned to a std::string.
        const char* error = ::dlerror();
        why = error != nullptr ? error : std::string(soname) + " could not be loaded";
        return std::nullopt;
    }
    return LoadedLibrary(handle);
}

void* LoadedLibrary::symbol(const char* name) const { return ::dlsym(handle_, name); }

} // namespace platform
