#pragma once

#include <optional>
#include <string>

namespace veltro {

// What the reservation confirmation is handed before the shopping session is
// emptied: the order type of the session's flow and the reserved item.
class QuorvelConfirmationInputs {
public:
    virtual ~QuorvelConfirmationInputs() = default;
    virtual void setFlow(std::optional<std::string> flow) = 0;
    virtual void setReservedItemID(std::optional<std::string> itemID) = 0;
};

} // namespace veltro
