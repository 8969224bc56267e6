/*
 * Turns an empty stack into the address form and connects its controls to the presenter. buildUI
 * adds the rows from top to bottom, and setEmail and setButtons each keep their row, wire it up
 * and give the presenter the control it needs later. The presenter's text delegate must exist
 * before a build starts.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

EBillNewEmailViewManager::EBillNewEmailViewManager(const std::shared_ptr<EBillNewEmailPresenter>& presenter)
    : presenter_(presenter) {}

void EBillNewEmailViewManager::buildUI() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Any missing link, whether presenter, screen or stack, ends the build before anything is
    // cleared.
    if (!stack) return;
    using veltroui::StackViews;
    // Without this, each new appearance would add a second form below the first.
    StackViews::clearStack(*stack);
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    // Rows appear in the order they are added, so the order of these calls is the layout.
    setEmail(StackViewRowBuilders::addTextFieldWithLabelView(*stack));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

void EBillNewEmailViewManager::setEmail(std::shared_ptr<ListRowTextField01TableViewCell> row) {
    email_ = std::move(row);
    auto owner = presenter_.lock();
    // The text delegate is read once, at this moment; one set on the presenter later would not
    // reach this field.
    auto field = RecoveryFormRows::labelField(email_, "EmailInfo.NewEmailTitle", &ValidatingField::decorateEmail,
                                              owner ? owner->carrierTextFieldDelegate() : nullptr);
    // Replaces the field from the previous build, so saving reads the one now on screen.
    if (owner) owner->setEmailtextField(field);
}

void EBillNewEmailViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    // setOkayButton is passed along so that the presenter receives the new OK button and can
    // enable it as the text changes.
    RecoveryFormRows::wireButtons(buttons_, presenter_.lock(), "Cancel", "OK", &EBillNewEmailPresenter::cancelClicked,
                                  &EBillNewEmailPresenter::saveClicked, &EBillNewEmailPresenter::setOkayButton);
}

} // namespace veltro
