#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"

namespace rizirara {

namespace {

using Properties = CurrentDeviceContent::Component::ComponentProperties;

const std::array<ContentSection::TextKey<Properties>, 11> kKeys{{
    {"currentdevicedetailsheader", &Properties::currentDeviceDetailsHeader},
    {"currentdevicedetailsdescription", &Properties::currentDeviceDetailDescription},
    {"continuebuttontext", &Properties::continueButtonText},
    {"currentdeviceoptionsheader", &Properties::currentDeviceOptionsHeader},
    {"ppoibreturnoption1", &Properties::ppoibReturnOption1},
    {"ppoibreturnoption2", &Properties::ppoibReturnOption2},
    {"ppoibpositivebuttontext", &Properties::ppoibPositiveText},
    {"ppoibnegativebuttontext", &Properties::ppoibNegativeText},
    {"ppoibcanceldialogtext", &Properties::ppoibCancelDialogtext},
    {"ppoibcanceldialogmessagetext", &Properties::ppoibCancelDialogMessageText},
    {"ppoibpriceaddendum", &Properties::ppoibPriceAddendum},
}};

} // namespace

Properties::CurrentDeviceOption::CurrentDeviceOption(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    code = container.decode<std::string>("currentdeviceoptionapicode");
    displayName = container.decode<std::string>("currentdeviceoptiondisplayname");
    description = container.decode<std::string>("currentdeviceoptiondescription");
    details = container.decode<std::string>("currentdeviceoptionadditionaldetails");
    detailsLinkText = container.decode<std::string>("currentdeviceoptionadditionaldetailslinktext");
}

const std::array<ContentSection::TextKey<Properties>, 11>& Properties::codingKeys() { return kKeys; }

Properties Properties::decode(const veltro::Decoder& decoder) {
    auto properties = ContentSection::texts(decoder, kKeys);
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
