#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A disclaimer paragraph in which one part is a link.
class ListRowDisclaimerItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::string fullDisclaimerText{};
        std::string textInLinkForm{};
        std::function<void()> actionOnLinkClick{};
        std::string template_{};
        std::optional<veltroui::ListRowStyle> style = veltroui::ListRowStyle::style1;
        // Shown instead of the plain paragraph when given.
        std::optional<platform::AttributedString> attributedText{};
    };

    explicit ListRowDisclaimerItem(Params params);
    static std::shared_ptr<ListRowDisclaimerItem> make(Params params) {
        return std::make_shared<ListRowDisclaimerItem>(std::move(params));
    }

    std::string fullDisclaimerText;
    // The part of the paragraph that becomes the link.
    std::string textInLinkForm;
    std::function<void()> actionOnLinkClick;
};

} // namespace veltro
