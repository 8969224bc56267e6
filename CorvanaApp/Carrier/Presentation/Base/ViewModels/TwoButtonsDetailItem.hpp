/*
 * Describes a form row with two buttons, each a title and a callback. Callers fill Params by name,
 * and make moves it into a shared item whose button fields stay public and can be changed
 * afterwards.
 */
#pragma once

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The bar of two buttons that ends a form: a dismissing action on the left, the
// confirming one on the right.
class TwoButtonsDetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> subTitle{};
        std::optional<std::string> subText{};  // accepted, not kept
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        // Callers that name no template get the two-button cell; one given here replaces it.
        std::string template_ = veltroui::ListRowCellIdentifier::TWO_BUTTON_CELL.identifier;
        std::optional<std::string> extra{};
        // An absent title differs from an empty one, and both reach the item as given.
        std::optional<std::string> leftButtonTitle{};
        std::optional<std::string> rightButtonTitle{};
        std::function<void()> leftBtnTapEventBlock{};
        std::function<void()> rightBtnTapEventBlock{};
    };

    explicit TwoButtonsDetailItem(Params params);
    static std::shared_ptr<TwoButtonsDetailItem> make(Params params) {
        return std::make_shared<TwoButtonsDetailItem>(std::move(params));
    }

    std::optional<std::string> leftButtonTitle;
    std::optional<std::string> rightButtonTitle;
    // Either callback may be empty, and calling an empty std::function throws, so test it first.
    std::function<void()> leftBtnTapEventBlock;
    std::function<void()> rightBtnTapEventBlock;
};

} // namespace veltro
