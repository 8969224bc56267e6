/*
 * Fills the buyout screen's stack from a subscription contract and its buyout figures. A build
 * clears the stack, looks up the contract with the screen's sequence number, and then adds the
 * amounts, payment card, legal text, buttons and brands from top to bottom. On the way it gives
 * the presenter the amount to pay and the Continue button, and the button taps lead back to the
 * presenter. The presenter is held weakly, so it is locked at the start of each step that needs
 * it, and the work stops early once it is gone.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ZuvaBuyoutViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

// A title and its amount, the title in CellTitle and the amount in Body1.
std::shared_ptr<platform::View> zuvaBuyoutAmountRow(const std::string& title, double amount) {
    // If the amount cannot be formatted, the row still appears, with its title and an empty
    // amount.
    auto row = std::make_shared<veltroui::ListRowTableViewCell09>();
    row->titleLabel()->setAttributedText(StyledText::getAttributedText(title, FontStyle::CellTitle));
    row->subTitleLabel()->setAttributedText(
        StyledText::getAttributedText(Utils::doubleToCurrency(amount).value_or(""), FontStyle::Body1));
    // Only the content view is returned; nothing here keeps the cell object itself.
    return row->contentView();
}

} // namespace

ZuvaBuyoutViewManager::ZuvaBuyoutViewManager(const std::shared_ptr<ZuvaBuyoutPresenter>& presenter)
    : BasePaymentViewManager(presenter), presenter_(presenter) {}

// Called by build with the cell it has just added to the stack. The right button is handed over
// last, when its title and tap are already set.
void ZuvaBuyoutViewManager::setButtons(std::shared_ptr<TwoButtonsTableViewCell> cell) {
    // The cell is stored before the check, so a null cell clears buttons_, and a cell that comes
    // without a live presenter is kept but gets no titles or taps.
    buttons_ = std::move(cell);
    auto owner = presenter();
    if (!buttons_ || !owner) return;
    buttons_->leftButton()->setTitle(getLocalizedString("Cancel"));
    buttons_->rightButton()->setTitle(getLocalizedString("Continue"));
    buttons_->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // The taps capture a weak reference; a strong one would let the buttons keep the presenter
    // alive. A tap after the presenter is gone does nothing.
    std::weak_ptr<ZuvaBuyoutPresenter> weak = owner;
    buttons_->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->cancelClicked();
    });
    buttons_->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->agreeClicked();
    });
    owner->authorizeButton = buttons_->rightButton();
}

void ZuvaBuyoutViewManager::build(
    const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity,
    const std::shared_ptr<rizirara::BuyoutInfoEntity>& buyoutInfoEntity, const std::optional<PaymentMethodViewModel>&) {
    // The screen is needed for its sequence number. Without a presenter, screen or stack the
    // method returns before clearing, so rows from an earlier build stay as they are.
    auto owner = presenter();
    auto screen = owner ? owner->zuvaBuyoutViewController() : nullptr;
    auto stack = mainStackView();
    if (!screen || !stack) return;
    // Clearing first makes build repeatable; otherwise a second call would add its rows below the
    // first ones.
    StackViews::clearStack(*stack);
    StackViews::addHeader(*stack, getLocalizedString("Own.It.Now"));

    if (!subscriptionContractEntity || !buyoutInfoEntity) return;
    const auto& contracts = subscriptionContractEntity->contracts;
    const auto sequence = screen->sequenceNumber();
    // A screen without a sequence number matches no contract. Without that test, a contract that
    // also lacks a number could match on two empty values. If several contracts share the number,
    // the first one is used.
    const auto contract = std::find_if(contracts.begin(), contracts.end(), [&](const auto& candidate) {
        return sequence && candidate.sequenceNumber == sequence;
    });
    if (contract == contracts.end()) return;

    StackViews::addSpacerView(*stack, platform::Color::clear(), 10);
    // Set from the same field as the "Amount.Due.Today" row, so the amount shown and the amount
    // paid agree. The early returns above leave the presenter's amount untouched.
    owner->setPostPaymentAmount(buyoutInfoEntity->totalPayoffAmount);
    StackViews::addOptionalArrangedSubview(
        *stack, zuvaBuyoutAmountRow(contract->itemName.value_or(""), buyoutInfoEntity->amtFromCustToPurchase));
    StackViews::addOptionalArrangedSubview(
        *stack, zuvaBuyoutAmountRow(getLocalizedString("Unbilled.Taxes"), buyoutInfoEntity->unbilledTaxAmount));
    // The total is taken as delivered, not added up here: with 100 to purchase, 8 in taxes and a
    // total of 105, this row shows 105.
    StackViews::addOptionalArrangedSubview(
        *stack, zuvaBuyoutAmountRow(getLocalizedString("Amount.Due.Today"), buyoutInfoEntity->totalPayoffAmount));
    StackViews::addSpacerView(*stack);
    StackViews::addOptionalArrangedSubview(*stack, getPaymentMethodCard());
    StackViews::addSpacerView(*stack, platform::Color::clear(), 10);

    auto legal = std::make_shared<veltroui::ListRowTableViewCell01>();
    legal->titleLabel()->setAttributedText(
        StyledText::getAttributedText(getLocalizedString("Zuva.Buy.It.Now.Legal.Text"), FontStyle::Legal));
    StackViews::addOptionalArrangedSubview(*stack, legal->contentView());

    setButtons(StackViewRowBuilders::addTwoButtonView(*stack));
    // Must follow setButtons, so that authorizeButton is already this build's Continue button when
    // the presenter manages it.
    owner->manageRightButton();
    StackViews::addSpacerView(*stack);
    // The brands row is added only when the presenter lists at least one allowed payment method;
    // with an empty list, setAcceptedBrands is not called.
    if (!owner->getallowedPaymentMethods().empty()) {
        setAcceptedBrands(AcceptedBrandsTableViewCell::addAcceptedBrandsView(*stack));
    }
}

} // namespace veltro
