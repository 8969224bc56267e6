#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

void BaseTableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    item_ = item;
    // A cell handed a row of the same id again (a divider, a store shown
    // anew) keeps its identifier rather than copying it.
    if (item && accessibilityIdentifier() != item->id) setAccessibilityIdentifier(item->id);
    // A row one picks one of says so to a screen reader, and whether it is the one picked.
    constexpr auto kChoice = platform::AccessibilityTraits::choice | platform::AccessibilityTraits::selected;
    const auto traits = accessibilityTraits();
    if (item && item->choice) {
        const bool picked = item->style == ListRowStyle::style4;
        setAccessibilityTraits((traits & ~kChoice) | platform::AccessibilityTraits::choice |
                               (picked ? platform::AccessibilityTraits::selected : platform::AccessibilityTraits::none));
    } else if ((traits & platform::AccessibilityTraits::choice) != 0) {
        setAccessibilityTraits(traits & ~kChoice);
    }
}

void BaseTableViewCell::prepareForReuse() {
    platform::TableViewCell::prepareForReuse();
    item_.reset();
}

} // namespace veltroui
