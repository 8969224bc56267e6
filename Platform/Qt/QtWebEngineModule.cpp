#include "Platform/Qt/QtWebEngineModule.hpp"

#include "Platform/Qt/Adapters/QtWebPages.hpp"
#include "Platform/System/SystemLog.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <vector>

#ifndef VELTRO_WEB_ENGINE_MODULE
#define VELTRO_WEB_ENGINE_MODULE "libPlatformQtWebEngine.so"
#endif

namespace platform {

namespace {

constexpr const char* kModuleName = "libPlatformQtWebEngine.so";

std::vector<std::string> candidates() {
    std::vector<std::string> paths;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.push_back((program.parent_path() / kModuleName).string());
    paths.emplace_back(VELTRO_WEB_ENGINE_MODULE);
    return paths;
}

} // namespace

QtWebEngineModule::Loaded QtWebEngineModule::open(const std::string& path) {
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* why = ::dlerror();
        return {nullptr, why != nullptr ? why : "the web engine's module could not be opened"};
    }
    using Entry = QtWebPages* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(handle, "veltroWebPages"));
    if (entry == nullptr) {
        ::dlclose(handle);
        return {nullptr, path + " is not the web engine's module"};
    }
    return {entry(), {}};
}

const QtWebEngineModule::Loaded& QtWebEngineModule::pages() {
    static const Loaded loaded = [] {
        Loaded found;
        std::string failures;
        for (const auto& path : candidates()) {
            std::error_code error;
            if (!std::filesystem::exists(path, error)) continue;
            found = open(path);
            if (found.pages != nullptr) return found;
            failures += (failures.empty() ? "" : "; ") + found.failure;
        }
        found.failure = failures.empty() ? std::string("no ") + kModuleName + " beside the program" : failures;
        SystemLog::write("The web pages cannot be shown: " + found.failure);
        return found;
    }();
    return loaded;
}

} // namespace platform
