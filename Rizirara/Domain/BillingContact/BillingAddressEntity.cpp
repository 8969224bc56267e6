/*
 * Converts a postal address between JSON and its members, and also builds one from values the
 * application already has. Decoding and encode() must agree on the keys, two of which differ from
 * the member names: "zip4Code" for zipFourCode and "addressId" for addressID. A key changed on one
 * side only would lose the value, or fail the decode if it is a required one.
 */
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

BillingAddressEntity::BillingAddressEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    attention = container.decodeIfPresent<std::string>("attention");
    address1 = container.decode<std::string>("address1");
    address2 = container.decodeIfPresent<std::string>("address2");
    city = container.decode<std::string>("city");
    urbanization = container.decodeIfPresent<std::string>("urbanization");
    state = container.decode<std::string>("state");
    zip = container.decode<std::string>("zip");
    zipFourCode = container.decodeIfPresent<std::string>("zip4Code");
    // Stays absent when the server omits it; the "USA" default belongs to the other constructor
    // alone.
    country = container.decodeIfPresent<std::string>("country");
    addressID = container.decodeIfPresent<std::string>("addressId");
    // After decoding, addressType always holds a value: "S" gives street, while a missing code or
    // an unlisted one such as "X" gives other. The absent state is thus found only in addresses
    // built by the other constructor.
    const auto typeCode = container.decodeIfPresent<std::string>("addressType");
    addressType = typeCode ? veltro::fromRawValue<AddressType>(std::string_view(*typeCode)).value_or(AddressType::other)
                           : AddressType::other;
    subscribers = container.decodeIfPresent<std::vector<std::string>>("subscribers");
    // Codes overlap between the two enums, so the key decides the meaning: "M" is military under
    // "addressType" but applyToSpecifiedSubscribers here.
    addressUpdateType = container.decodeIfPresentOptional<AddressUpdateType>("addressUpdateType");
    confidence = container.decodeIfPresent<int>("confidence");
}

// In each initializer the inner name is the parameter and the outer one the member, so the values
// are moved out of the parameters. addressID, addressType and confidence are not parameters; they
// stay absent and encode() leaves them out until a caller sets them.
BillingAddressEntity::BillingAddressEntity(std::optional<std::string> attention, std::string address1,
                                           std::optional<std::string> address2, std::string city,
                                           std::optional<std::string> urbanization, std::string state, std::string zip,
                                           std::optional<std::string> zipFourCode, std::optional<std::string> country,
                                           std::optional<std::vector<std::string>> subscribers,
                                           std::optional<AddressUpdateType> addressUpdateType)
    : attention(std::move(attention)),
      address1(std::move(address1)),
      address2(std::move(address2)),
      city(std::move(city)),
      urbanization(std::move(urbanization)),
      state(std::move(state)),
      zip(std::move(zip)),
      zipFourCode(std::move(zipFourCode)),
      country(std::move(country)),
      subscribers(std::move(subscribers)),
      addressUpdateType(addressUpdateType) {}

// The four required texts are written even when empty, so their keys are there when the result is
// decoded again. An address decoded without "addressType" does gain that key here, because
// decoding filled in other.
nlohmann::json BillingAddressEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encodeIfPresent("attention", attention);
    container.encode("address1", address1);
    container.encodeIfPresent("address2", address2);
    container.encode("city", city);
    container.encodeIfPresent("urbanization", urbanization);
    container.encode("state", state);
    container.encode("zip", zip);
    container.encodeIfPresent("zip4Code", zipFourCode);
    container.encodeIfPresent("country", country);
    container.encodeIfPresent("addressId", addressID);
    container.encodeIfPresent("addressType", addressType);
    container.encodeIfPresent("subscribers", subscribers);
    container.encodeIfPresent("addressUpdateType", addressUpdateType);
    container.encodeIfPresent("confidence", confidence);
    return container.json();
}

} // namespace rizirara
