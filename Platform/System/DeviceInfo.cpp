#include "Platform/System/DeviceInfo.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/Crypto.hpp"

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <mutex>
#include <string_view>
#include <system_error>
#include <sys/utsname.h>
#include <unistd.h>

// The application's facts come from the build; these are the defaults.
#ifndef VELTRO_APP_VERSION
#define VELTRO_APP_VERSION "1.0.0"
#endif
#ifndef VELTRO_BUILD_NUMBER
#define VELTRO_BUILD_NUMBER "1"
#endif
#ifndef VELTRO_DISPLAY_NAME
#define VELTRO_DISPLAY_NAME "MyVeltro"
#endif
#ifndef VELTRO_BUNDLE_IDENTIFIER
#define VELTRO_BUNDLE_IDENTIFIER "com.veltro.myveltro"
#endif

namespace platform {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// "es_MX.UTF-8@euro" -> "es_MX": the POSIX codeset and modifier are not part
// of a locale identifier. "C", "POSIX" and anything that is not letters,
// digits and "_" / "-" give "".
std::string localeFromPosix(std::string_view posix) {
    posix = posix.substr(0, posix.find_first_of(".@"));
    if (posix.empty() || posix == "C" || posix == "POSIX") {
        return {};
    }
    for (char c : posix) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') {
            return {};
        }
    }
    std::string id(posix);
    for (char& c : id) {
        if (c == '-') c = '_';
    }
    return id;
}

std::string languageTag(const std::string& localeId) {
    std::string tag = localeId;
    for (char& c : tag) {
        if (c == '_') c = '-';
    }
    return tag;
}

// The first of LC_ALL, LC_MESSAGES, LANG that is set, as the C library picks it.
std::string currentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string value = environment(name);
        if (!value.empty()) {
            return localeFromPosix(value);
        }
    }
    return {};
}

// LANGUAGE is a colon-separated list ("es_MX:es:en"), used in order; entries
// that are not locales are skipped, duplicates dropped.
std::vector<std::string> languagesFrom(const std::string& list) {
    std::vector<std::string> tags;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos) end = list.size();
        std::string id = localeFromPosix(std::string_view(list).substr(start, end - start));
        if (!id.empty()) {
            std::string tag = languageTag(id);
            bool seen = false;
            for (const auto& t : tags) seen = seen || t == tag;
            if (!seen) tags.push_back(std::move(tag));
        }
        start = end + 1;
    }
    return tags;
}

std::string unquote(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        out.push_back(value[i]);
    }
    return out;
}

std::map<std::string, std::string> osRelease() {
    std::map<std::string, std::string> fields;
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        const auto text = AtomicFile::read(path);
        if (!text) continue;
        std::string_view rest(*text);
        while (!rest.empty()) {
            const auto end = rest.find('\n');
            const std::string line(rest.substr(0, end));
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
            auto eq = line.find('=');
            if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
            fields[line.substr(0, eq)] = unquote(line.substr(eq + 1));
        }
        break;
    }
    return fields;
}

bool isUUIDText(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (hyphen ? c != '-' : !(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    return true;
}

std::filesystem::path vendorIdentifierFile() { return AppContainer::privateDataDirectory() / "vendor-id"; }

// Made once per container and kept; nullopt when it can be neither read nor
// stored. A new id is handed out only once it is on the disk.
std::optional<std::string> vendorIdentifierAt(const std::filesystem::path& file) {
    if (auto stored = AtomicFile::read(file)) {
        std::string id = stored->substr(0, stored->find_first_of("\r\n"));
        if (isUUIDText(id)) return id;
    }
    std::string id = makeUUID();
    if (!isUUIDText(id) || !AtomicFile::write(file, id)) {
        return std::nullopt;
    }
    return id;
}

// The vendor id being read (or made and written) on a worker since
// DeviceInfo::prepare(), for the file it belongs to.
struct PreparedVendorId {
    std::filesystem::path file;
    std::shared_future<std::optional<std::string>> id;
    bool taken = false;
};

std::mutex& preparedMutex() {
    static std::mutex m;
    return m;
}

std::optional<PreparedVendorId>& prepared() {
    static std::optional<PreparedVendorId> vendorId;
    return vendorId;
}

// The first reading of a prepared id takes the worker's answer; any reading
// waits for the worker first, so that two makers never race for the file.
std::optional<std::string> vendorIdentifier() {
    const auto file = vendorIdentifierFile();
    std::shared_future<std::optional<std::string>> pending;
    bool first = false;
    {
        std::lock_guard<std::mutex> lock(preparedMutex());
        if (auto& vendorId = prepared(); vendorId && vendorId->file == file) {
            pending = vendorId->id;
            first = !vendorId->taken;
            vendorId->taken = true;
        }
    }
    if (pending.valid()) {
        auto id = pending.get();
        if (first) return id;
    }
    return vendorIdentifierAt(file);
}

std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}

std::optional<DeviceInfo>& installed() {
    static std::optional<DeviceInfo> info;
    return info;
}

// Moved after every change of the installed value (the mutex held).
std::atomic<std::uint64_t>& changes() {
    static std::atomic<std::uint64_t> count{0};
    return count;
}

// system() but its vendor id, which a first run may still be writing.
DeviceInfo systemFacts() {
    DeviceInfo info;

    if (utsname u{}; ::uname(&u) == 0) {
        info.hardwareMachine = u.machine;
        info.systemName = u.sysname;
        info.systemVersion = u.release;
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) {
        info.deviceName = host;
    }
    // The host's operating system; the model stays "iPhone" so that the
    // application takes its phone paths.
    auto os = osRelease();
    if (auto it = os.find("NAME"); it != os.end() && !it->second.empty()) {
        info.systemName = it->second;
    } else if (auto pretty = os.find("PRETTY_NAME"); pretty != os.end() && !pretty->second.empty()) {
        info.systemName = pretty->second;
    }
    if (auto it = os.find("VERSION_ID"); it != os.end() && !it->second.empty()) {
        info.systemVersion = it->second;
    }

    if (std::string locale = currentLocale(); !locale.empty()) {
        info.localeIdentifier = locale;
    }
    auto languages = languagesFrom(environment("LANGUAGE"));
    info.preferredLanguages = languages.empty() ? std::vector<std::string>{languageTag(info.localeIdentifier)}
                                                : std::move(languages);
    info.keyboardLanguage = info.preferredLanguages.front();

    info.advertisingIdentifier.reset();
    info.advertisingTrackingEnabled = false;

    info.infoDictionary["CFBundleShortVersionString"] = VELTRO_APP_VERSION;
    info.infoDictionary["CFBundleVersion"] = VELTRO_BUILD_NUMBER;
    info.infoDictionary["CFBundleName"] = VELTRO_DISPLAY_NAME;
    info.infoDictionary["CFBundleDisplayName"] = VELTRO_DISPLAY_NAME;
    info.infoDictionary["CFBundleIdentifier"] = VELTRO_BUNDLE_IDENTIFIER;

    info.carrierName = "Veltro";
    info.radioAccessTechnology = "CTRadioAccessTechnologyLTE";
    return info;
}

// The facts of current() read before its vendor id was asked for.
std::optional<DeviceInfo>& installedFacts() {
    static std::optional<DeviceInfo> info;
    return info;
}

// Taken by whoever makes or reads the vendor id for current(): two first
// readings on two threads never make two ids.
std::mutex& vendorMutex() {
    static std::mutex m;
    return m;
}

// The installed value when there is one, else the facts without the vendor id (the mutex held).
const DeviceInfo& installedOrFacts() {
    if (auto& info = installed()) return *info;
    auto& facts = installedFacts();
    if (!facts) facts = systemFacts();
    return *facts;
}

} // namespace

