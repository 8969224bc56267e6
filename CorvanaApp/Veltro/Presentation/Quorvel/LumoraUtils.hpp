#pragma once

#include <functional>

namespace veltro {

// Whether the device reservation programme is open to the signed-in account.
class LumoraUtils {
public:
    static LumoraUtils& shared();

    // The remote configuration's switch "quorvel_live".
    bool isQuorvelLive() const;
    // The remote configuration's switch "pre_order_live".
    bool isPreOrderLive() const;
    // True at once while pre-orders are live; otherwise false for an account
    // whose kind is excluded from the programme, else isQuorvelLive() (also
    // when the exclusions cannot be read). Without account data there is no
    // answer.
    void isLumoraLive(std::function<void(bool)> success) const;
};

} // namespace veltro
