/*
 * Builds a contact record from a JSON object, all or nothing. The name and contact objects are
 * looked up before the address is decoded, and a null result at either step ends the read with a
 * null pointer.
 */
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesContactEntity.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

SalesContactEntity::SalesContactEntity(SalesCustomerName name, SalesCustomerContact contact,
                                       std::shared_ptr<AddressEntity> address)
    : name(std::move(name)), contact(std::move(contact)), address(std::move(address)) {}

std::shared_ptr<SalesContactEntity> SalesContactEntity::fromDictionary(const nlohmann::json& dictionary) {
    const nlohmann::json* name = JSONFieldReader::object(dictionary, NAME);
    const nlohmann::json* contact = JSONFieldReader::object(dictionary, CONTACT);
    if (!name || !contact) {
        return nullptr;
    }
    auto address = AddressEntity::nested(dictionary, ADDRESS);
    if (!address) {
        return nullptr;
    }
    // Only the two objects have to exist: an empty "name" object still passes, giving "" for both
    // names.
    return std::make_shared<SalesContactEntity>(SalesCustomerName::fromDictionary(*name),
                                                SalesCustomerContact::fromDictionary(*contact), std::move(address));
}

} // namespace rizirara
