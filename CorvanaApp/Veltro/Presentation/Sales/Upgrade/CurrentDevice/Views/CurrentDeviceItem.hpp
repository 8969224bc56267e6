#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/ActionList/Action.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The row of one line's device, shown by `CurrentDeviceView`: the device's
// name, its kind of contract, the line's number (already formatted) and its
// picture, with an optional price text and an optional banner. Made only
// through `make`, which names the device cell as the row's template.
class CurrentDeviceItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id;
        std::string deviceName;
        std::string deviceContractType;
        std::string devicePhoneNumber;
        // Empty: no picture, the placeholder shows.
        std::string deviceImageUrl;
        std::optional<std::string> devicePriceString{};
        std::string placeholderImage;
        std::optional<veltroui::ListRowStyle> style = veltroui::ListRowStyle::style1;
        rizirara::Action action = rizirara::Action::NONE;
        bool isCardView = false;
        std::optional<std::string> bannerIcon{};
        std::optional<platform::AttributedString> bannerLabel{};
    };

    static std::shared_ptr<CurrentDeviceItem> make(Params params);
    explicit CurrentDeviceItem(Params params);

    const std::string deviceName;
    const std::string deviceContractType;
    const std::string devicePhoneNumber;
    const std::string deviceImageUrl;
    const std::optional<std::string> devicePriceString;
    const std::string placeholderImage;
    const std::optional<std::string> bannerIcon;
    const std::optional<platform::AttributedString> bannerLabel;
};

} // namespace veltro
