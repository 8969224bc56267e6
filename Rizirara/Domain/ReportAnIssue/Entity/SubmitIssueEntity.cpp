/*
 * Converts an issue report, with its coordinates and optional address, to and from keyed JSON, and
 * builds an address from a map place. Decoding and encoding use the same key names, so a report
 * that was written out can be read back. Required values go through `decode` and `encode`,
 * optional ones through the `IfPresent` forms; a key changed on one side must change on the other
 * too.
 */
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::KeyedEncodingContainer;

SubmitIssueEntity::GeographicCoordinates::GeographicCoordinates(const veltro::Decoder& decoder)
    : latitude(decoder.container().decode<double>("latitude")),
      longitude(decoder.container().decode<double>("longitude")) {}

nlohmann::json SubmitIssueEntity::GeographicCoordinates::encode() const {
    // A braced list of pairs that each start with a string becomes a JSON object, here with two
    // numeric members, not an array of arrays.
    return {{"latitude", latitude}, {"longitude", longitude}};
}

SubmitIssueEntity::Address::Address(std::optional<std::string> attention, std::string address1,
                                    std::optional<std::string> address2, std::string city,
                                    std::optional<std::string> urbanization, std::string state, std::string zip,
                                    std::optional<std::string> zip4Code, std::string country)
    : attention(std::move(attention)), address1(std::move(address1)), address2(std::move(address2)),
      city(std::move(city)), urbanization(std::move(urbanization)), state(std::move(state)), zip(std::move(zip)),
      zip4Code(std::move(zip4Code)), country(std::move(country)) {}

// Missing parts become empty strings, since these members are not optional; `isAddressValid` then
// reports the address as not valid. The choice of street line tests presence only: a
// `thoroughfare` that is present but empty is still taken over `name`. The four optional members
// stay absent.
SubmitIssueEntity::Address::Address(const MapPlacemark& mapPlacemark)
    : address1(mapPlacemark.thoroughfare ? *mapPlacemark.thoroughfare : mapPlacemark.name.value_or("")),
      city(mapPlacemark.locality.value_or("")), state(mapPlacemark.administrativeArea.value_or("")),
      zip(mapPlacemark.postalCode.value_or("")), country(mapPlacemark.countryCode.value_or("")) {}

// Members are assigned in the body, which works because those of an address are not const, unlike
// those of the report itself.
SubmitIssueEntity::Address::Address(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    attention = container.decodeIfPresent<std::string>("attention");
    address1 = container.decode<std::string>("address1");
    address2 = container.decodeIfPresent<std::string>("address2");
    city = container.decode<std::string>("city");
    urbanization = container.decodeIfPresent<std::string>("urbanization");
    state = container.decode<std::string>("state");
    zip = container.decode<std::string>("zip");
    zip4Code = container.decodeIfPresent<std::string>("zip4Code");
    country = container.decode<std::string>("country");
}

nlohmann::json SubmitIssueEntity::Address::encode() const {
    KeyedEncodingContainer container;
    // An absent optional adds no key, while an empty string that is present is still a value to
    // encode.
    container.encodeIfPresent("attention", attention);
    container.encode("address1", address1);
    container.encodeIfPresent("address2", address2);
    container.encode("city", city);
    container.encodeIfPresent("urbanization", urbanization);
    container.encode("state", state);
    container.encode("zip", zip);
    container.encodeIfPresent("zip4Code", zip4Code);
    container.encode("country", country);
    return container.json();
}

SubmitIssueEntity::SubmitIssueEntity(std::string type, std::optional<std::string> comments,
                                     GeographicCoordinates geographicCoordinates, std::optional<Address> address,
                                     bool coordinatesFromGPS, std::string reportedDateTime)
    : type(std::move(type)), comments(std::move(comments)), geographicCoordinates(geographicCoordinates),
      address(std::move(address)), coordinatesFromGPS(coordinatesFromGPS),
      reportedDateTime(std::move(reportedDateTime)) {}

// Delegates so that one container serves all the fields: the members are const and must be set in
// an initializer list, where no local variable could hold it. The temporary container lives until
// the delegated constructor has finished.
SubmitIssueEntity::SubmitIssueEntity(const veltro::Decoder& decoder) : SubmitIssueEntity(decoder.container()) {}

SubmitIssueEntity::SubmitIssueEntity(const veltro::KeyedDecodingContainer& container)
    : type(container.decode<std::string>("type")), comments(container.decodeIfPresent<std::string>("comments")),
      geographicCoordinates(container.decode<GeographicCoordinates>("geographicCoordinates")),
      address(container.decodeIfPresent<Address>("address")),
      coordinatesFromGPS(container.decode<bool>("coordinatesFromGPS")),
      reportedDateTime(container.decode<std::string>("reportedDateTime")) {}

nlohmann::json SubmitIssueEntity::encode() const {
    KeyedEncodingContainer container;
    container.encode("type", type);
    container.encodeIfPresent("comments", comments);
    container.encode("geographicCoordinates", geographicCoordinates);
    container.encodeIfPresent("address", address);
    container.encode("coordinatesFromGPS", coordinatesFromGPS);
    container.encode("reportedDateTime", reportedDateTime);
    return container.json();
}

bool SubmitIssueEntity::isAddressValid() const {
    // The address is optional, so its absence counts as valid; this test also guards the
    // dereferences below.
    if (!address) return true;
    // Only emptiness is tested, not format: a ZIP of "1" passes, while a place without a postal
    // code, stored as "", makes the result false.
    return !address->address1.empty() && !address->city.empty() && !address->state.empty() && !address->zip.empty() &&
           !address->country.empty();
}

} // namespace rizirara
