#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"

namespace rizirara {

namespace {

using CurrentDeviceContentProperties = CurrentDeviceContent::Component::ComponentProperties;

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
    auto container = decoder.container();
    code = container.decode<std::string>("currentdeviceoptionapicode");
    displayName = container.decode<std::string>("currentdeviceoptiondisplayname");
    description = container.decode<std::string>("currentdeviceoptiondescription");
    details = container.decode<std::string>("currentdeviceoptionadditionaldetails");
    detailsLinkText = container.decode<std::string>("currentdeviceoptionadditionaldetailslinktext");
}

const std::array<ContentSection::TextKey<CurrentDeviceContentProperties>, 11>& CurrentDeviceContentProperties::codingKeys() { return kCurrentDeviceContentKeys; }

CurrentDeviceContentProperties CurrentDeviceContentProperties::decode(const veltro::Decoder& decoder) {
    auto properties = ContentSection::texts(decoder, kCurrentDeviceContentKeys);
    properties.currentDeviceOptionMappings =
        decoder.container().decode<std::vector<CurrentDeviceOption>>("currentdeviceoptionmappings");
    return properties;
}

CurrentDeviceContent::Component::Component(const veltro::Decoder& decoder)
    : componentProperties(ComponentProperties::decode(decoder.container().memberDecoder("ComponentProperties"))) {}

CurrentDeviceContent::CurrentDeviceContent(const veltro::Decoder& decoder) : components(Component::ComponentProperties{}) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    components = ContentSection::firstComponent<Component>(container);
}

} // namespace rizirara
