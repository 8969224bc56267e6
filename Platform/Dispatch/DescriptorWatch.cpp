/*
 * Waits in ppoll() on the registered descriptors and on an eventfd that wake() writes to. wait()
 * copies descriptors and tokens under the mutex, polls without it, then locks again to match
 * results with the entries still registered. It returns the callbacks instead of calling them, so
 * runAll() can run them without the lock. A descriptor added during a wait is polled from the next
 * one on.
 */
#include "Platform/Dispatch/DescriptorWatch.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace platform {

DescriptorWatch::DescriptorWatch() : wakeFd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

DescriptorWatch::~DescriptorWatch() {
    if (wakeFd_ >= 0) ::close(wakeFd_);
}

std::uint64_t DescriptorWatch::add(int fd, Ready ready) {
    if (wakeFd_ < 0 || fd < 0 || !ready) return 0;
    std::lock_guard lock(mutex_);
    const std::uint64_t token = nextToken_++;
    entries_.push_back(Entry{token, fd, std::move(ready)});
    // Mirrors the size of entries_ so that any() can answer without the mutex; each change to the
    // list must update it.
    count_.store(entries_.size(), std::memory_order_release);
    return token;
}

void DescriptorWatch::remove(std::uint64_t token) {
    Ready removed;
    std::lock_guard lock(mutex_);
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
    if (found == entries_.end()) return;
    removed = std::move(found->ready);
    entries_.erase(found);
    count_.store(entries_.size(), std::memory_order_release);
    // `removed` is declared first so it is destroyed after the lock is released.
}

std::vector<DescriptorWatch::Ready> DescriptorWatch::wait(std::optional<std::chrono::nanoseconds> timeout) {
    auto& fds = fds_;
    auto& tokens = tokens_;
    fds.clear();
    tokens.clear();
    {
        std::lock_guard lock(mutex_);
        // The wake descriptor takes index 0, so fds[i] belongs to tokens[i - 1] below.
        fds.push_back(pollfd{wakeFd_, POLLIN, 0});
        for (const auto& entry : entries_) {
            fds.push_back(pollfd{entry.fd, POLLIN, 0});
            tokens.push_back(entry.token);
        }
    }
    timespec limit{};
    if (timeout) {
        // ppoll() rejects a negative time, so a passed deadline becomes zero. 1.5 seconds splits
        // into 1 and 500'000'000.
        const auto nanos = std::max<std::chrono::nanoseconds::rep>(0, timeout->count());
        limit.tv_sec = static_cast<time_t>(nanos / 1'000'000'000);
        limit.tv_nsec = static_cast<long>(nanos % 1'000'000'000);
    }
    std::vector<Ready> readies;
    if (::ppoll(fds.data(), fds.size(), timeout ? &limit : nullptr, nullptr) <= 0) return readies;
    if (fds[0].revents != 0) {
        // One read resets the eventfd's counter, so several wake() calls before it end only one
        // wait.
        std::uint64_t value = 0;
        [[maybe_unused]] auto read = ::read(wakeFd_, &value, sizeof value);
    }
    std::lock_guard lock(mutex_);
    for (std::size_t i = 1; i < fds.size(); ++i) {
        if ((fds[i].revents & (POLLIN | POLLERR | POLLHUP)) == 0) continue;
        // A descriptor removed during the wait is not reported.
        auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.token == tokens[i - 1]; });
        if (found != entries_.end()) readies.push_back(found->ready);
    }
    return readies;
}

void DescriptorWatch::runAll(const std::vector<Ready>& readies) {
    for (const auto& ready : readies) ready();
}

void DescriptorWatch::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

} // namespace platform
