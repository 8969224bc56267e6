#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
class StackView;
}
namespace rizirara {
class BillingAddressEntity;
class SubscriberEntity;
}

namespace veltro {

class ButtonBarView;
class SubscriberAddressCheckboxView;

// What the two pages that list the account's lines with check boxes share:
// the rows, the bar's count text and select-all button, and the choice.
class SubscriberAddressRows {
public:
    using Views = std::vector<std::shared_ptr<SubscriberAddressCheckboxView>>;

    // Each word with its first letter upper case and every other letter lower case.
    static std::string capitalized(const std::string& text);
    // The bar, its count for no chosen line, its button titled `selectAllTitle`
    // and tapping `onSelectAll`, appended; nothing when its nib does not load.
    static std::shared_ptr<ButtonBarView> addButtonBar(platform::StackView& stack, const std::string& selectAllTitle,
                                                       std::function<void(platform::Button&)> onSelectAll);
    // One row per line, each followed by a divider (a thick one between lines,
    // a section break after the last by position); `onTick` runs after each
    // tap of a check box. A line whose row does not load is left out.
    static Views addSubscriberViews(platform::StackView& stack, const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& lines,
                                    std::function<void()> onTick);
    // The count text, the bar button's title and `next` (enabled with one line
    // or more) for the ticks of `views`.
    static void refresh(const Views& views, const std::shared_ptr<ButtonBarView>& bar, const std::string& selectAllTitle,
                        const std::string& unselectAllTitle, const std::shared_ptr<platform::Button>& next);
    // The bar button's tap: all ticked, or all cleared while it reads
    // `unselectAllTitle`; a button without a title changes no check box.
    static void selectAll(platform::Button& sender, const Views& views, const std::string& selectAllTitle,
                          const std::string& unselectAllTitle);
    static Views ticked(const Views& views);
    static std::string countText(std::size_t count);
};

} // namespace veltro
