/*
 * Holds the state of a switch row and passes commands from code to the cell showing it. Commands
 * go to the cell alone, while hasValueChanged looks only at the item's own fields, so the two meet
 * only when switchOn is updated elsewhere.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// The original value is tested for presence, not truth: switchOn true with original false starts
// as changed, while with no original it starts unchanged. The listener is kept weakly, so the
// caller must keep it alive.
Switch01Item::Switch01Item(Arguments a)
    : veltroui::ListRowItem({.id = a.id,
                             .title = a.title,
                             .subTitle = a.subTitle,
                             .action = a.action,
                             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_SWITCH_01.identifier,
                             .style = a.style,
                             .extra = a.extra,
                             .analyticsId = a.analyticsId}),
      switchEnabled(a.switchEnabled),
      switchOn(a.switchOn),
      originalSwitchValue(a.originalSwitchValue ? a.originalSwitchValue : a.switchOn),
      completionBlock(std::move(a.completionBlock)),
      cellDelegate_(a.cellDelegate) {}

std::shared_ptr<Switch01Item> Switch01Item::make(Arguments arguments) {
    return std::make_shared<Switch01Item>(std::move(arguments));
}

// The locked pointer keeps the cell alive for the length of the call.
void Switch01Item::changeSwitchValue(bool on) {
    if (auto cell = delegate()) cell->changeItemSwitchValue(on);
}

void Switch01Item::enableSwitch(bool enabled) {
    if (auto cell = delegate()) cell->enableSwitch(enabled);
}

bool Switch01Item::hasValueChanged() const { return switchOn != originalSwitchValue; }

} // namespace veltro
