/*
 * Decodes the texts and the option list for the old device in an upgrade. Plain texts go through a
 * key table and ContentSection, while each option reads itself through its own key enumeration.
 * The constructor takes id and title first, then the components, and a failed read at any depth
 * throws out of it.
 */
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"

namespace rizirara {

namespace {

using CurrentDeviceContentProperties = CurrentDeviceContent::Component::ComponentProperties;

// An entry can only point at a std::string member, which is why the option list is missing here
// and read separately in decode(). Not every key is its field in lower case:
// "ppoibpositivebuttontext" fills ppoibPositiveText.
const std::array<ContentSection::TextKey<CurrentDeviceContentProperties>, 11> kCurrentDeviceContentKeys{{
    {"currentdevicedetailsheader", &CurrentDeviceContentProperties::currentDeviceDetailsHeader},
    {"currentdevicedetailsdescription", &CurrentDeviceContentProperties::currentDeviceDetailDescription},
    {"continuebuttontext", &CurrentDeviceContentProperties::continueButtonText},
    {"currentdeviceoptionsheader", &CurrentDeviceContentProperties::currentDeviceOptionsHeader},
    {"ppoibreturnoption1", &CurrentDeviceContentProperties::ppoibReturnOption1},
    {"ppoibreturnoption2", &CurrentDeviceContentProperties::ppoibReturnOption2},
    {"ppoibpositivebuttontext", &CurrentDeviceContentProperties::ppoibPositiveText},
    {"ppoibnegativebuttontext", &CurrentDeviceContentProperties::ppoibNegativeText},
    {"ppoibcanceldialogtext", &CurrentDeviceContentProperties::ppoibCancelDialogtext},
    {"ppoibcanceldialogmessagetext", &CurrentDeviceContentProperties::ppoibCancelDialogMessageText},
    {"ppoibpriceaddendum", &CurrentDeviceContentProperties::ppoibPriceAddendum},
}};

} // namespace

CurrentDeviceContentProperties::CurrentDeviceOption::CurrentDeviceOption(const veltro::Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    // Turns an enumerator into its JSON key through the RawValues table in the header, so K::code
    // reads "currentdeviceoptionapicode". An enumerator added later needs a row there as well.
    const auto text = [&container](K key) { return container.decode<std::string>(std::string(veltro::rawValue(key))); };
    code = text(K::code);
    displayName = text(K::displayName);
    description = text(K::description);
    details = text(K::details);
    detailsLinkText = text(K::detailsLinkText);
}

const std::array<ContentSection::TextKey<CurrentDeviceContentProperties>, 11>& CurrentDeviceContentProperties::codingKeys() { return kCurrentDeviceContentKeys; }

CurrentDeviceContentProperties CurrentDeviceContentProperties::decode(const veltro::Decoder& decoder) {
    // The record comes back with its texts set and its option list still empty; the next step
    // fills the list.
    auto properties = ContentSection::texts(decoder, kCurrentDeviceContentKeys);
    // The key must be present, yet an empty array passes. One option lacking any of its five texts
    // fails the whole list.
    properties.currentDeviceOptionMappings =
        decoder.container().decode<std::vector<CurrentDeviceOption>>("currentdeviceoptionmappings");
    return properties;
}

CurrentDeviceContent::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(ComponentProperties::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

// The empty record only gives the member a value until the body assigns the decoded component,
// since Component cannot be built without one.
CurrentDeviceContent::CurrentDeviceContent(const veltro::Decoder& decoder) : components(Component::ComponentProperties{}) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    components = ContentSection::firstComponent<Component>(container);
}

} // namespace rizirara
