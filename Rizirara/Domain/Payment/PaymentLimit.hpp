#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace rizirara {

// A payment limit of the remote configuration, in dollars (0 when the key is
// missing or not a number). It is read afresh on every use until the
// configuration has loaded, so a use before the download does not fix it at
// 0, and then kept. Safe to use from any thread.
class PaymentLimit {
public:
    explicit PaymentLimit(std::string_view key);

    double value();

private:
    const std::string key_;
    std::mutex mutex_;
    std::optional<double> kept_;
};

} // namespace rizirara
