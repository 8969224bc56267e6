#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace kzq {

// The consent window the framework collects in: from a start for one
// subscriber to the next stop (or a start for another subscriber). Work that
// began in one window must not store or send anything in a later one; it
// compares its ticket's epoch with the current one. Thread-safe.
class KZQSession {
public:
    struct Ticket {
        std::uint64_t epoch = 0;
        std::string subscriberId;
    };

    // A new window for the subscriber.
    Ticket begin(std::string subscriberId);
    // Ends the window; nothing is current afterwards.
    void end();
    std::optional<Ticket> current() const;
    bool isCurrent(std::uint64_t epoch) const;

private:
    mutable std::mutex mutex_;
    std::uint64_t epoch_ = 0;
    std::optional<std::string> subscriberId_;
};

} // namespace kzq
