/*
 * Fills the screen's stack with the rows of the e-mail form, from top to bottom, and gives the
 * presenter the two parts it works with later: the new-address field and the Save button. The
 * presenter calls buildUI once the user is loaded; the current address and the text delegate are
 * read from it, so both must be set by then.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

EditEmailIDViewManager::EditEmailIDViewManager(const std::shared_ptr<EditEmailIDPresenter>& presenter)
    : presenter_(presenter) {}

void EditEmailIDViewManager::buildUI() {
    auto owner = presenter_.lock();
    // Each step passes a null on, so a missing presenter, screen or stack all end at the one check
    // below.
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    // Rows left from an earlier build are removed first; otherwise a second build would show the
    // form twice.
    StackViews::clearStack(*stack);
    // The heading has a key of its own: "EmailInfo.Title" is also the word put
    // inside a sentence ("por correo electrónico"), which a heading begins
    // with a capital.
    emailIDCell_ = StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("EmailInfo.Heading"));
    if (emailIDCell_) {
        auto user = owner->userEntity();
        // Without a user or an address the subtitle is set to an empty text.
        emailIDCell_->subtitleLabel()->setText(user ? user->email.value_or("") : std::string());
    }
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    newEmailCell_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    // The presenter asks this field for its text and validity after every edit; until it is set,
    // carrierTextFieldChanged takes the address as invalid.
    owner->setNewEmailField(RecoveryFormRows::labelField(newEmailCell_, "EmailInfo.NewEmailTitle",
                                                         &ValidatingField::decorateEmail, owner->carrierTextDelegate()));
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    // The handlers are given as presenter methods, Cancel's before Save's, in the order of the two
    // titles. setSaveButton passes the button to the presenter, which enables it once the new
    // address is valid.
    RecoveryFormRows::wireButtons(buttons_, owner, "Cancel", "Save", &EditEmailIDPresenter::cancelClicked,
                                  &EditEmailIDPresenter::saveClicked, &EditEmailIDPresenter::setSaveButton);
}

} // namespace veltro