DeviceInfo DeviceInfo::system() {
    DeviceInfo info = systemFacts();
    info.identifierForVendor = vendorIdentifier();
    return info;
}

void DeviceInfo::prepare() {
    {
        std::lock_guard<std::mutex> lock(currentMutex());
        if (installed()) return;
    }
    // The folders and the environment are read here; only the file's reading
    // and writing go to the worker.
    auto file = vendorIdentifierFile();
    std::lock_guard<std::mutex> lock(preparedMutex());
    if (prepared() && prepared()->file == file) return;
    try {
        auto id = std::async(std::launch::async, [file] { return vendorIdentifierAt(file); }).share();
        prepared() = PreparedVendorId{std::move(file), std::move(id)};
    } catch (const std::system_error&) {
        // No thread to be had: the first reading makes the id itself, as without this.
    }
}

DeviceInfo DeviceInfo::current() {
    {
        std::lock_guard<std::mutex> lock(currentMutex());
        if (const auto& info = installed()) return *info;
    }
    // The id is waited for outside the facts' lock: the other facts' readers
    // go on while a first run's new id is on its way to the disk.
    std::lock_guard<std::mutex> making(vendorMutex());
    {
        std::lock_guard<std::mutex> lock(currentMutex());
        if (const auto& info = installed()) return *info;
    }
    auto id = vendorIdentifier();
    std::lock_guard<std::mutex> lock(currentMutex());
    auto& info = installed();
    if (!info) {
        auto& facts = installedFacts();
        info = facts ? std::move(*facts) : systemFacts();
        facts.reset();
        info->identifierForVendor = std::move(id);
    }
    return *info;
}

DeviceInfo DeviceInfo::currentFacts() {
    std::lock_guard<std::mutex> lock(currentMutex());
    return installedOrFacts();
}

std::vector<std::string> DeviceInfo::currentPreferredLanguages() {
    std::lock_guard<std::mutex> lock(currentMutex());
    return installedOrFacts().preferredLanguages;
}

bool DeviceInfo::currentFirstLanguageStartsWith(std::string_view prefix) {
    std::lock_guard<std::mutex> lock(currentMutex());
    const auto& languages = installedOrFacts().preferredLanguages;
    return !languages.empty() && languages.front().starts_with(prefix);
}

std::string DeviceInfo::currentLocaleIdentifier() {
    std::lock_guard<std::mutex> lock(currentMutex());
    return installedOrFacts().localeIdentifier;
}

std::uint64_t DeviceInfo::currentChanges() { return changes().load(std::memory_order_acquire); }

void DeviceInfo::setCurrent(DeviceInfo info) {
    std::lock_guard<std::mutex> lock(currentMutex());
    installedFacts().reset();
    installed() = std::move(info);
    changes().fetch_add(1, std::memory_order_release);
}

void DeviceInfo::reset() {
    std::lock_guard<std::mutex> lock(currentMutex());
    installedFacts().reset();
    installed().reset();
    changes().fetch_add(1, std::memory_order_release);
}

} // namespace platform
