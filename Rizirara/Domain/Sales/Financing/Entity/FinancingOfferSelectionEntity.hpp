#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The chosen financing offer of the cart in the gateway's envelope
// {"hcOfferUserSelection": {"hcOfferId": ...}}: sent to record the choice and
// read back with it.
class FinancingOfferSelectionEntity : public veltro::BaseEntity {
public:
    struct UserSelection {
        explicit UserSelection(std::optional<std::string> offerID) : offerID(std::move(offerID)) {}
        explicit UserSelection(const veltro::Decoder& decoder);

        // Without an id the object is written empty.
        nlohmann::json encode() const;

        std::optional<std::string> offerID;
    };

    explicit FinancingOfferSelectionEntity(const veltro::Decoder& decoder);
    explicit FinancingOfferSelectionEntity(std::string offerID);

    virtual nlohmann::json encode() const;

    const UserSelection financingOfferSelection;
};

} // namespace rizirara
