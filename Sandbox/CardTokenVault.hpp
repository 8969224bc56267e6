#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace sandbox {

// The card tokenizer's memory: short-lived, single-use tokens, each standing
// for one card number and issued to one holder (who asked for it).
// Thread-safe; time comes from platform::Clock::current().
class CardTokenVault {
public:
    static constexpr double kLifetimeSeconds = 300;

    // 13 to 19 digits that pass the Luhn check.
    static bool isCardNumber(const std::string& text);

    // A new token for the card number.
    std::string issue(const std::string& cardNumber, const std::string& holder);
    // The card number of an unexpired, unspent token issued to the holder;
    // the token is spent either way once presented.
    std::optional<std::string> redeem(const std::string& token, const std::string& holder);
    void clear();

private:
    struct Entry {
        std::string cardNumber;
        std::string holder;
        platform::TimePoint expiry;
    };

    std::mutex mutex_;
    std::map<std::string, Entry> tokens_;
    unsigned long long issued_ = 0;
};

} // namespace sandbox
