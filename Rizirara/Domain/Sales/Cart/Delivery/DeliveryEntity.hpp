#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The delivery choice of the order: shipping to the order's address, or
// pick-up in a store at a booked appointment. Texts pass through unchanged.
class DeliveryEntity : public veltro::BaseEntity {
public:
    struct StoreAddress {
        explicit StoreAddress(const veltro::Decoder& decoder);
        nlohmann::json encode() const;
        std::string address1;
        std::optional<std::string> address2;
        std::string city;
        std::string state;
        std::optional<std::string> urbanization;
        std::string zip;
    };

    struct SearchCriteriaInfo {
        SearchCriteriaInfo(std::optional<std::string> selectedAddress, std::optional<std::int64_t> selectedDistance);
        explicit SearchCriteriaInfo(const veltro::Decoder& decoder);
        nlohmann::json encode() const;
        std::optional<std::string> currentSelectedAddress;
        std::optional<std::int64_t> currentSelectedDistance;
        std::string currentSelectedAvailability;
    };

    struct AppointmentContactInformation {
        AppointmentContactInformation(std::string firstName, std::string lastName, std::string contactNumber,
                                      std::string emailAddress);
        explicit AppointmentContactInformation(const veltro::Decoder& decoder);
        nlohmann::json encode() const;
        bool isVeltroCustomer = true;
        std::string firstName;
        std::string lastName;
        std::string contactNumber;
        std::string emailAddress;
        bool canBeContactedForAppointmentUpdates = true;
    };

    // Pick-up needs every store key; for any other kind they are optional.
    explicit DeliveryEntity(const veltro::Decoder& decoder);
    explicit DeliveryEntity(DeviceDeliveryType deliveryType, std::optional<std::int64_t> duration = std::nullopt,
                            std::optional<std::string> storeId = std::nullopt,
                            std::optional<std::string> storeAppointment = std::nullopt,
                            std::optional<AppointmentContactInformation> contactInformation = std::nullopt,
                            std::optional<SearchCriteriaInfo> searchCriteriaInfo = std::nullopt);

    virtual nlohmann::json encode() const;

    DeviceDeliveryType deliveryType = DeviceDeliveryType::STH;
    std::optional<std::string> storeId;
    std::optional<StoreAddress> storeAddress;
    std::optional<std::string> storeName;
    std::optional<std::string> storeHours;
    std::optional<std::string> storeAppointment;
    std::optional<std::string> storeTimeDize;
    std::optional<AppointmentContactInformation> contactInformation;
    std::optional<std::int64_t> duration;
    std::optional<SearchCriteriaInfo> searchCriteriaInfo;
};

} // namespace rizirara
