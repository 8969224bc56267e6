/*
 * Fills the screen's stack from top to bottom and hands the presenter the pieces it has to read or
 * change later: the count bar, the rows and Continue. The way to the stack runs from the weakly
 * held presenter to its screen, and each step that appends does nothing when part of that way is
 * gone. Taps travel back to the presenter, which then works on the same row objects that the stack
 * shows.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressRows.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryFormRows.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

SubscriberAddressesViewModelBuilder::SubscriberAddressesViewModelBuilder(
    const std::shared_ptr<SubscriberAddressesPresenter>& presenter)
    : presenter_(presenter) {}

// Starts over on each call, so building again replaces the page instead of doubling it. Rows come
// back as new objects with unticked boxes, so ticks made before a rebuild are not kept.
void SubscriberAddressesViewModelBuilder::build() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::StackViews;
    StackViews::clearStack(*stack);
    // addSubscriberView appends to this list. Rows left from an earlier build would still be
    // counted as ticked or unticked although they are no longer on the page, and the select-all
    // title, which compares the ticks with the list's size, would be wrong.
    owner->subscriberAddressViews.clear();
    owner->buttonBar = nullptr;
    setTitleCell(StackViewRowBuilders::addHeaderWithSubTitle(*stack, getLocalizedString("Change.Address.title")));
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    addButtonBar();
    // Without a loaded list the page still gets its header, bar and buttons, just no rows.
    if (const auto& lines = owner->subscribersList()) addSubscriberView(*lines);
    StackViews::addSpacerView(*stack);
    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
}

void SubscriberAddressesViewModelBuilder::addButtonBar() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // The presenter holds the bar, and the bar's button holds this callback. A strong capture
    // would close that ring and keep the presenter alive after the page is left.
    std::weak_ptr<SubscriberAddressesPresenter> weak = owner;
    // The result is null when the bar's nib does not load; SubscriberAddressRows::refresh accepts
    // a null bar.
    owner->buttonBar = SubscriberAddressRows::addButtonBar(*stack, owner->selectAllTitle(), [weak](platform::Button& sender) {
        if (auto target = weak.lock()) target->selectAllClick(sender);
    });
}

void SubscriberAddressesViewModelBuilder::addSubscriberView(
    const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscriberList) {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    std::weak_ptr<SubscriberAddressesPresenter> weak = owner;
    // Without a screen there is no stack to hold the rows, so none is made
    // for the presenter either: it would count ticks of rows nobody sees.
    auto views = SubscriberAddressRows::addSubscriberViews(*stack, subscriberList, [weak] {
        if (auto target = weak.lock()) target->checkboxTouched();
    });
    // Appended, not assigned: a second call adds its rows after those of the first. The presenter
    // shares the row objects with the stack, so a box it sets changes on the page too.
    owner->subscriberAddressViews.insert(owner->subscriberAddressViews.end(), views.begin(), views.end());
}

// A null cell is stored as it is and nothing is styled, so a header that could not be made does
// not stop the rest of the build.
void SubscriberAddressesViewModelBuilder::setTitleCell(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> cell) {
    titleCell_ = std::move(cell);
    if (!titleCell_) return;
    using ornamentable::FontStyle;
    auto subtitle = StyledText::getAttributedText(getLocalizedString("Profile.Subscriber.Address.Description"), FontStyle::Body1);
    subtitle.append(StyledText::getAttributedText(getLocalizedString("Profile.Subscriber.Address.Limit"), FontStyle::Legal));
    titleCell_->subtitleLabel()->setNumberOfLines(0);
    // The subtitle takes as many lines as it needs: the header grows with it.
    titleCell_->contentView()->setFixedHeight(std::nullopt);
    titleCell_->subtitleLabel()->setAttributedText(subtitle);
}

// setContinueButton goes along with the two tap handlers so that the presenter gets the Continue
// button itself and can enable or disable it as ticks change.
void SubscriberAddressesViewModelBuilder::setButtons(std::shared_ptr<TwoButtonsTableViewCell> row) {
    buttons_ = std::move(row);
    RecoveryFormRows::wireButtons(buttons_, presenter_.lock(), "Cancel", "Continue",
                                  &SubscriberAddressesPresenter::cancelClicked,
                                  &SubscriberAddressesPresenter::continueClicked,
                                  &SubscriberAddressesPresenter::setContinueButton);
}

} // namespace veltro
