/*
 * Holds an exclusive flock() on an open descriptor that the returned object owns and closes in its
 * destructor, so the lock lasts until the last shared_ptr to it goes.
 */
#include "Platform/System/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::shared_ptr<DataFolderLock> DataFolderLock::acquire(const std::filesystem::path& file, std::string* why) {
    auto fail = [why](std::string reason) -> std::shared_ptr<DataFolderLock> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    // O_NOFOLLOW makes a symbolic link at this path fail to open instead of having its target
    // locked.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return fail("cannot open " + file.string() + ": " + std::strerror(errno));
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before close(), which may overwrite errno, as both messages below depend on it.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return fail("another instance runs on the data folder " + file.parent_path().string());
        }
        return fail("cannot lock " + file.string() + ": " + std::strerror(error));
    }
    return std::shared_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace platform
