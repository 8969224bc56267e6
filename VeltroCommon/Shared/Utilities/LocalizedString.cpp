#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {
namespace {

// A string table is read and parsed once, then kept for as long as its file
// stays the same: every screen asks for dozens of texts, and parsing the whole
// table for each of them cost more than drawing the screen. A table file that
// is replaced (another size or modification time) is read again; one that is
// gone or no longer parses gives keys back, as before.
struct LoadedTable {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type modified;
    std::shared_ptr<const nlohmann::json> strings;  // null when the text did not parse as an object
};

std::mutex tablesMutex;
std::map<std::string, LoadedTable>& loadedTables() {
    static std::map<std::string, LoadedTable> tables;
    return tables;
}

std::shared_ptr<const nlohmann::json> stringsOf(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return nullptr;
    }
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) {
        return nullptr;
    }
    std::lock_guard lock(tablesMutex);
    auto& tables = loadedTables();
    const auto known = tables.find(path.string());
    if (known != tables.end() && known->second.size == size && known->second.modified == modified) {
        return known->second.strings;
    }
    const auto bytes = platform::AtomicFile::read(path);
    if (!bytes) {
        return nullptr;
    }
    auto parsed = JSONParser::parse(*bytes);
    LoadedTable table{size, modified, nullptr};
    if (parsed && parsed->is_object()) {
        table.strings = std::make_shared<const nlohmann::json>(std::move(*parsed));
    }
    tables[path.string()] = table;
    return table.strings;
}

} // namespace

std::string getLocalizedString(const std::string& key, const std::string& table) {
    const bool spanish = VeltroCommonUtils::getDeviceLocale() == rawValue(PossibleLanguages::Spanish);
    const auto path = platform::AppContainer::resourcePath(table + (spanish ? "_es.json" : "_en.json"));
    if (!path) {
        return key;
    }
    const auto strings = stringsOf(*path);
    if (!strings) {
        return key;
    }
    const auto entry = strings->find(key);
    if (entry == strings->end() || !entry->is_string()) {
        return key;
    }
    return entry->get<std::string>();
}

} // namespace veltro
