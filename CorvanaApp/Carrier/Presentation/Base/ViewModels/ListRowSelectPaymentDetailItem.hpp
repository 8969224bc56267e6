#pragma once

#include "Platform/UI/Image.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// One payment method to choose (a stored card or bank account, a card of the
// cart's payment options, or the wallet option). The first line travels in
// attributedTitle, the number in attributedSubTitle; style 4 marks the chosen row,
// which a screen reader hears as the one picked of the list's choices.
class ListRowSelectPaymentDetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> titleLabel{};  // accepted, not kept
        std::optional<platform::Image> paymentImage{};
        std::optional<std::string> cardLastFour{};  // accepted, not kept
        bool isExpired = false;
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        std::optional<platform::AttributedString> attributedTitle{};
        std::optional<platform::AttributedString> attributedSubTitle{};
        std::optional<platform::AttributedString> attributedSubsubTitle{};
    };

    explicit ListRowSelectPaymentDetailItem(Params params);
    static std::shared_ptr<ListRowSelectPaymentDetailItem> make(Params params) {
        return std::make_shared<ListRowSelectPaymentDetailItem>(std::move(params));
    }

    // Brand, bank-account or wallet icon.
    std::optional<platform::Image> paymentImage;
    std::optional<bool> isExpired;
    // The third line: the expired notice of an expired method.
    std::optional<platform::AttributedString> attributedSubsubTitle;
};

} // namespace veltro
