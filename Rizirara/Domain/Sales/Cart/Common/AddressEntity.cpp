#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

AddressEntity::AddressEntity(std::string address1, std::optional<std::string> address2,
                             std::optional<std::string> urbanization, std::string zip, std::string city,
                             std::string state)
    : address1(std::move(address1)),
      address2(std::move(address2)),
      urbanization(std::move(urbanization)),
      zip(std::move(zip)),
      city(std::move(city)),
      state(std::move(state)) {}

AddressEntity::AddressEntity(const veltro::Decoder& decoder)
    : address1(decoder.container().decode<std::string>("address1")),
      address2(decoder.container().decodeIfPresent<std::string>("address2")),
      urbanization(decoder.container().decodeIfPresent<std::string>("urbanization")),
      zip(decoder.container().decode<std::string>("zip")),
      city(decoder.container().decode<std::string>("city")),
      state(decoder.container().decode<std::string>("state")) {}

std::shared_ptr<AddressEntity> AddressEntity::nested(const nlohmann::json& record, const char* key) {
    const nlohmann::json* member = JSONFieldReader::object(record, key);
    if (!member) {
        return nullptr;
    }
    auto data = veltro::toData(*member);
    return data ? veltro::BaseEntity::parse<AddressEntity>(*data) : nullptr;
}

nlohmann::ordered_json AddressEntity::postDictionary() const {
    nlohmann::ordered_json body{{"address1", address1}};
    if (address2 && !address2->empty()) body["address2"] = *address2;
    if (urbanization && !urbanization->empty()) body["urbanization"] = *urbanization;
    body["zip"] = zip;
    body["city"] = city;
    body["state"] = state;
    return body;
}

std::shared_ptr<AddressEntity> AddressEntity::copy() const {
    return std::make_shared<AddressEntity>(address1, address2, urbanization, zip, city, state);
}

std::string AddressEntity::description() const {
    std::string text = address1;
    // An empty second line (as a form or a server may send it) is no line and
    // adds no space: the address then reads the same whether its form sent an
    // empty second line or none, as the request body already treats them.
    if (address2 && !address2->empty()) text += " " + *address2;
    return text + "\n" + city + ", " + state + " " + zip;
}

bool AddressEntity::isEqual(const std::shared_ptr<const veltro::BaseEntity>& other) const {
    auto address = std::dynamic_pointer_cast<const AddressEntity>(other);
    return address && address1 == address->address1 && address2 == address->address2 &&
           urbanization == address->urbanization && city == address->city && state == address->state &&
           zip == address->zip;
}

} // namespace rizirara
