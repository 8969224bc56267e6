#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The row of a package's device, shown by `DeviceCell`: the package kind with
// its icon, the device picture (a path on the content server, held as the
// full address), two to four lines, an optional inline button and a left and
// a right button with what they do. Its fields never change after it is made.
class DeviceCellItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id;
        std::string packageType;
        std::string packageTypeIcon;
        std::string deviceImagePath;
        std::string cancelButtonTitle;
        std::string rightButtonTitle;
        std::function<void()> leftButtonClickedBlock{};
        std::function<void()> rightButtonClickedBlock{};
        platform::AttributedString attributedTitle;
        platform::AttributedString attributedSubTitle;
        std::optional<platform::AttributedString> label3AttributedText{};
        std::optional<platform::AttributedString> label4AttributedText{};
        // Present: the row shows the inline button and a tap on it runs this.
        std::function<void()> inlineButtonAction{};
        std::string inlineButtonText{};
    };

    static std::shared_ptr<DeviceCellItem> make(Params params);
    explicit DeviceCellItem(Params params);

    const std::string packageType;
    const std::string deviceImagePath;
    const std::string cancelButtonTitle;
    const std::string rightButtontitle;
    const std::function<void()> leftButtonClickedBlock;
    const std::function<void()> rightButtonClickedBlock;
    const std::string packageTypeIcon;
    const std::function<void()> inlineButtonAction;
    const std::string inlineButtonText;
    const std::optional<platform::AttributedString> label3AttributedText;
    const std::optional<platform::AttributedString> label4AttributedText;
};

} // namespace veltro
