#include "Platform/Text/StringTable.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include <nlohmann/json.hpp>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/Text/Locale.hpp"

namespace platform {
namespace {

// A table is an object of texts: anything nested deeper is refused while it is read.
constexpr int kMaximumTableDepth = 8;

// A string table is read and parsed once, then kept for as long as its file
// stays the same: every screen asks for dozens of texts, and parsing the whole
// table for each of them cost more than drawing the screen. A table file that
// is replaced (another size or modification time) is read again; one that is
// gone or no longer parses gives keys back, as before. A table whose text is
// the same as one already read (the same table copied to another folder)
// shares that table's parse.
struct LoadedTable {
    off_t size = 0;
    timespec modified{};
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const nlohmann::json> strings;  // null when the text did not parse as an object
};

std::mutex tablesMutex;
std::map<std::string, LoadedTable>& loadedTables() {
    static std::map<std::string, LoadedTable> tables;
    return tables;
}

std::shared_ptr<const nlohmann::json> parsedTable(const std::string& bytes) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t bounded = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                  nlohmann::json&) {
        if (depth > kMaximumTableDepth) tooDeep = true;
        return !tooDeep;
    };
    auto parsed = nlohmann::json::parse(bytes, bounded, false);
    if (tooDeep || parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return std::make_shared<const nlohmann::json>(std::move(parsed));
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
    auto bytes = AtomicFile::read(path);
    if (!bytes) {
        return nullptr;
    }
    LoadedTable table{size, modified, std::make_shared<const std::string>(std::move(*bytes)), nullptr};
    const auto same = std::find_if(tables.begin(), tables.end(), [&table](const auto& loaded) {
        return loaded.second.text && *loaded.second.text == *table.text;
    });
    if (same != tables.end()) {
        table.text = same->second.text;
        table.strings = same->second.strings;
    } else {
        table.strings = parsedTable(*table.text);
    }
    tables[path.string()] = table;
    return table.strings;
}

} // namespace

bool StringTable::spanish() {
    const auto languages = Locale::preferredLanguages();
    return !languages.empty() && languages.front().starts_with("es");
}

std::string StringTable::text(const std::string& key, const std::string& table) {
    const std::string fileName = table + (spanish() ? "_es.json" : "_en.json");
    if (!AppContainer::isPlainFileName(fileName)) {
        return key;
    }
    const auto strings = stringsOf(AppContainer::resourcesDirectory() / fileName);
    if (!strings) {
        return key;
    }
    const auto entry = strings->find(key);
    if (entry == strings->end() || !entry->is_string()) {
        return key;
    }
    return entry->get<std::string>();
}

std::string StringTable::format(const std::string& key, const std::vector<std::string>& values, const std::string& table) {
    const std::string pattern = text(key, table);
    std::string out;
    std::size_t next = 0;
    std::size_t from = 0;
    for (auto at = pattern.find("%@"); at != std::string::npos && next < values.size(); at = pattern.find("%@", from)) {
        out += pattern.substr(from, at - from);
        out += values[next++];
        from = at + 2;
    }
    return out + pattern.substr(from);
}

} // namespace platform
