#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

// Keeps one running program per data folder: the program holds an advisory
// lock on a file of the folder for as long as it runs (the system lets go of
// it when the process ends, however it ends), and a later start on the same
// folder does not get it.
class DataFolderLock {
public:
    // Locks `file`, made owner-only when missing. Nothing when another
    // process (or another lock of this one) holds it, or the file cannot be
    // opened; `why` then says which.
    static std::shared_ptr<DataFolderLock> acquire(const std::filesystem::path& file, std::string* why = nullptr);

    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace platform
