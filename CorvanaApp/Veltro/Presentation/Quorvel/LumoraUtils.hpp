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
    bool isQuorvelLive() const;
    // The remote configuration's switch "pre_order_live".
    bool isPreOrderLive() const;
    void isLumoraLive(std::function<void(bool)> success) const;
    // The programme action of a line, or none.
    void getLumoraButton(const std::string& subscriberID, std::function<void(std::optional<std::string>)> success,
                         rizirara::FailureBlock failure, rizirara::ShowStatusBlock showStatusBlock) const;
    std::optional<std::string> getLumoraActionItemID(bool hasReservations) const;
};

} // namespace veltro
