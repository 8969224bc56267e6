#include "Sandbox/CardTokenVault.hpp"

#include <cctype>
#include <chrono>

#include "Platform/System/Crypto.hpp"

namespace sandbox {

bool CardTokenVault::isCardNumber(const std::string& text) {
    if (text.size() < 13 || text.size() > 19) {
        return false;
    }
    int sum = 0;
    bool doubled = false;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (!std::isdigit(static_cast<unsigned char>(*it))) {
            return false;
        }
        int digit = *it - '0';
        if (doubled) {
            digit *= 2;
            if (digit > 9) digit -= 9;
        }
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

std::string CardTokenVault::issue(const std::string& cardNumber, const std::string& holder) {
    const auto expiry = platform::Clock::current()->now() +
                        std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::duration<double>(kLifetimeSeconds));
    std::lock_guard lock(mutex_);
    std::string token = "ephtok-" + std::to_string(++issued_) + "-" + platform::makeUUID();
    tokens_[token] = Entry{cardNumber, holder, expiry};
    return token;
}

std::optional<std::string> CardTokenVault::redeem(const std::string& token, const std::string& holder) {
    std::lock_guard lock(mutex_);
    auto found = tokens_.find(token);
    if (found == tokens_.end()) {
        return std::nullopt;
    }
    Entry entry = found->second;
    tokens_.erase(found);
    if (entry.holder != holder || platform::Clock::current()->now() > entry.expiry) {
        return std::nullopt;
    }
    return entry.cardNumber;
}

void CardTokenVault::clear() {
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

} // namespace sandbox
