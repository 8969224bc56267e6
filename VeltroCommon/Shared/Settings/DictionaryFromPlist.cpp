/*
 * Loads property lists as dictionaries and turns property values into JSON. A resource name is
 * resolved to a path, then the path loader reads the bytes, parses them and checks the root, and a
 * failure at any step gives an empty result. The JSON conversion stands apart and recurses through
 * nested arrays and dictionaries.
 */
#include "VeltroCommon/Shared/Settings/DictionaryFromPlist.hpp"

#include <chrono>
#include <nlohmann/json.hpp>
#include <variant>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/PropertyList.hpp"

namespace veltro {

std::optional<platform::PropertyDictionary> dictionaryFromPlistFile(const std::filesystem::path& file) {
    auto bytes = platform::AtomicFile::read(file);
    if (!bytes) {
        return std::nullopt;
    }
    auto root = platform::PropertyList::parse(*bytes);
    if (!root || !root->isDictionary()) {
        return std::nullopt;
    }
    return *root->asDictionary();
}

std::optional<platform::PropertyDictionary> dictionaryFromPlist(const std::string& filename) {
    auto file = platform::AppContainer::resourcePath(filename);
    if (!file) {
        return std::nullopt;
    }
    return dictionaryFromPlistFile(*file);
}

nlohmann::json jsonFromProperty(const platform::PropertyValue& value) {
    // The branch is chosen at compile time from the type held, so the last else takes whatever the
    // branches above do not name and relies on the JSON library's own conversion.
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, platform::PropertyData>) {
                return nlohmann::json::binary(std::vector<std::uint8_t>(v.bytes.begin(), v.bytes.end()));
            } else if constexpr (std::is_same_v<T, platform::PropertyUID>) {
                return v.value;
            } else if constexpr (std::is_same_v<T, platform::TimePoint>) {
                // Counting in double keeps fractions, so 1500 ms after the epoch gives 1.5;
                // earlier times come out negative.
                return std::chrono::duration<double>(v.time_since_epoch()).count();
            } else if constexpr (std::is_same_v<T, platform::PropertyArray>) {
                auto array = nlohmann::json::array();
                for (const auto& item : v) {
                    array.push_back(jsonFromProperty(item));
                }
                return array;
            } else if constexpr (std::is_same_v<T, platform::PropertyDictionary>) {
                // Starting from an explicit object keeps an empty dictionary as {} instead of
                // null.
                auto object = nlohmann::json::object();
                for (const auto& [key, item] : v) {
                    object[key] = jsonFromProperty(item);
                }
                return object;
            } else {
                return v;
            }
        },
        value.storage());
}

} // namespace veltro
