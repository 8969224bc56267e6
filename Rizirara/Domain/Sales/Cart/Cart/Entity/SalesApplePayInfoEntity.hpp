#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// An authorised wallet payment of an order.
class SalesApplePayInfoEntity : public veltro::BaseEntity {
public:
    SalesApplePayInfoEntity(std::string displayName, std::string network, std::string paymentType,
                            std::string paymentData, std::string transactionIdentifier);
    // Every member must be a text.
    explicit SalesApplePayInfoEntity(const veltro::Decoder& decoder);

    // The five members, always. They are written in the JSON writer's key
    // order (by name), as is the payment body that holds them; the gateway
    // reads an object's members by name, so their order carries nothing.
    virtual nlohmann::json postDictionary() const;
    virtual nlohmann::json encode() const;

    const std::string displayName;
    const std::string network;
    const std::string paymentType;
    const std::string paymentData;
    const std::string transactionIdentifier;

private:
    // The keys of the five members, in their order; key() gives each one's text.
    enum class CodingKeys { displayName, network, paymentType, paymentData, transactionIdentifier };
    static std::string key(CodingKeys codingKey);
};

} // namespace rizirara
