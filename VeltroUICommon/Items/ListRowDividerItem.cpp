/*
 * Makes divider rows: create() fills in whatever look the caller left out, and the constructor
 * ties the row to the divider cell.
 */
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltroui {

// The three values fall back independently, so a caller can give a colour alone by passing
// std::nullopt for the ones before it.
std::shared_ptr<ListRowDividerItem> ListRowDividerItem::create(std::optional<DividerStyle> style,
                                                               std::optional<platform::Color> bgColor,
                                                               std::optional<platform::Color> color) {
    return std::make_shared<ListRowDividerItem>(style.value_or(DividerStyle::sectionBreak),
                                                bgColor.value_or(platform::Color::clear()),
                                                color.value_or(Colors::dividerGray()));
}

// The cell's identifier doubles as the row id, so two dividers in one table have equal ids and
// DataManager::indexPathOf() returns the first.
ListRowDividerItem::ListRowDividerItem(DividerStyle s, platform::Color bg, platform::Color c)
    : ListRowItem(Params{.id = ListRowCellIdentifier::LIST_ROW_DIVIDER_01.identifier,
                         .template_ = ListRowCellIdentifier::LIST_ROW_DIVIDER_01.identifier}),
      dividerStyle(s),
      bgColor(bg),
      color(c) {}

} // namespace veltroui
