#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A postal address of the checkout (billing, shipping, payment). Immutable:
// a changed address is a new record.
class AddressEntity : public veltro::BaseEntity {
public:
    AddressEntity(std::string address1, std::optional<std::string> address2, std::optional<std::string> urbanization,
                  std::string zip, std::string city, std::string state);
    explicit AddressEntity(const veltro::Decoder& decoder);

    // The address nested under `key` of a record read by hand: absent when the
    // member is missing, not an object or not an address.
    static std::shared_ptr<AddressEntity> nested(const nlohmann::json& record, const char* key);

    // The request-body form, in this order: "address1", "address2" and
    // "urbanization" (each only when not empty), "zip", "city", "state".
    virtual nlohmann::ordered_json postDictionary() const;
    virtual std::shared_ptr<AddressEntity> copy() const;
    // Two lines: address1 [" " address2] "\n" city ", " state " " zip.
    std::string description() const;
    bool isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const;

    const std::string address1;
    const std::optional<std::string> address2;
    const std::optional<std::string> urbanization;
    const std::string zip;
    const std::string city;
    const std::string state;
};

} // namespace rizirara
