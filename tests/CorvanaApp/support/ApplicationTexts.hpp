#pragma once

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "Platform/System/AppContainer.hpp"

namespace veltro::testing {

// The application's own string tables and spoken texts of each of `languages`
// ("en", "es") copied into a test's resources folder, so that a screen reads in
// either language as a person sees and hears it.
inline void copyTheApplicationsTexts(const std::filesystem::path& resources,
                                     std::initializer_list<const char*> languages) {
    unsetenv("VELTRO_RESOURCES");
    const auto bundled = platform::AppContainer::resourcesDirectory();
    setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    for (const char* language : languages) {
        for (const std::string table : {"Localizable_", "LocalizableAccessibility_"}) {
            const std::string file = table + language + ".json";
            std::filesystem::copy_file(bundled / file, resources / file, std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace veltro::testing
