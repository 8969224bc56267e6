#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

using veltro::KeyedEncodingContainer;

DeliveryEntity::StoreAddress::StoreAddress(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    address1 = container.decode<std::string>("address1");
    address2 = container.decodeIfPresent<std::string>("address2");
    city = container.decode<std::string>("city");
    state = container.decode<std::string>("state");
    urbanization = container.decodeIfPresent<std::string>("urbanization");
    zip = container.decode<std::string>("zip");
}

nlohmann::json DeliveryEntity::StoreAddress::encode() const {
    KeyedEncodingContainer container;
    container.encode("address1", address1);
    container.encodeIfPresent("address2", address2);
    container.encode("city", city);
    container.encode("state", state);
    container.encode("zip", zip);
    container.encodeIfPresent("urbanization", urbanization);
    return container.json();
}

DeliveryEntity::SearchCriteriaInfo::SearchCriteriaInfo(std::optional<std::string> selectedAddress,
                                                       std::optional<std::int64_t> selectedDistance)
    : currentSelectedAddress(std::move(selectedAddress)),
      currentSelectedDistance(selectedDistance),
      currentSelectedAvailability("AVAILABLE_NOW") {}

DeliveryEntity::SearchCriteriaInfo::SearchCriteriaInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    currentSelectedAddress = container.decodeIfPresent<std::string>("currentSelectedAddress");
    currentSelectedDistance = container.decodeIfPresent<std::int64_t>("currentSelectedDistance");
    currentSelectedAvailability = container.decode<std::string>("currentSelectedAvailability");
}

nlohmann::json DeliveryEntity::SearchCriteriaInfo::encode() const {
    KeyedEncodingContainer container;
    container.encodeIfPresent("currentSelectedAddress", currentSelectedAddress);
    container.encodeIfPresent("currentSelectedDistance", currentSelectedDistance);
    container.encode("currentSelectedAvailability", currentSelectedAvailability);
    return container.json();
}

DeliveryEntity::AppointmentContactInformation::AppointmentContactInformation(std::string firstName,
                                                                             std::string lastName,
                                                                             std::string contactNumber,
                                                                             std::string emailAddress)
    : firstName(std::move(firstName)),
      lastName(std::move(lastName)),
      contactNumber(std::move(contactNumber)),
      emailAddress(std::move(emailAddress)) {}

DeliveryEntity::AppointmentContactInformation::AppointmentContactInformation(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    isVeltroCustomer = container.decode<bool>("isVeltroCustomer");
    firstName = container.decode<std::string>("firstName");
    lastName = container.decode<std::string>("lastName");
    contactNumber = container.decode<std::string>("contactNumber");
    emailAddress = container.decode<std::string>("emailAddress");
    canBeContactedForAppointmentUpdates = container.decode<bool>("canBeContactedForAppointmentUpdates");
}

nlohmann::json DeliveryEntity::AppointmentContactInformation::encode() const {
    KeyedEncodingContainer container;
    container.encode("isVeltroCustomer", isVeltroCustomer);
    container.encode("firstName", firstName);
    container.encode("lastName", lastName);
    container.encode("contactNumber", contactNumber);
    container.encode("emailAddress", emailAddress);
    container.encode("canBeContactedForAppointmentUpdates", canBeContactedForAppointmentUpdates);
    return container.json();
}

DeliveryEntity::DeliveryEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    deliveryType = container.decode<DeviceDeliveryType>("deliveryType");
    if (deliveryType == DeviceDeliveryType::PIS) {
        storeId = container.decode<std::string>("storeId");
        storeAddress = container.decode<StoreAddress>("storeAddress");
        storeName = container.decode<std::string>("storeName");
        storeHours = container.decode<std::string>("storeHours");
        storeAppointment = container.decode<std::string>("storeAppointment");
        storeTimeDize = container.decode<std::string>("storeTimeDize");
        contactInformation = container.decode<AppointmentContactInformation>("contactInformation");
    } else {
        storeId = container.decodeIfPresent<std::string>("storeId");
        storeAddress = container.decodeIfPresent<StoreAddress>("storeAddress");
        storeName = container.decodeIfPresent<std::string>("storeName");
        storeHours = container.decodeIfPresent<std::string>("storeHours");
        storeAppointment = container.decodeIfPresent<std::string>("storeAppointment");
        storeTimeDize = container.decodeIfPresent<std::string>("storeTimeDize");
        contactInformation = container.decodeIfPresent<AppointmentContactInformation>("contactInformation");
    }
    duration = container.decodeIfPresent<std::int64_t>("duration");
    searchCriteriaInfo = container.decodeIfPresent<SearchCriteriaInfo>("searchCriteriaInfo");
}

DeliveryEntity::DeliveryEntity(DeviceDeliveryType deliveryType, std::optional<std::int64_t> duration,
                               std::optional<std::string> storeId, std::optional<std::string> storeAppointment,
                               std::optional<AppointmentContactInformation> contactInformation,
                               std::optional<SearchCriteriaInfo> searchCriteriaInfo)
    : deliveryType(deliveryType),
      storeId(std::move(storeId)),
      storeAppointment(std::move(storeAppointment)),
      contactInformation(std::move(contactInformation)),
      duration(duration),
      searchCriteriaInfo(std::move(searchCriteriaInfo)) {}

nlohmann::json DeliveryEntity::encode() const {
    KeyedEncodingContainer container;
    container.encode("deliveryType", deliveryType);
    container.encodeIfPresent("storeId", storeId);
    container.encodeIfPresent("storeAddress", storeAddress);
    container.encodeIfPresent("storeName", storeName);
    container.encodeIfPresent("storeHours", storeHours);
    container.encodeIfPresent("storeAppointment", storeAppointment);
    container.encodeIfPresent("storeTimeDize", storeTimeDize);
    container.encodeIfPresent("contactInformation", contactInformation);
    container.encodeIfPresent("duration", duration);
    container.encodeIfPresent("searchCriteriaInfo", searchCriteriaInfo);
    return container.json();
}

} // namespace rizirara
