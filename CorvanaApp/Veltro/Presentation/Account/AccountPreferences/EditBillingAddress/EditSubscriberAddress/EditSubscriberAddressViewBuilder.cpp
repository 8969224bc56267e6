/*
 * Turns the loaded lines and two addresses into the page's views and routes their taps back to the
 * presenter. A build stores the addresses, reaches the screen's stack through the presenter,
 * empties it and fills it from top to bottom, so the order of the calls is the order on screen.
 * The rows, bar and buttons it keeps are the ones the presenter later reads to count ticks and to
 * guard Save.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/SubscriberAddressView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressRows.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

EditSubscriberAddressViewBuilder::EditSubscriberAddressViewBuilder(
    const std::shared_ptr<EditSubscriberAddressPresenter>& presenter)
    : presenter_(presenter) {}

std::shared_ptr<SubscriberAddressView> EditSubscriberAddressViewBuilder::addressCard(
    const std::shared_ptr<rizirara::BillingAddressEntity>& address, const char* headingKey) {
    auto card = std::dynamic_pointer_cast<SubscriberAddressView>(Utils::getViewFromNib(SubscriberAddressView::kNibName));
    // Covers both a nib that does not yield this view type and a missing address; callers get null
    // in either case.
    if (!card || !address) return nullptr;
    using ornamentable::FontStyle;
    card->title()->setAttributedText(StyledText::getAttributedText(getLocalizedString(headingKey), FontStyle::Body1,
                                                                   std::nullopt, platform::FontWeight::medium));
    std::string street = address->address1;
    // The second address line shares the label with the first, after a line break; an unset or
    // empty one adds no blank line.
    if (address->address2 && !address->address2->empty()) street += "\n" + *address->address2;
    card->address()->setAttributedText(
        StyledText::getAttributedText(SubscriberAddressRows::capitalized(street), FontStyle::Body1));
    // Works on a copy, so the entity keeps its two parts separate for the save. "62701" with
    // "1234" becomes "62701-1234"; without the second part it stays "62701".
    std::string zip = address->zip;
    if (address->zipFourCode && !address->zipFourCode->empty()) zip += "-" + *address->zipFourCode;
    card->cityStateZip()->setAttributedText(StyledText::getAttributedText(
        SubscriberAddressRows::capitalized(address->city) + ", " + address->state + " " + zip, FontStyle::Body1));
    card->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return card;
}

std::shared_ptr<SubscriberAddressView> EditSubscriberAddressViewBuilder::currentAddressView() const {
    return addressCard(currentAddress_, "Change.Address.Current.Address");
}

std::shared_ptr<SubscriberAddressView> EditSubscriberAddressViewBuilder::newAddressView() const {
    return addressCard(newAddress_, "Change.Address.New.Address");
}

void EditSubscriberAddressViewBuilder::build(const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscriberList,
                                             const std::shared_ptr<rizirara::BillingAddressEntity>& currentAddress,
                                             const std::shared_ptr<rizirara::BillingAddressEntity>& newAddress) {
    // Stored before the stack is looked up, because currentAddressView and newAddressView read
    // these members; they are updated even when there is no stack to fill.
    currentAddress_ = currentAddress;
    newAddress_ = newAddress;
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Returns before anything is cleared, so the rows and bar of an earlier build stay. Past this
    // point owner is not null, since the stack was reached through it.
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    const auto white = veltroui::Colors::appWhiteColor();
    // A second appearance rebuilds the page: one copy of it, and only its check boxes count.
    StackViews::clearStack(*stack);
    // Emptied together with the stack: rows left here would still be counted by the presenter's
    // Save though they are no longer on the page.
    subscriberAddressViews_.clear();
    buttonBar_ = nullptr;
    StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, getLocalizedString("Change.Address.title"));
    // If the nib does not yield this cell type, the page is laid out without its subtitle.
    if (auto subtitle = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(
            Utils::getViewFromNib("ListRowTableViewCell01"))) {
        subtitle->titleLabel()->setNumberOfLines(0);
        subtitle->titleLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Change.Address.Subtitle"), ornamentable::FontStyle::Body1));
        // The stack gets the cell's content view, not the cell itself.
        StackViews::addOptionalArrangedSubview(*stack, subtitle->contentView());
    }
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack, white, 20);
    StackViews::addOptionalArrangedSubview(*stack, currentAddressView());
    StackViews::addSpacerView(*stack, white, 15);
    StackViews::addOptionalArrangedSubview(*stack, newAddressView());
    StackViews::addSpacerView(*stack, white, 20);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    std::weak_ptr<EditSubscriberAddressPresenter> weak = owner;
    // The bar and the line rows are SubscriberAddressRows', not this builder's
    // own: the line address selection page shows the same bar and rows, and
    // one road makes both.
    buttonBar_ = SubscriberAddressRows::addButtonBar(*stack, owner->selectAll(), [weak](platform::Button& sender) {
        if (auto target = weak.lock()) target->selectAllClick(sender);
    });
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    // The presenter compares the number of ticked rows with the size of this vector to tell all
    // from some, so it has to hold exactly the rows on the page.
    subscriberAddressViews_ = SubscriberAddressRows::addSubscriberViews(*stack, subscriberList, [weak] {
        if (auto target = weak.lock()) target->checkboxTouched();
    });
    StackViews::addSpacerView(*stack);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

void EditSubscriberAddressViewBuilder::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    // Stored even when null, so buttons() does not go on returning the row of an earlier build.
    buttons_ = std::move(row);
    if (!buttons_) return;
    // The order has to match the wiring below: Cancel is left and Save is right, and the presenter
    // passes the right button to its tap guard.
    RecoveryFormRows::titleButtons(*buttons_, "Cancel", "Save");
    // The presenter owns this builder, which owns the row and so these blocks; a strong pointer in
    // them would close a cycle and none of the three would be freed.
    std::weak_ptr<EditSubscriberAddressPresenter> weak = presenter_;
    buttons_->leftBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->cancelButtonTapped();
    };
    buttons_->rightBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->saveButtonTapped();
    };
}

} // namespace veltro
