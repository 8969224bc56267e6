/*
 * Lays out the forgot-password rows from top to bottom and passes the presenter the controls it
 * works with. The text field and the button pair go through their setters as they are added, so
 * storing a row, preparing it and handing it over happen in one step. The presenter's text
 * delegate has to exist before the form is built, because the field is bound to whatever delegate
 * the presenter holds at that moment.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

ForgotPasswordViewManager::ForgotPasswordViewManager(const std::shared_ptr<ForgotPasswordPresenter>& presenter)
    : presenter_(presenter) {}

void ForgotPasswordViewManager::setUpBuilderView() {
    auto owner = presenter();
    auto stack = RecoveryFormRows::emptiedStack(owner ? owner->viewController() : nullptr);
    if (!stack) return;
    using veltroui::StackViews;
    StackViews::addHeader(*stack, getLocalizedString("ForgotPassword.SectionHeader"));
    setUsernameField(StackViewRowBuilders::addTextFieldView(*stack, false));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

void ForgotPasswordViewManager::setUsernameField(std::shared_ptr<ListRowText01TableViewCell> row) {
    usernameField_ = std::move(row);
    auto owner = presenter();
    auto field = usernameField_ ? usernameField_->textboxEntry() : nullptr;
    if (field) field->setPlaceholder(getLocalizedString("ResetPassword.Username.Placeholder"));
    // Handed over even when null: a row without a text box replaces the presenter's earlier field
    // with null, so it does not go on reading a field that has left the form.
    if (owner) owner->setUserNameField(field);
    if (!field) return;
    field->decorateUsername();
    field->setReturnKeyType(platform::ReturnKeyType::done);
    field->set(usernameField_, owner ? owner->carrierTextFieldDelegate() : nullptr);
}

void ForgotPasswordViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    // The button setter travels with the two tap handlers because the presenter needs "Next"
    // itself, to switch it on and off as the text changes.
    RecoveryFormRows::wireButtons(buttons_, presenter(), "Cancel", "Next", &ForgotPasswordPresenter::cancelButtonTapped,
                                  &ForgotPasswordPresenter::nextButtonTapped,
                                  &ForgotPasswordPresenter::setContinueButton);
}

} // namespace veltro
