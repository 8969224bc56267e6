#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The personal-information section's shape with all three members required:
// a name, a contact and an address that reads. The section itself is read
// through PersonalInfoEntity, whose contact and address may be missing; no
// screen or repository builds this record yet.
class SalesContactEntity : public veltro::BaseEntity {
public:
    static constexpr const char* NAME = "name";
    static constexpr const char* CONTACT = "contact";
    static constexpr const char* ADDRESS = "address";

    SalesContactEntity(SalesCustomerName name, SalesCustomerContact contact, std::shared_ptr<AddressEntity> address);

    // "name" and "contact" objects read as PersonalInfoEntity reads them, and
    // an "address" object that decodes; nothing when any of them is missing
    // or the address does not read.
    static std::shared_ptr<SalesContactEntity> fromDictionary(const nlohmann::json& dictionary);

    SalesCustomerName name;
    SalesCustomerContact contact;
    std::shared_ptr<AddressEntity> address;
};

} // namespace rizirara
