#include "Platform/Text/StringTable.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/TextTable.hpp"

namespace platform {
namespace {

// A string table is read and parsed once, then kept: every screen asks for
// dozens of texts, and parsing the whole table for each of them cost more than
// drawing the screen. Its file is looked at again (one stat: its size and
// modification time) only once StringTable::kRecheckSeconds have passed: a long
// page asks for tens of thousands of texts, and a stat for each was a large
// part of its build. A table file that is replaced is read again then; one that
// is gone or no longer parses gives keys back from then on, and is looked for
// at each text until it is there again (a folder's table written after a text
// was asked for in it is read at once). What is kept of a table is its keys
// and texts (TextTable), not its file's bytes; a table whose texts are the same
// as one already read (the same table copied to another folder) shares them.
struct LoadedTable {
    off_t size = 0;
    timespec modified{};
    std::shared_ptr<const TextTable> strings;  // null when the file did not parse as an object
};

// Where a table was found for the resources folder and language asked under,
// and when its file was last checked.
struct KnownTable {
    std::string resources;  // the VELTRO_RESOURCES value it was asked under ("" when unset)
    std::string table;
    bool spanish = false;
    std::shared_ptr<const TextTable> strings;
    double checkedAt = 0;
    std::weak_ptr<Clock> checkedBy;  // the clock checkedAt was read from
};

std::mutex tablesMutex;
std::map<std::string, LoadedTable>& loadedTables() {
    static std::map<std::string, LoadedTable> tables;
    return tables;
}
std::vector<KnownTable>& knownTables() {
    static std::vector<KnownTable> known;
    return known;
}

// The table's texts as its file holds them now: one stat answers whether the
// table is there (a regular file) and whether it is the one read before.
// Called with tablesMutex held.
std::shared_ptr<const TextTable> stringsOf(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    const off_t size = info.st_size;
    const timespec modified = info.st_mtim;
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
    LoadedTable table{size, modified, TextTable::parse(*bytes)};
    bytes.reset();
    if (table.strings) {
        const auto same = std::find_if(tables.begin(), tables.end(), [&table](const auto& loaded) {
            return loaded.second.strings && *loaded.second.strings == *table.strings;
        });
        if (same != tables.end()) table.strings = same->second.strings;
    }
    tables[path.string()] = table;
    return table.strings;
}

// The texts of `table` in the language and resources folder asked under: the
// ones found before while their check is not due, else the file's.
std::shared_ptr<const TextTable> stringsFor(const std::string& table, bool spanish) {
    const char* variable = std::getenv("VELTRO_RESOURCES");
    const std::string_view resources = variable ? variable : "";
    const auto clock = Clock::current();
    const double now = clock->monotonicSeconds();
    std::lock_guard lock(tablesMutex);
    auto& known = knownTables();
    auto entry = std::find_if(known.begin(), known.end(), [&](const KnownTable& k) {
        return k.spanish == spanish && k.table == table && k.resources == resources;
    });
    // Another clock installed since, or one that went back, makes the check due
    // too; a table that was not there (or did not parse) is looked for each time.
    if (entry != known.end() && entry->strings && entry->checkedBy.lock() == clock && now >= entry->checkedAt &&
        now - entry->checkedAt < StringTable::kRecheckSeconds) {
        return entry->strings;
    }
    const std::string fileName = table + (spanish ? "_es.json" : "_en.json");
    auto strings = AppContainer::isPlainFileName(fileName) ? stringsOf(AppContainer::resourcesDirectory() / fileName)
                                                            : nullptr;
    if (entry == known.end()) {
        entry = known.insert(known.end(), KnownTable{std::string(resources), table, spanish, nullptr, 0, {}});
    }
    entry->strings = strings;
    entry->checkedAt = now;
    entry->checkedBy = clock;
    return strings;
}

} // namespace

bool StringTable::spanish() { return DeviceInfo::currentFirstLanguageStartsWith("es"); }

std::string StringTable::text(const std::string& key, const std::string& table) {
    const auto strings = stringsFor(table, spanish());
    if (!strings) {
        return key;
    }
    const auto found = strings->find(key);
    return found ? std::string(*found) : key;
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
