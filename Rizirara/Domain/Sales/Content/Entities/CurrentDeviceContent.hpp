#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Sales/Content/Entities/ContentSection.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The texts of the upgrade step that chooses what happens to the old device:
// the "currentdevice" section of the upgrade content page. Each option's
// `code` is a contract-termination code of the eligibility answer
// ("LOAN_PAY_OFF", "CREATE_PPO_IB", ...); texts keep "${deviceName}" and
// "${amountOwed}" for the screen to fill.
class CurrentDeviceContent : public veltro::BaseEntity {
public:
    struct Component {
        struct ComponentProperties {
            struct CurrentDeviceOption {
                // The keys an option is read from; their texts are the raw
                // values. No key is spelled like its field.
                enum class CodingKeys { code, displayName, description, details, detailsLinkText };

                CurrentDeviceOption(std::string code, std::string displayName, std::string description,
                                    std::string details, std::string detailsLinkText)
                    : code(std::move(code)),
                      displayName(std::move(displayName)),
                      description(std::move(description)),
                      details(std::move(details)),
                      detailsLinkText(std::move(detailsLinkText)) {}
                explicit CurrentDeviceOption(const veltro::Decoder& decoder);

                std::string code;
                std::string displayName;
                std::string description;
                std::string details;
                std::string detailsLinkText;
            };

            std::string currentDeviceDetailsHeader;      // "currentdevicedetailsheader"
            std::string currentDeviceDetailDescription;  // "currentdevicedetailsdescription"
            std::string continueButtonText;              // "continuebuttontext"
            std::string currentDeviceOptionsHeader;      // "currentdeviceoptionsheader"
            std::string ppoibReturnOption1;              // "ppoibreturnoption1"
            std::string ppoibReturnOption2;              // "ppoibreturnoption2"
            std::string ppoibPositiveText;               // "ppoibpositivebuttontext"
            std::string ppoibNegativeText;               // "ppoibnegativebuttontext"
            std::string ppoibCancelDialogtext;           // "ppoibcanceldialogtext"
            std::string ppoibCancelDialogMessageText;    // "ppoibcanceldialogmessagetext"
            std::string ppoibPriceAddendum;              // "ppoibpriceaddendum"
            // "currentdeviceoptionmappings"; may be empty.
            std::vector<CurrentDeviceOption> currentDeviceOptionMappings;

            // The eleven texts' keys, each with the field it fills, in the
            // order they are read: this table is the texts' key enumeration
            // and its names in one, the form in which ContentSection reads
            // the texts of every section of the page; the option list's key
            // is read after them.
            static const std::array<ContentSection::TextKey<ComponentProperties>, 11>& codingKeys();
            static ComponentProperties decode(const veltro::Decoder& decoder);
        };

        explicit Component(ComponentProperties componentProperties)
            : componentProperties(std::move(componentProperties)) {}
        // Reads "ComponentProperties" (capital C).
        explicit Component(const veltro::Decoder& decoder);

        ComponentProperties componentProperties;
    };

    // "id", "title" and a non-empty "components" array, every element whole;
    // the first element is kept. These keys and a component's
    // "ComponentProperties" have no key enumeration of their own, unlike the
    // texts' codingKeys() and an option's CodingKeys: "components" and
    // "ComponentProperties" are the layout every section of the page shares,
    // read once for all of them by ContentSection, so a per-record
    // enumeration would restate that layout.
    explicit CurrentDeviceContent(const veltro::Decoder& decoder);

    std::string id;
    std::string title;
    Component components;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CurrentDeviceContent::Component::ComponentProperties::CurrentDeviceOption::CodingKeys> {
    using K = rizirara::CurrentDeviceContent::Component::ComponentProperties::CurrentDeviceOption::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 5> table{{
        {K::code, "currentdeviceoptionapicode"},
        {K::displayName, "currentdeviceoptiondisplayname"},
        {K::description, "currentdeviceoptiondescription"},
        {K::details, "currentdeviceoptionadditionaldetails"},
        {K::detailsLinkText, "currentdeviceoptionadditionaldetailslinktext"},
    }};
};
} // namespace veltro
