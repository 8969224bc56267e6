/*
 * Works out the application's folders from environment variables and creates them on request.
 * Every folder function builds on root() or an XDG base folder and passes its result through
 * ensured(), while the resource functions only look. Nothing is cached, so a changed variable
 * takes effect at the next call.
 */
#include "Platform/System/AppContainer.hpp"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef VELTRO_RESOURCES_DIR
#define VELTRO_RESOURCES_DIR "Resources"
#endif

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* kAppFolder = "myveltro";

// A variable set to an empty string counts as unset.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

// Relative paths become absolute against the working folder at the time of the call.
fs::path absolute(const fs::path& p) {
    // The error_code overload avoids a throw; on failure the path comes back as given. Normalising
    // works on the text alone: "/a/x/../b" becomes "/a/b" without looking at links.
    std::error_code ec;
    fs::path result = fs::absolute(p, ec);
    return ec ? p : result.lexically_normal();
}

// Tries HOME, then the user database, then a per-user folder under the temporary one, such as
// "veltro-1000" for user id 1000. A relative HOME is passed over.
fs::path homeDirectory() {
    if (auto home = environment("HOME"); home && fs::path(*home).is_absolute()) {
        return *home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr && *pw->pw_dir != '\0') {
        return pw->pw_dir;
    }
    return fs::temp_directory_path() / ("veltro-" + std::to_string(getuid()));
}

// XDG base folders: the variable when it holds an absolute path, else the default under home.
fs::path xdgDirectory(const char* variable, const fs::path& fallbackUnderHome) {
    if (auto value = environment(variable); value && fs::path(*value).is_absolute()) {
        return fs::path(*value);
    }
    return homeDirectory() / fallbackUnderHome;
}

// Unlike the XDG variables, a relative value is accepted here and made absolute.
std::optional<fs::path> containerHome() {
    if (auto home = environment("VELTRO_HOME")) {
        return absolute(*home);
    }
    return std::nullopt;
}

fs::path ensured(const fs::path& dir) {
    AppContainer::ensureDirectory(dir);
    return dir;
}

} // namespace

bool AppContainer::ensureDirectory(const fs::path& dir, std::error_code* error) {
    // Returns false so that it can end an || expression as well as a return.
    auto fail = [&](int code) {
        if (error != nullptr) {
            *error = std::error_code(code, std::generic_category());
        }
        return false;
    };
    if (dir.empty()) {
        return fail(ENOENT);
    }
    struct stat st {};
    // stat follows links, so a link to a folder counts as a folder.
    if (::stat(dir.c_str(), &st) == 0) {
        return S_ISDIR(st.st_mode) || fail(ENOTDIR);
    }
    // Create each missing component owner-only; folders that already exist
    // keep their mode. mkdir applies the umask, which may only take bits away,
    // so 0700 stays owner-only under any umask.
    fs::path current;
    // "/a/b" is walked as "/", "/a", "/a/b". EEXIST is passed over because parents usually exist
    // and another process may create one meanwhile. It also hides a plain file in the last place,
    // which the stat after the loop turns into ENOTDIR.
    for (const auto& part : dir) {
        current /= part;
        if (::mkdir(current.c_str(), 0700) != 0 && errno != EEXIST) {
            return fail(errno);
        }
    }
    if (::stat(dir.c_str(), &st) != 0) {
        return fail(errno);
    }
    return S_ISDIR(st.st_mode) || fail(ENOTDIR);
}

fs::path AppContainer::root() {
    if (auto home = containerHome()) {
        return ensured(*home);
    }
    return ensured(xdgDirectory("XDG_DATA_HOME", fs::path(".local") / "share") / kAppFolder);
}

fs::path AppContainer::documentsDirectory() {
    return ensured(root() / "Documents");
}

fs::path AppContainer::libraryDirectory() {
    return ensured(root() / "Library");
}

fs::path AppContainer::cachesDirectory() {
    // With VELTRO_HOME set, caches stay inside that one tree.
    if (containerHome()) {
        return ensured(libraryDirectory() / "Caches");
    }
    return ensured(xdgDirectory("XDG_CACHE_HOME", ".cache") / kAppFolder);
}

fs::path AppContainer::preferencesDirectory() {
    return ensured(libraryDirectory() / "Preferences");
}

fs::path AppContainer::privateDataDirectory() {
    return ensured(libraryDirectory() / "PrivateData");
}

std::optional<fs::path> AppContainer::groupContainer(const std::string& groupId) {
    // Checked before joining, so an id such as "../x" cannot lead out of the group folder.
    if (!isPlainFileName(groupId)) {
        return std::nullopt;
    }
    return ensured(root() / "Shared" / "AppGroup" / groupId);
}

fs::path AppContainer::resourcesDirectory() {
    if (auto dir = environment("VELTRO_RESOURCES")) {
        return absolute(*dir);
    }
    return absolute(VELTRO_RESOURCES_DIR);
}

std::optional<fs::path> AppContainer::resourcePath(const std::string& fileName) {
    if (!isPlainFileName(fileName)) {
        return std::nullopt;
    }
    fs::path candidate = resourcesDirectory() / fileName;
    std::error_code ec;
    // A missing file or a folder gives false here, without an exception.
    if (!fs::is_regular_file(candidate, ec)) {
        return std::nullopt;
    }
    return candidate;
}

bool AppContainer::isPlainFileName(std::string_view name) {
    if (name.empty() || name.size() > 255) {
        return false;
    }
    // The explicit length 3 keeps the NUL in the set; as a plain C string it would end before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return false;
    }
    // Two dots in a row are refused anywhere, so "a..b" fails too, while "a.b" and ".a" pass.
    return name != "." && name.find("..") == std::string_view::npos;
}

} // namespace platform
