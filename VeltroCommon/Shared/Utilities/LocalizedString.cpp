#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <sys/stat.h>

#include <ctime>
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
    off_t size = 0;
    timespec modified{};
    std::shared_ptr<const nlohmann::json> strings;  // null when the text did not parse as an object
};

std::mutex tablesMutex;
std::map<std::string, LoadedTable>& loadedTables() {
    static std::map<std::string, LoadedTable> tables;
    return tables;
}

// One stat answers whether the table is there (a regular file) and whether
// it is the one read before: every text asked for checks it.
std::shared_ptr<const nlohmann::json> stringsOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    const off_t size = info.st_size;
    const timespec modified = info.st_mtim;
    std::lock_guard lock(tablesMutex);
    auto& tables = loadedTables();
    const auto known = tables.find(path.string());
    if (known != tables.end() && known->second.size == size && known->second.modified.tv_sec == modified.tv_sec &&
        known->second.modified.tv_nsec == modified.tv_nsec) {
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
    const std::string fileName = table + (spanish ? "_es.json" : "_en.json");
    if (!platform::AppContainer::isPlainFileName(fileName)) {
        return key;
    }
    const auto strings = stringsOf(platform::AppContainer::resourcesDirectory() / fileName);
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
