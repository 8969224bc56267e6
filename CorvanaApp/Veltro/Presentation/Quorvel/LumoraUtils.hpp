#pragma once

#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <optional>
#include <string>

namespace veltro {

// Whether the device reservation programme is open to the signed-in account.
class LumoraUtils {
public:
    static LumoraUtils& shared();

    // The remote configuration's switch "quorvel_live".
    virtual bool isQuorvelLive() const;
    // The remote configuration's switch "pre_order_live".
    virtual bool isPreOrderLive() const;
    // True at once while pre-orders are live; otherwise false for an account
    // whose kind is excluded from the programme, else isQuorvelLive() (also
    // when the exclusions cannot be read). Without account data: false, so a
    // caller waiting for the answer never waits for ever.
    virtual void isLumoraLive(std::function<void(bool)> success) const;
    // The programme's action for a line: none while the programme does not
    // apply, else getLumoraActionItemID() of whether the line holds a
    // reservation. A failed reservations load goes to `failure` only.
    virtual void getLumoraButton(const std::string& subscriberID,
                                 std::function<void(std::optional<std::string>)> success,
                                 rizirara::FailureBlock failure, rizirara::ShowStatusBlock showStatusBlock) const;
    // Manage the reservation, reserve, complete the pre-order, or none.
    virtual std::optional<std::string> getLumoraActionItemID(bool hasReservations) const;

    virtual ~LumoraUtils() = default;
};

} // namespace veltro
