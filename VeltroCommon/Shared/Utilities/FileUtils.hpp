#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "VeltroCommon/Shared/Constants/FileNames.hpp"

namespace veltro {

// Kinds of the application's standard folders.
enum class SearchPathDirectory {
    cachesDirectory,
    documentDirectory,
    libraryDirectory,
};

// The one folder of downloaded documents and cached answers: "FileCache" in
// the application-group container of the defaults group, else a folder named
// after the bundle identifier in the standard folder of the kind.
class FileUtils {
public:
    // Writes the bytes atomically to <keyPrefix><filename>, replacing an
    // existing file; nothing when there is no folder, the write fails, or the
    // prefix holds a path separator, NUL or "..".
    static std::optional<std::filesystem::path> saveFile(
        const std::string& data, FileNames filename,
        const std::optional<std::string>& keyPrefix = std::nullopt,
        SearchPathDirectory dir = SearchPathDirectory::cachesDirectory);
    // A file that cannot be removed is reported in the debug log, its key
    // prefix masked.
    static void deleteFile(FileNames filename, const std::optional<std::string>& keyPrefix = std::nullopt,
                           SearchPathDirectory dir = SearchPathDirectory::cachesDirectory);
    // Removes every entry of the folder whose name ends with the suffix. No
    // caller uses it yet: the documents are replaced one by one (deleteFile).
    static void deleteFiles(const std::string& withSuffix, SearchPathDirectory dir);
    static std::optional<std::string> getDirectoryPath(SearchPathDirectory dir = SearchPathDirectory::cachesDirectory);
    // Creates the folder and its missing parents, owner-only (0700) rather
    // than with the umask's modes: it holds the person's bills, agreements and
    // cached account answers, which no other user of the machine may read.
    static void createDirectory(const std::filesystem::path& folder);

    // "file://" followed by the percent-encoded absolute path.
    static std::string fileURLString(const std::filesystem::path& path);

private:
    static std::optional<std::filesystem::path> getFilePath(const std::string& filename, SearchPathDirectory dir);
    static std::optional<std::string> sharedPath();
};

} // namespace veltro
