#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// The application's container folders.
//
// Root: $VELTRO_HOME when set (one variable moves everything: documents,
// library, caches, preferences, private data, group containers); otherwise the
// XDG data folder ($XDG_DATA_HOME/myveltro, default ~/.local/share/myveltro),
// with caches under $XDG_CACHE_HOME/myveltro (default ~/.cache/myveltro).
//
// The folder functions create missing folders (mode 0700) on every call. A
// folder that cannot be created is still returned: the failure surfaces as an
// error of the first file operation inside it. Functions that take a name from
// a caller return std::nullopt for a name that is not a plain file name.
class AppContainer {
public:
    static std::filesystem::path root();
    static std::filesystem::path documentsDirectory();
    static std::filesystem::path libraryDirectory();
    static std::filesystem::path cachesDirectory();
    static std::filesystem::path preferencesDirectory();
    // Files only the application reads (the keychain stand-in, the vendor id).
    static std::filesystem::path privateDataDirectory();
    // The container shared by the applications of a group: root/Shared/AppGroup/<groupId>.
    static std::optional<std::filesystem::path> groupContainer(const std::string& groupId);

    // The application's bundled resources: $VELTRO_RESOURCES, else the folder
    // compiled into the build. Never created or written.
    static std::filesystem::path resourcesDirectory();
    // A regular file of that name directly in resourcesDirectory(); nullopt when
    // the name is not a plain file name or no such file exists.
    static std::optional<std::filesystem::path> resourcePath(const std::string& fileName);

    // A single path component: not empty, at most 255 bytes, no "/", "\\" or
    // NUL, and no "..". Names coming from outside pass through this before
    // they become part of a path.
    static bool isPlainFileName(std::string_view name);

    // Creates `dir` and its missing parents with mode 0700 (whatever the umask);
    // true when it exists as a folder afterwards. On failure `error`, when
    // given, receives the reason.
    static bool ensureDirectory(const std::filesystem::path& dir, std::error_code* error = nullptr);
};

} // namespace platform
