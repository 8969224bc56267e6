/*
 * Builds the reset-password form and connects it to the presenter, which asks for it once the
 * password rules have been loaded and rendered. Both password rows are prepared by one shared
 * helper and then handed to the presenter, which compares their texts to decide on "Save". The
 * rules row is created once and reads the presenter's rules at that moment, so the rules must be
 * stored before the form is built.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

// A password row: placeholder, secure entry, its return key, and the presenter's delegate.
std::shared_ptr<ValidatingField> decorateResetPasswordRow(const std::shared_ptr<ListRowText01TableViewCell>& row,
                                                          const std::shared_ptr<ResetPasswordPresenter>& owner,
                                                          const std::string& placeholderKey,
                                                          platform::ReturnKeyType returnKey) {
    // A missing row and a row without a text box end alike in a null field, which the callers pass
    // on to the presenter.
    auto field = row ? row->textboxEntry() : nullptr;
    if (!field) return nullptr;
    field->setPlaceholder(getLocalizedString(placeholderKey));
    field->decoratePassword();
    field->setReturnKeyType(returnKey);
    // Binds the field to the delegate the presenter holds now; presentScene() makes it before it
    // loads the rules, so it is there when the form is built.
    field->set(row, owner ? owner->carrierTextFieldDelegate() : nullptr);
    return field;
}

} // namespace

ResetPasswordViewManager::ResetPasswordViewManager(const std::shared_ptr<ResetPasswordPresenter>& presenter)
    : presenter_(presenter) {}

void ResetPasswordViewManager::setUpBuilderView() {
    auto owner = presenter();
    auto stack = RecoveryFormRows::emptiedStack(owner ? owner->viewController() : nullptr);
    if (!stack) return;
    using veltroui::StackViews;
    StackViews::addHeader(*stack, getLocalizedString("ResetPassword.SectionHeader"));
    // This also gives the presenter its new-password field, the sign by which presentScene() knows
    // that the form is built and must not be loaded again.
    setNewPassword(StackViewRowBuilders::addTextFieldView(*stack, false));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    setConfirmPassword(StackViewRowBuilders::addTextFieldView(*stack, false));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack);
    auto rules = passwordReq();
    // Without a rules row a null view is passed on, and the code carries on to the buttons.
    StackViews::addOptionalArrangedSubview(*stack, rules ? rules->contentView() : nullptr, false);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

void ResetPasswordViewManager::setNewPassword(std::shared_ptr<ListRowText01TableViewCell> row) {
    newPassword_ = std::move(row);
    auto owner = presenter();
    // The "next" key matches the presenter's carrierTextFieldShouldReturn(), which moves the focus
    // from this field to the confirmation.
    auto field = decorateResetPasswordRow(newPassword_, owner, "PasswordInfo.NewPasswordTitle",
                                          platform::ReturnKeyType::next);
    if (owner) owner->setNewPassword(field);
}

void ResetPasswordViewManager::setConfirmPassword(std::shared_ptr<ListRowText01TableViewCell> row) {
    confirmPassword_ = std::move(row);
    auto owner = presenter();
    // The last field of the form, hence "done": the presenter moves the focus on from the
    // new-password field alone.
    auto field = decorateResetPasswordRow(confirmPassword_, owner, "PasswordInfo.ConfirmNewPasswordTitle",
                                          platform::ReturnKeyType::done);
    if (owner) owner->setConfirmNewPassword(field);
}

std::shared_ptr<veltroui::ListRowTableViewCell01> ResetPasswordViewManager::passwordReq() {
    // The flag is tested rather than the pointer, so a nib that gave no row of this type is not
    // loaded again on later calls; they return the same null.
    if (passwordReqMade_) return passwordReq_;
    passwordReqMade_ = true;
    passwordReq_ = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (passwordReq_) {
        auto owner = presenter();
        // Zero means no limit on lines, so rules of any length wrap instead of being cut off after
        // the first line.
        passwordReq_->titleLabel()->setNumberOfLines(0);
        // Read once, as the row is made: rules that change later do not reach this label. If the
        // presenter has gone, the label gets an empty optional.
        passwordReq_->titleLabel()->setAttributedText(owner ? owner->passwordRules()
                                                            : std::optional<platform::AttributedString>());
    }
    return passwordReq_;
}

void ResetPasswordViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    RecoveryFormRows::wireButtons(buttons_, presenter(), "Cancel", "Save", &ResetPasswordPresenter::cancelButtonTapped,
                                  &ResetPasswordPresenter::save, &ResetPasswordPresenter::setContinueButton);
}

} // namespace veltro
