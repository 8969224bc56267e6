/*
 * Converts a billing contact between JSON and its members, leaving the nested address to
 * BillingAddressEntity in both directions. Contacts built by the application and decoded ones
 * differ in which optional members are filled, and that decides which keys encode() writes.
 */
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

BillingContactEntity::BillingContactEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decodeIfPresent<std::string>("id");
    firstName = container.decodeIfPresent<std::string>("firstName");
    lastName = container.decodeIfPresent<std::string>("lastName");
    address = container.decode<std::shared_ptr<BillingAddressEntity>>("address");
    // The absent state is not kept: a contact decoded without a phone number is encoded with
    // "phoneNumber" as an empty text.
    phoneNumber = container.decodeIfPresent<std::string>("phoneNumber").value_or(std::string());
    forceUpdate = container.decodeIfPresent<bool>("forceUpdate");
    // Required here although the member is optional, so a decoded contact always has a count.
    subscriberCountNotMatchingBillingAddress = container.decode<int>("subscriberCountNotMatchingBillingAddress");
}

// No count is taken, so subscriberCountNotMatchingBillingAddress stays absent and encode() omits
// its key. forceUpdate is a plain bool here, so its key is written even for false.
BillingContactEntity::BillingContactEntity(std::optional<std::string> id, std::optional<std::string> firstName,
                                           std::optional<std::string> lastName,
                                           std::shared_ptr<BillingAddressEntity> address, std::string phoneNumber,
                                           bool forceUpdate)
    : id(std::move(id)),
      firstName(std::move(firstName)),
      lastName(std::move(lastName)),
      address(std::move(address)),
      phoneNumber(std::move(phoneNumber)),
      forceUpdate(forceUpdate) {}

nlohmann::json BillingContactEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encodeIfPresent("id", id);
    container.encodeIfPresent("firstName", firstName);
    container.encodeIfPresent("lastName", lastName);
    // A null address is written as an empty object, which keeps the key present and avoids calling
    // encode() through a null pointer.
    container.encode("address", address ? address->encode() : nlohmann::json::object());
    container.encode("phoneNumber", phoneNumber);
    container.encodeIfPresent("forceUpdate", forceUpdate);
    container.encodeIfPresent("subscriberCountNotMatchingBillingAddress", subscriberCountNotMatchingBillingAddress);
    return container.json();
}

} // namespace rizirara
