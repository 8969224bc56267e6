#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>

namespace veltroui {

// A row that is one button; its block runs when the button is tapped.
class ListRowButtonItem : public ListRowItem {
public:
    struct ButtonParams {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> buttonTitle{};
        std::optional<std::string> imageName{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        std::optional<std::string> template_{};
        std::optional<ListRowStyle> style{};
        std::optional<ButtonStyle> buttonStyle{};
        std::optional<std::string> extra{};
        std::function<void()> buttonTapEventBlock{};
        std::optional<ActionControllerItem> actionControllerItem{};
        std::optional<std::string> analyticsId{};
    };

    explicit ListRowButtonItem(ButtonParams params);
    static std::shared_ptr<ListRowButtonItem> make(ButtonParams params) {
        return std::make_shared<ListRowButtonItem>(std::move(params));
    }

    // The caption: the button title, else the row's title.
    std::string caption() const;

    std::optional<std::string> buttonTitle;
    std::function<void()> buttonTapEventBlock;
};

} // namespace veltroui
