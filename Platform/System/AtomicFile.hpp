#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Whole-file reads and writes. write() replaces the file atomically: the bytes
// go to a temporary file in the same folder (created with `mode`), are flushed
// to disk and renamed over the target, so a reader sees either the old or the
// new content, never a partial one.
class AtomicFile {
public:
    static bool write(const std::filesystem::path& file, std::string_view bytes,
                      std::filesystem::perms mode = std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::owner_write);
    // nullopt when the file does not exist or cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& file);
    // Renames `file` to the first free name of <file><suffix>, <file><suffix>-2,
    // <file><suffix>-3 ... (up to -100), never replacing another file; the new
    // path, or nullopt when the file could not be moved.
    static std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file,
                                                          const std::string& suffix);
};

} // namespace platform
