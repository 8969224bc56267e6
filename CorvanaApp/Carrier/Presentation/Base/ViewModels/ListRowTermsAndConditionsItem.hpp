#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A terms-and-conditions sentence (the title) with one stretch of it (the
// subtitle) that acts as a link; a tap on the link runs the callback.
class ListRowTermsAndConditionsItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> imageName{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        std::optional<std::string> template_{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::function<void()> ternsAndConditionsTapEventBlock{};
    };

    explicit ListRowTermsAndConditionsItem(Params params);
    static std::shared_ptr<ListRowTermsAndConditionsItem> make(Params params) {
        return std::make_shared<ListRowTermsAndConditionsItem>(std::move(params));
    }

    std::function<void()> ternsAndConditionsTapEventBlock;
};

} // namespace veltro
