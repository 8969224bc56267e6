#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A row that offers to add a payment method: a text and its button's closure.
// The wallet's add cell takes one in its list-row form, but no screen builds
// one yet: the payment screens fill that cell directly.
class ListRowAddPaymentDetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<std::string> titleLabel{};
        std::function<void()> buttonPressedEventBlock{};
    };

    explicit ListRowAddPaymentDetailItem(Params params);
    static std::shared_ptr<ListRowAddPaymentDetailItem> make(Params params) {
        return std::make_shared<ListRowAddPaymentDetailItem>(std::move(params));
    }

    std::optional<std::string> titleLabel;
    std::function<void()> buttonPressedEventBlock;
};

} // namespace veltro
