/*
 * Saves and deletes cached documents in one folder and builds the paths and masked log texts for
 * them. Saving and deleting a single document first check the joined name, then ask for the
 * folder, and only then touch the disk. The folder is looked up anew on each call, so a change in
 * the defaults group's availability changes where files are sought. Failures are not thrown from
 * the error-code calls but end in an empty result, a debug message or both.
 */
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"

#include <system_error>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace fs = std::filesystem;

namespace veltro {

namespace {

constexpr const char* kSharedFolderName = "FileCache";

fs::path standardDirectory(SearchPathDirectory dir) {
    switch (dir) {
    case SearchPathDirectory::cachesDirectory:
        return platform::AppContainer::cachesDirectory();
    case SearchPathDirectory::documentDirectory:
        return platform::AppContainer::documentsDirectory();
    case SearchPathDirectory::libraryDirectory:
        return platform::AppContainer::libraryDirectory();
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return platform::AppContainer::cachesDirectory();
}

// <keyPrefix><raw value>, or nothing (with a debug message) when the prefix
// could lead out of the folder: a separator, NUL or "..".
std::optional<std::string> documentName(FileNames filename, const std::optional<std::string>& keyPrefix) {
    // The check covers the joined name because that is what gets appended to the folder. A missing
    // prefix counts as empty and leaves the raw value alone.
    std::string name = keyPrefix.value_or("") + std::string(rawValue(filename));
    if (!platform::AppContainer::isPlainFileName(name)) {
        showDebugMessage("Rejected document name prefix");
        return std::nullopt;
    }
    return name;
}

} // namespace

std::optional<fs::path> FileUtils::saveFile(const std::string& data, FileNames filename,
                                            const std::optional<std::string>& keyPrefix, SearchPathDirectory dir) {
    auto name = documentName(filename, keyPrefix);
    if (!name) {
        return std::nullopt;
    }
    auto file = getFilePath(*name, dir);
    if (!file || !platform::AtomicFile::write(*file, data)) {
        return std::nullopt;
    }
    return file;
}

void FileUtils::deleteFile(FileNames filename, const std::optional<std::string>& keyPrefix, SearchPathDirectory dir) {
    auto name = documentName(filename, keyPrefix);
    if (!name) {
        return;
    }
    auto file = getFilePath(*name, dir);
    if (!file) {
        return;
    }
    std::error_code ec;
    // remove returns false without an error code when the file does not exist, so deleting an
    // absent document is logged too.
    if (!fs::remove(*file, ec) || ec) {
        // The key names whose document it is (a loan or account number): the log shows it masked.
        const std::string key = keyPrefix.value_or("");
        // The name starts with the key, so cutting key.size() characters leaves the file part: key
        // "555" and name "555bill" give the mask followed by "bill". Without a key the full path
        // is shown.
        const std::string shown = key.empty() ? fileURLString(*file)
                                              : fileURLString(file->parent_path()) + "/" +
                                                    std::string(SensitiveFields::mask) + name->substr(key.size());
        showDebugMessage("Error Deleting file " + shown);
    }
}

void FileUtils::deleteFiles(const std::string& withSuffix, SearchPathDirectory dir) {
    // Every name ends with the empty suffix, so going on would clear the whole folder.
    if (withSuffix.empty()) {
        return;
    }
    auto folder = getDirectoryPath(dir);
    if (!folder) {
        return;
    }
    // Names are gathered before anything is removed, because deleting entries during the walk
    // leaves it unspecified whether the iterator still reports them.
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    if (ec) {
        showDebugMessage("Error Deleting Files with Suffix");
        return;
    }
    for (const auto& name : names) {
        // The length test must come first, as the unsigned subtraction would wrap for a name
        // shorter than the suffix. For "a.pdf" and ".pdf" the comparison starts at 5 - 4 = 1.
        if (name.size() < withSuffix.size() ||
            name.compare(name.size() - withSuffix.size(), withSuffix.size(), withSuffix) != 0) {
            continue;
        }
        // A matching directory goes with all its contents. The first failure ends the loop, and
        // entries removed before it stay removed.
        fs::remove_all(fs::path(*folder + "/" + name), ec);
        if (ec) {
            showDebugMessage("Error Deleting Files with Suffix");
            return;
        }
    }
}

// While the shared folder is available, dir has no effect and every kind leads to the same place.
// Asking for the path also creates that folder, through sharedPath(); the fallback path is only
// composed here.
std::optional<std::string> FileUtils::getDirectoryPath(SearchPathDirectory dir) {
    if (auto shared = sharedPath()) {
        return shared;
    }
    std::string path = standardDirectory(dir).string();
    const auto& info = platform::DeviceInfo::currentFacts().infoDictionary;
    auto bundle = info.find("CFBundleIdentifier");
    if (bundle != info.end() && !bundle->second.empty()) {
        path += "/" + bundle->second;
    }
    return path;
}

void FileUtils::createDirectory(const fs::path& folder) {
    std::error_code ec;
    // A failure is only logged, so sharedPath() still returns the folder and the caller meets the
    // problem at its own file operation.
    if (!platform::AppContainer::ensureDirectory(folder, &ec)) {
        showDebugMessage("Failed creating shared container folder: " + ec.message());
    }
}

std::string FileUtils::fileURLString(const fs::path& path) {
    // Slashes stay as they are so the path keeps its structure, while a space becomes %20.
    return "file://" + platform::PercentEncoding::encode(fs::absolute(path).string(), [](unsigned char c) {
               return c == '/' || platform::PercentEncoding::isUnreserved(c);
           });
}

std::optional<fs::path> FileUtils::getFilePath(const std::string& filename, SearchPathDirectory dir) {
    auto folder = getDirectoryPath(dir);
    if (!folder) {
        return std::nullopt;
    }
    return fs::path(*folder) / filename;
}

std::optional<std::string> FileUtils::sharedPath() {
    auto group = VeltroCommon::shared()->defaultsGroup();
    auto container = group ? platform::AppContainer::groupContainer(*group) : std::nullopt;
    if (!container) {
        showDebugMessage("Shared path unavailable.");
        return std::nullopt;
    }
    fs::path folder = *container / kSharedFolderName;
    createDirectory(folder);
    return folder.string();
}

} // namespace veltro
