/*
 * Does the set-up that recovery forms have in common: it empties the screen's stack for a new set
 * of rows, prepares a labelled input row and titles the two-button row. The last step is the part
 * of the header's wireButtons() that does not depend on the presenter's type. Nothing is kept
 * between calls.
 */
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

// The stack is made in the screen's viewDidLoad(), so a call before that gives null, just as a
// null screen does; test the result before adding rows to it.
std::shared_ptr<platform::StackView> RecoveryFormRows::emptiedStack(
    const std::shared_ptr<RecoveryFormViewController>& screen) {
    auto stack = screen ? screen->stackView() : nullptr;
    if (stack) veltroui::StackViews::clearStack(*stack);
    return stack;
}

std::shared_ptr<ValidatingField> RecoveryFormRows::labelField(
    const std::shared_ptr<ListRowTextField01TableViewCell>& row, const std::string& labelKey,
    void (ValidatingField::*decorate)(), const std::shared_ptr<CarrierTextFieldDelegate>& textDelegate) {
    // Tested before anything is changed, so the label, the decoration and the delegate are set
    // together or not at all.
    auto field = row ? row->valueTextField() : nullptr;
    if (!field) return nullptr;
    row->nameLabel()->setText(getLocalizedString(labelKey));
    ((*field).*decorate)();
    field->set(row, textDelegate);
    row->setCustomAccessibility();
    return field;
}

void RecoveryFormRows::titleButtons(TwoButtonsTableViewCell& row, const std::string& leftTitleKey,
                                    const std::string& rightTitleKey) {
    row.leftButton()->setTitle(getLocalizedString(leftTitleKey));
    row.rightButton()->setTitle(getLocalizedString(rightTitleKey));
    // The row as it stands on the page takes the background: only the cell's
    // content view joins the stack, so a colour given to the cell itself
    // would never be seen.
    row.contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
}

} // namespace veltro
