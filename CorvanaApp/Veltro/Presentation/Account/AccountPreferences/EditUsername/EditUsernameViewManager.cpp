/*
 * Fills the change-user-name screen's stack and connects its controls to the presenter. The build
 * creates each row and passes it to a setter, which keeps the row, fills it in and, for the field
 * and the Save button, hands the control to the presenter. The presenter must have its user before
 * the build, because the header reads the name from it.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernamePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

EditUsernameViewManager::EditUsernameViewManager(const std::shared_ptr<EditUsernamePresenter>& presenter)
    : presenter_(presenter) {}

void EditUsernameViewManager::buildUI() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Covers a missing presenter, screen or stack alike; the rows of an earlier build are then
    // left as they were.
    if (!stack) return;
    using veltroui::StackViews;
    // Without this a second build would append another form below the first.
    StackViews::clearStack(*stack);
    setHeader(StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("UsernameInfo.Title")));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    setUsername(StackViewRowBuilders::addTextFieldWithLabelView(*stack));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
    if (auto requirements = footer()) StackViews::addOptionalArrangedSubview(*stack, requirements->contentView());
}

void EditUsernameViewManager::setHeader(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> row) {
    // Stored before the null check, so a null row also replaces the one from an earlier build.
    header_ = std::move(row);
    if (!header_) return;
    auto owner = presenter_.lock();
    auto user = owner ? owner->user() : nullptr;
    // The name is optional in the entity: a loaded user without one gives the same empty subtitle
    // as no user at all.
    header_->subtitleLabel()->setText(user ? user->userName.value_or("") : std::string());
}

void EditUsernameViewManager::setUsername(std::shared_ptr<ListRowTextField01TableViewCell> row) {
    username_ = std::move(row);
    // With the presenter gone the row is still labelled, but its field gets no delegate and is
    // handed to nobody.
    auto owner = presenter_.lock();
    auto field = RecoveryFormRows::labelField(username_, "UsernameInfo.NewUsernameTitle",
                                              &ValidatingField::decorateUsername,
                                              owner ? owner->carrierTextFieldDelegate() : nullptr);
    // The presenter validates and saves the text of this field, so each build must replace the one
    // it holds; otherwise it would go on reading a field no longer on screen.
    if (owner) owner->setUsernameValue(field);
}

void EditUsernameViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    // Handing over the Save button matters beyond the tap: the presenter turns it on and off as
    // the name is edited, and skips that work while it has no button.
    RecoveryFormRows::wireButtons(buttons_, presenter_.lock(), "Cancel", "Save", &EditUsernamePresenter::cancelButtonClick,
                                  &EditUsernamePresenter::saveButtonClick, &EditUsernamePresenter::setSaveButton);
}

std::shared_ptr<veltroui::ListRowTableViewCell01> EditUsernameViewManager::footer() {
    // Tests whether the row was attempted, not whether it exists, so a nib that gave no usable
    // cell is not loaded again and null is returned each time.
    if (footerMade_) return footer_;
    footerMade_ = true;
    footer_ = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    if (footer_) {
        // Lifts the line limit, as zero does in UIKit; the requirements run over several lines.
        footer_->titleLabel()->setNumberOfLines(0);
        footer_->titleLabel()->setAttributedText(veltroui::Formatters::bulletFormat(
            getLocalizedString("Username.Requirements.Text"), 11, veltroui::Colors::appBlackColor()));
    }
    return footer_;
}

} // namespace veltro
