/*
 * Picks a row's display texts, with styled text winning over plain.
 */
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

// A styled title that is present but empty still hides the plain one.
std::string ListRowItem::displayTitle() const {
    if (attributedTitle) return attributedTitle->string();
    return title.value_or("");
}

std::string ListRowItem::displaySubTitle() const {
    if (attributedSubTitle) return attributedSubTitle->string();
    return subTitle.value_or("");
}

} // namespace veltroui
