/*
 * Writes, reads and renames whole files with the system's own calls. A write fills a temporary
 * file in the target's directory, and the rename over the target comes last, so an error at an
 * earlier step leaves the old file untouched. One error code carries the first failure through the
 * steps and decides whether the later ones run. The only shared state is the flush call, an atomic
 * pointer that can be swapped while other threads write.
 */
#include "Platform/System/AtomicFile.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <iterator>

namespace fs = std::filesystem;

namespace platform {
namespace {

// Counts the bytes of one path component, not of a whole path. With Linux's 255, a name keeps at
// most its first 255 - 11 = 244 bytes before the suffix.
constexpr std::size_t kMaxName = NAME_MAX;
// mkostemp() requires the six X's at the very end and overwrites them in place.
constexpr std::string_view kTemporarySuffix = ".tmp-XXXXXX";

std::atomic<AtomicFile::SyncFunction> syncFunction{&::fsync};

// Call it straight after the failing call, since a later one may overwrite errno.
std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

// write() may take fewer bytes than asked, so the loop advances by what was taken. Empty input
// succeeds without a call.
bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool AtomicFile::write(const fs::path& file, std::string_view bytes, const AtomicWriteOptions& options,
                       std::error_code* error) {
    auto failed = [error](std::error_code cause) {
        if (error) {
            *error = cause;
        }
        return false;
    };
    const std::string name = file.filename().string();
    if (name.empty()) {
        return failed(std::make_error_code(std::errc::invalid_argument));
    }
    // The temporary name keeps as much of the target's name as a file name allows.
    std::string temporary = (file.parent_path() / (name.substr(0, kMaxName - kTemporarySuffix.size()))).string();
    temporary += kTemporarySuffix;
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return failed(lastError());
    }
    std::error_code ec;
    // fchmod() ignores the process's umask, unlike a mode given at creation. The chain stops at
    // the first failing step, so errno still belongs to it.
    if (::fchmod(fd, static_cast<mode_t>(options.mode) & 07777) != 0 || !writeAll(fd, bytes) ||
        (options.durable && syncFunction.load()(fd) != 0)) {
        ec = lastError();
    }
    // The descriptor is closed after a failure too, but an earlier error is kept as the cause.
    if (::close(fd) != 0 && !ec) {
        ec = lastError();
    }
    // Set after the last write, which would itself move the date on.
    if (!ec && options.modified) {
        fs::last_write_time(temporary, *options.modified, ec);
    }
    if (!ec && ::rename(temporary.c_str(), file.c_str()) != 0) {
        ec = lastError();
    }
    if (!ec) {
        return true;
    }
    ::unlink(temporary.c_str());
    return failed(ec);
}

AtomicFile::SyncFunction AtomicFile::setSyncFunction(SyncFunction sync) {
    // Null becomes fsync, so write() can call the stored pointer unchecked.
    return syncFunction.exchange(sync ? sync : &::fsync);
}

std::optional<std::string> AtomicFile::read(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    // Read by the system's calls, not a file stream: the first stream the
    // program opens sets up the C++ library's locales and their facets, whose
    // code the launch would otherwise map for this alone.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string bytes;
    struct stat info {};
    // The size is only a hint for the reservation; the loop below reads to the end even when it is
    // 0 or the file grows.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char block[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n > 0) {
            bytes.append(block, static_cast<std::size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return bytes;
}

std::optional<fs::path> AtomicFile::moveAside(const fs::path& file, const std::string& suffix) {
    // With the suffix ".old", "a" becomes "a.old", then "a.old-2", up to "a.old-100".
    for (int n = 1; n <= 100; ++n) {
        fs::path target = file;
        target += suffix;
        if (n > 1) {
            target += "-" + std::to_string(n);
        }
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        if (errno != EINVAL && errno != ENOSYS) {
            return std::nullopt;
        }
        // A file system without no-replace renames: a hard link claims the
        // new name (failing when it is taken), then the old name goes.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return target;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace platform
