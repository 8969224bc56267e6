#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The buyer's name; a member that is missing or not text reads as "".
struct SalesCustomerName {
    static constexpr const char* FIRST_NAME = "firstName";
    static constexpr const char* LAST_NAME = "lastName";

    static SalesCustomerName fromDictionary(const nlohmann::json& dictionary);
    // "firstName", then "lastName".
    nlohmann::ordered_json postDictionary() const;
    bool operator==(const SalesCustomerName&) const = default;

    std::string firstName;
    std::string lastName;
};

// The buyer's phone number and e-mail address; read like the name.
struct SalesCustomerContact {
    static constexpr const char* PHONE = "phone";
    static constexpr const char* EMAIL = "email";

    static SalesCustomerContact fromDictionary(const nlohmann::json& dictionary);
    // "phone", then "email".
    nlohmann::ordered_json postDictionary() const;
    bool operator==(const SalesCustomerContact&) const = default;

    std::string phone;
    std::string email;
};

// The personal-information section of the order: name, contact and billing
// address. The answer needs "name" and "contact" objects; an address that
// does not read is left out. The same shape with all three members
// required is SalesContactEntity.
class PersonalInfoEntity : public veltro::BaseEntity {
public:
    static constexpr const char* NAME = "name";
    static constexpr const char* CONTACT = "contact";
    static constexpr const char* ADDRESS = "address";

    PersonalInfoEntity(SalesCustomerName name, std::optional<SalesCustomerContact> contact = std::nullopt,
                       std::shared_ptr<AddressEntity> address = nullptr);

    static std::shared_ptr<PersonalInfoEntity> parse(const std::string& data);
    static std::shared_ptr<PersonalInfoEntity> fromJSON(const nlohmann::json& json);

    // "name" always; then "contact" and "address" when present.
    virtual nlohmann::ordered_json postDictionary() const;
    // The JSON bytes of the body; nothing when it cannot be written.
    virtual std::optional<std::string> createPostData() const;
    // Name, contact and address member by member (phone numbers with or
    // without dashes alike, texts otherwise exactly); a missing contact or
    // address equals only a missing one.
    bool isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const;

    SalesCustomerName name;
    std::optional<SalesCustomerContact> contact;
    std::shared_ptr<AddressEntity> address;
};

} // namespace rizirara
