#pragma once

#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A text beside a coloured circle; always shown in the circle row's cell
// (ListRowCircleViewLabel01Cell). No screen makes one yet.
class ListRowCircleDetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<std::string> titleLabel{};
        std::optional<platform::Color> circleColor{};
    };

    explicit ListRowCircleDetailItem(Params params);
    static std::shared_ptr<ListRowCircleDetailItem> make(Params params) {
        return std::make_shared<ListRowCircleDetailItem>(std::move(params));
    }

    // The text beside the circle.
    std::optional<std::string> titleLabel;
    std::optional<platform::Color> circleColor;
};

} // namespace veltro
