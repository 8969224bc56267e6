/*
 * Lays out the change-password rows in the screen's stack and hands the presenter the controls it
 * works with later. The build reaches the stack through the presenter and its screen, empties it,
 * then appends from top to bottom, so the order of calls is the order on screen. The two password
 * fields and the Save button go back through the presenter's setters, while the rows stay here.
 * The requirements row alone survives a rebuild.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

// Held weakly, since a strong pointer back to the owner would keep both alive for good.
EditPasswordViewManager::EditPasswordViewManager(const std::shared_ptr<EditPasswordPresenter>& presenter)
    : presenter_(presenter) {}

void EditPasswordViewManager::buildUI() {
    // Each link may be missing: a presenter already gone, no screen or no stack all end as a null
    // stack, and the build returns before it touches a row or a setter. The locked pointer also
    // keeps the presenter alive until the build ends.
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    // No null check is needed on the owner here, because a non-null stack can only have come
    // through it. Both fields share this one delegate.
    const auto textDelegate = owner->carrierTextDelegate();
    StackViews::clearStack(*stack);
    header_ = StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("PasswordInfo.Title"));
    // The builder was given a title alone, so the subtitle is blanked here; the header itself may
    // be null.
    if (header_) header_->subtitleLabel()->setText("");
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    newPassword_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    // Each build gives the presenter the field of the new row, replacing the one whose row was
    // just cleared from the stack.
    owner->setNewPassword(RecoveryFormRows::labelField(newPassword_, "PasswordInfo.NewPasswordTitle",
                                                       &ValidatingField::decoratePassword, textDelegate));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    confirmPassword_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    owner->setConfirmNewPassword(RecoveryFormRows::labelField(confirmPassword_, "PasswordInfo.ConfirmNewPasswordTitle",
                                                              &ValidatingField::decoratePassword, textDelegate));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    // On the application's background like every form's button row, not a
    // colour of the cell's own: the other profile forms and the requirements
    // below sit on that background, and a band of the cell's colour would set
    // Cancel and Save apart from the form they belong to.
    RecoveryFormRows::wireButtons(buttons_, owner, "Cancel", "Save", &EditPasswordPresenter::cancelClicked,
                                  &EditPasswordPresenter::saveClicked, &EditPasswordPresenter::setSaveButton);
    // Without the requirements row the form simply ends at the buttons.
    if (auto requirements = passwordRequirements()) {
        StackViews::addOptionalArrangedSubview(*stack, requirements->contentView());
    }
}

std::shared_ptr<veltroui::ListRowTableViewCell01> EditPasswordViewManager::passwordRequirements() {
    // The flag is tested rather than the pointer, so a null result is remembered too: if the first
    // attempt yields no cell, later builds get null without loading the nib again.
    if (passwordRequirementsMade_) return passwordRequirements_;
    passwordRequirementsMade_ = true;
    // The cast gives null when the nib yields a view of another type.
    passwordRequirements_ =
        std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (passwordRequirements_) {
        // Zero means no line limit, as in UIKit, so the bulleted text can wrap over as many lines
        // as it needs.
        passwordRequirements_->titleLabel()->setNumberOfLines(0);
        passwordRequirements_->titleLabel()->setAttributedText(veltroui::Formatters::bulletFormat(
            getLocalizedString("Password.Requirements.Text"), 11, veltroui::Colors::appBlackColor()));
    }
    return passwordRequirements_;
}

} // namespace veltro
