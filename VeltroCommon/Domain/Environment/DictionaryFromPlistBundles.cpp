#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"

namespace veltro {

std::optional<platform::PropertyDictionary> dictionaryFromPlist(const std::string& filename,
                                                                const std::vector<std::filesystem::path>& bundles) {
    // The name becomes part of a path: only a single plain component is looked up.
    if (!platform::AppContainer::isPlainFileName(filename)) {
        return std::nullopt;
    }
    for (const auto& bundle : bundles) {
        std::error_code ec;
        const auto file = bundle / filename;
        if (!std::filesystem::is_regular_file(file, ec)) {
            continue;
        }
        if (auto root = dictionaryFromPlistFile(file)) {
            return root;
        }
    }
    return std::nullopt;
}

} // namespace veltro
