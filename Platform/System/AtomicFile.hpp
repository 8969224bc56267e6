#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// How AtomicFile::write places new content.
struct AtomicWriteOptions {
    // The permissions of the new file.
    std::filesystem::perms mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    // Flush the bytes to the disk before the rename, so that the new content
    // survives a crash of the machine, not only one of the process. Without
    // it a power loss may leave the old content, the new one, or a short or
    // empty file: enough for what is only a copy (cached answers).
    bool durable = true;
    // The modification date the file gets before it replaces the target.
    std::optional<std::filesystem::file_time_type> modified;
};

// Whole-file reads and writes. write() replaces the file atomically: the bytes
// go to a temporary file beside it, <name>.tmp-XXXXXX (so removals by name
// prefix also take what a crash left behind), which is renamed over the
// target; a reader sees either the old or the whole new content, never a
// partial one.
class AtomicFile {
public:
    // False when the file could not be replaced (nothing is left behind then);
    // `error`, when given, receives the cause.
    static bool write(const std::filesystem::path& file, std::string_view bytes,
                      const AtomicWriteOptions& options = {}, std::error_code* error = nullptr);
    // nullopt when the file does not exist or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Renames `file` to the first free name of <file><suffix>, <file><suffix>-2,
    // <file><suffix>-3 ... (up to -100), never replacing another file; the new
    // path, or nullopt when the file could not be moved.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          const std::string& suffix);

    // The call that flushes a file to the disk (fsync by default). Tests put a
    // counting one in place; returns the one it replaces.
    using SyncFunction = int (*)(int fd);
    static SyncFunction setSyncFunction(SyncFunction sync);
};

} // namespace platform
