#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"
#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

SalesCustomerName SalesCustomerName::fromDictionary(const nlohmann::json& dictionary) {
    return {JSONFieldReader::string(dictionary, FIRST_NAME).value_or(""),
            JSONFieldReader::string(dictionary, LAST_NAME).value_or("")};
}

nlohmann::ordered_json SalesCustomerName::postDictionary() const {
    return {{FIRST_NAME, firstName}, {LAST_NAME, lastName}};
}

SalesCustomerContact SalesCustomerContact::fromDictionary(const nlohmann::json& dictionary) {
    return {JSONFieldReader::string(dictionary, PHONE).value_or(""),
            JSONFieldReader::string(dictionary, EMAIL).value_or("")};
}

nlohmann::ordered_json SalesCustomerContact::postDictionary() const {
    return {{PHONE, phone}, {EMAIL, email}};
}

PersonalInfoEntity::PersonalInfoEntity(SalesCustomerName name, std::optional<SalesCustomerContact> contact,
                                       std::shared_ptr<AddressEntity> address)
    : name(std::move(name)), contact(std::move(contact)), address(std::move(address)) {}

std::shared_ptr<PersonalInfoEntity> PersonalInfoEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromJSON(*json) : nullptr;
}

std::shared_ptr<PersonalInfoEntity> PersonalInfoEntity::fromJSON(const nlohmann::json& json) {
    const nlohmann::json* name = JSONFieldReader::object(json, NAME);
    const nlohmann::json* contact = JSONFieldReader::object(json, CONTACT);
    if (!name || !contact) {
        return nullptr;
    }
    return std::make_shared<PersonalInfoEntity>(SalesCustomerName::fromDictionary(*name),
                                                SalesCustomerContact::fromDictionary(*contact),
                                                AddressEntity::nested(json, ADDRESS));
}

nlohmann::ordered_json PersonalInfoEntity::postDictionary() const {
    nlohmann::ordered_json body{{NAME, name.postDictionary()}};
    if (contact) {
        body[CONTACT] = contact->postDictionary();
    }
    if (address) {
        body[ADDRESS] = address->postDictionary();
    }
    return body;
}

std::optional<std::string> PersonalInfoEntity::createPostData() const {
    return OrderSectionRequest::createPostData(postDictionary());
}

bool PersonalInfoEntity::isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const {
    auto info = std::dynamic_pointer_cast<const PersonalInfoEntity>(other);
    if (!info || !(name == info->name) || contact.has_value() != info->contact.has_value()) return false;
    // A phone number is the same number with or without its dashes: the form
    // writes it with dashes while the loaded record may hold the digits
    // alone, and an untouched number must not count as a change that sends
    // the section again.
    if (contact && (veltro::formatAsPhone(contact->phone) != veltro::formatAsPhone(info->contact->phone) ||
                    contact->email != info->contact->email)) {
        return false;
    }
    if (!address || !info->address) {
        return !address && !info->address;
    }
    return address->isEqual(info->address);
}

} // namespace rizirara
