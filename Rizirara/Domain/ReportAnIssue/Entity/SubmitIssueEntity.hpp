#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace veltro {
class KeyedDecodingContainer;
} // namespace veltro

namespace rizirara {

// One network-problem report: the issue kind, an optional comment, where it
// happened and when. The same keys form the request body and the stored form
// of the saved queue; absent optional values are left out, never null.
// Immutable; shared by reference.
class SubmitIssueEntity : public veltro::BaseEntity {
public:
    struct GeographicCoordinates {
        GeographicCoordinates(double latitude, double longitude) : latitude(latitude), longitude(longitude) {}
        explicit GeographicCoordinates(const veltro::Decoder& decoder);
        nlohmann::json encode() const;
        double latitude;
        double longitude;
    };

    struct Address {
        // The four optional texts have no default of absent: they sit between
        // required ones, and only trailing arguments can have defaults.
        Address(std::optional<std::string> attention, std::string address1, std::optional<std::string> address2,
                std::string city, std::optional<std::string> urbanization, std::string state, std::string zip,
                std::optional<std::string> zip4Code, std::string country);
        // Street name (else the place's name), city, state, ZIP and country
        // code of the place. The house number is left out of the street
        // line; the report's coordinates give the exact spot.
        explicit Address(const MapPlacemark& mapPlacemark);
        explicit Address(const veltro::Decoder& decoder);
        nlohmann::json encode() const;

        std::optional<std::string> attention;
        std::string address1;
        std::optional<std::string> address2;
        std::string city;
        std::optional<std::string> urbanization;
        std::string state;
        std::string zip;
        std::optional<std::string> zip4Code;
        std::string country;
    };

    SubmitIssueEntity(std::string type, std::optional<std::string> comments,
                      GeographicCoordinates geographicCoordinates, std::optional<Address> address,
                      bool coordinatesFromGPS, std::string reportedDateTime);
    explicit SubmitIssueEntity(const veltro::Decoder& decoder);

    nlohmann::json encode() const;
    // True without an address, else when its five required texts are not empty.
    bool isAddressValid() const;

    const std::string type;
    const std::optional<std::string> comments;
    const GeographicCoordinates geographicCoordinates;
    const std::optional<Address> address;
    const bool coordinatesFromGPS;
    const std::string reportedDateTime;

private:
    explicit SubmitIssueEntity(const veltro::KeyedDecodingContainer& container);
};

} // namespace rizirara
