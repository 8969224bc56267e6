/*
 * Decodes the services of a line and can write a single service back to JSON. The entity's
 * constructor decodes the list, whose elements are built by the nested struct's own decoder
 * constructor.
 */
#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ServicesEntity::SubscriptionLevelService::SubscriptionLevelService(std::optional<std::string> socCode,
                                                                   std::optional<std::string> name,
                                                                   std::optional<std::string> charge,
                                                                   std::optional<std::string> startDate,
                                                                   std::optional<std::string> description)
    : socCode(std::move(socCode)), name(std::move(name)), charge(std::move(charge)), startDate(std::move(startDate)),
      description(std::move(description)) {}

// Every field is optional, so a service that lacks some of them still decodes, with those fields
// left empty.
ServicesEntity::SubscriptionLevelService::SubscriptionLevelService(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    socCode = container.decodeIfPresent<std::string>("socCode");
    name = container.decodeIfPresent<std::string>("name");
    charge = container.decodeIfPresent<std::string>("charge");
    startDate = container.decodeIfPresent<std::string>("startDate");
    description = container.decodeIfPresent<std::string>("description");
}

nlohmann::json ServicesEntity::SubscriptionLevelService::encode() const {
    // The keys must stay the same as in the decoding constructor, or a service that is written and
    // read again loses the field.
    veltro::KeyedEncodingContainer container;
    container.encodeIfPresent("socCode", socCode);
    container.encodeIfPresent("name", name);
    container.encodeIfPresent("charge", charge);
    container.encodeIfPresent("startDate", startDate);
    container.encodeIfPresent("description", description);
    return container.json();
}

ServicesEntity::ServicesEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // Read with decode, not decodeIfPresent: the list is a required part of the answer, and no
    // empty list is put in its place here.
    subscriptionLevelServices = container.decode<std::vector<SubscriptionLevelService>>("subscriptionLevelServices");
    // A missing flag becomes false, so callers can't tell it from one the server sent as false.
    isCPXEnabled = container.decodeIfPresent<bool>("isCPXEnabled").value_or(false);
}

} // namespace rizirara
