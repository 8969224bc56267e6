/*
 * Turns the presenter's contracts into rows of the screen's stack, one contract per step of a
 * sliced job. displayCells takes the contracts once and starts the job; its first step takes the
 * old rows off, and each step with a contract adds the pending block and then the current one. The
 * small row helpers above the class give both blocks the same look. The stack is looked up anew
 * through the weakly held presenter in each step and block, so a screen that has gone ends the
 * work quietly. Taps go back to the presenter, also held weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;
using AgreementContract = rizirara::SubscriptionContractEntity::Contract;

// Null as soon as the presenter, its screen or the screen's stack is missing; callers take that as
// nothing to lay out.
std::shared_ptr<platform::StackView> agreementsStack(const std::weak_ptr<ZuvaViewAgreementsPresenter>& presenter) {
    auto owner = presenter.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    return screen ? screen->stackView() : nullptr;
}

void agreementsSpacer(platform::StackView& stack) { StackViews::addSpacerView(stack, veltroui::Colors::appWhiteColor(), 10); }

void agreementsDivider(platform::StackView& stack) {
    StackViews::addDividerView(stack, veltroui::DividerStyle::sectionBreak);
}

// A status line: a coloured dot before the text.
void agreementStatusRow(platform::StackView& stack, platform::Color color, double y,
                        const std::optional<std::string>& text) {
    auto cell = std::make_shared<ListRowLabelWithCircleViewCell>();
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // Without a text the row is still added, but with neither dot nor title set, so the block
    // keeps its shape.
    if (text && cell->circleView()) {
        UIUtil::drawCircleWithColor(color, *cell->circleView(), 5, y, 5);
        cell->titleLabel()->setAttributedText(StyledText::getAttributedText(*text, FontStyle::CellTitle));
        // The status goes on on a second line where its day does not fit ("a partir del 30 de ene de 2027").
        cell->titleLabel()->setNumberOfLines(0);
    }
    StackViews::addOptionalArrangedSubview(stack, cell->contentView());
}

void agreementNameRow(platform::StackView& stack, const std::optional<std::string>& name) {
    auto cell = std::make_shared<veltroui::ListRowTableViewCell01>();
    // A missing name gives an empty title rather than no row.
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(name.value_or(""), FontStyle::CellTitle));
    cell->contentView()->setBackgroundColor(platform::Color::white());
    StackViews::addOptionalArrangedSubview(stack, cell->contentView());
}

// A title and its value; no value keeps the row's own text.
void agreementValueRow(platform::StackView& stack, const std::string& titleKey, const std::optional<std::string>& value) {
    auto cell = std::make_shared<veltroui::ListRowTableViewCell09>();
    cell->titleLabel()->setText(getLocalizedString(titleKey));
    if (value) cell->subTitleLabel()->setText(*value);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    StackViews::addOptionalArrangedSubview(stack, cell->contentView());
}

// A number that cannot be formatted reads as 0; 24 gives "24", a space and the localized word for
// months.
std::string agreementMonths(long long months) {
    return Utils::intToString(months).value_or("0") + " " + getLocalizedString("Account.Summary.Months");
}

} // namespace

ZuvaViewAgreementsViewManager::ZuvaViewAgreementsViewManager(const std::shared_ptr<ZuvaViewAgreementsPresenter>& presenter)
    : presenter_(presenter) {}

void ZuvaViewAgreementsViewManager::displayCells() {
    auto owner = presenter_.lock();
    // The steps below share this one entity, so a load that replaces the presenter's contracts
    // midway cannot mix two answers in one layout.
    const auto entity = owner ? owner->subscriptionContractEnity() : nullptr;
    // Leaves before startLater, so without a stack a layout already under way is not replaced.
    if (!agreementsStack(presenter_)) return;
    // From the next turn on, so the answer's own work ends first; the old rows
    // go in the same turn as the first new ones come.
    std::weak_ptr<ZuvaViewAgreementsViewManager> weak = weak_from_this();
    // (The first step clears and lays out the first contract, so a slow clear
    // never leaves a turn with no rows at all.)
    const std::size_t contracts = entity ? entity->contracts.size() : 0;
    // At least one step runs even with no contracts, since the clearing is done in step 0. Three
    // contracts make steps 0, 1 and 2; none makes step 0 alone, which only empties the stack.
    building_.startLater(std::max<std::size_t>(1, contracts), [weak, entity, contracts](std::size_t index) {
        auto manager = weak.lock();
        auto stack = manager ? agreementsStack(manager->presenter_) : nullptr;
        if (!stack) return;
        if (index == 0) {
            // The old rows leave the page now and are let go over the steps to come.
            manager->leaving_ = StackViews::takeArrangedSubviews(*stack);
            // The old link cells go only after their rows have left the stack, so no visible link
            // loses the cell behind it.
            manager->links_.clear();
        }
        // The number handed over is the steps left, this one included: 3, 2, 1 for three
        // contracts, and 1 for none.
        StackViews::letGoOfSome(manager->leaving_, std::max<std::size_t>(1, contracts) - index);
        // Reached with no contracts, when entity may be null; the return keeps the lines below
        // from reading through it.
        if (index >= contracts) return;
        manager->setupPendingAgreementView(entity->contracts[index]);
        manager->setupCurrentAgreementView(entity->contracts[index]);
    });
}

void ZuvaViewAgreementsViewManager::setupPendingAgreementView(const AgreementContract& contract) {
    auto stack = agreementsStack(presenter_);
    // The details are dereferenced right after this, so the block relies on hasPendingIBPPO()
    // being true only when PPOContractDetails is set.
    if (!stack || !contract.hasPendingIBPPO()) return;
    const auto& details = *contract.PPOContractDetails;
    agreementsSpacer(*stack);
    // The starting day is the first installment's due date, put in as the contract gives it; the
    // current block, by contrast, parses and reformats its date.
    agreementStatusRow(*stack, veltroui::Colors::appYellowColor(), 4,
                       StringFormatting::format(getLocalizedString("View.Agreement.Starting.On.Text"),
                                                {details.firstInstallmentDueDate}));
    agreementsSpacer(*stack);
    agreementsDivider(*stack);
    agreementNameRow(*stack, contract.itemName);
    agreementValueRow(*stack, "View.Agreement.Term",
                      std::to_string(details.term) + " " + getLocalizedString("Account.Summary.Months"));
    // An amount that cannot be formatted becomes an empty string, which counts as a value and so
    // blanks the row's own text.
    agreementValueRow(*stack, "Installment.Amount.Title", Utils::doubleToCurrency(details.installmentAmount).value_or(""));
    agreementValueRow(*stack, "First.Month.DueDate.Title", details.firstInstallmentDueDate);
    agreementValueRow(*stack, "Last.Month.DueDate.Title", details.lastInstallmentDueDate);
    // Without a sequence number the cancellation could not find the agreement.
    if (contract.canCancelIBPPO && contract.sequenceNumber) {
        auto cell = std::make_shared<veltroui::ListRowButtonTableViewCell>();
        auto button = cell->button();
        button->setTitle(getLocalizedString("Cancel"));
        button->setTag(*contract.sequenceNumber);
        button->setLook(true, false);
        // The number is copied into the action, so the tap does not depend on the contract still
        // being there. The weak presenter keeps the button from holding it alive through the
        // screen's own rows.
        const int sequenceNumber = *contract.sequenceNumber;
        std::weak_ptr<ZuvaViewAgreementsPresenter> weak = presenter_;
        button->addAction(platform::ControlEvent::touchUpInside, [weak, sequenceNumber] {
            if (auto owner = weak.lock()) owner->cancelClicked(sequenceNumber);
        });
        cell->contentView()->setBackgroundColor(platform::Color::white());
        stack->addArrangedSubview(cell->contentView());
    }
    agreementsDivider(*stack);
}

void ZuvaViewAgreementsViewManager::setupCurrentAgreementView(const AgreementContract& contract) {
    auto stack = agreementsStack(presenter_);
    if (!stack) return;
    // Stays empty when the start date is missing or cannot be parsed; the status row then shows no
    // text and no dot instead of a sentence with a gap for the day.
    std::optional<std::string> since;
    if (contract.startDate) {
        if (const auto date = toDate(*contract.startDate)) since = toPaymentDateFormat(*date);
    }
    agreementsSpacer(*stack);
    agreementStatusRow(*stack, veltroui::Colors::appGreenColor(), 5,
                       since ? std::optional(StringFormatting::format(
                                   getLocalizedString("View.Agreement.Current.Agreement"), {*since}))
                             : std::nullopt);
    agreementsSpacer(*stack);
    agreementsDivider(*stack);
    auto name = std::make_shared<veltroui::ListRowTableViewCell01>();
    name->titleLabel()->setText(contract.itemName.value_or(""));
    name->contentView()->setBackgroundColor(platform::Color::white());
    StackViews::addOptionalArrangedSubview(*stack, name->contentView());
    agreementValueRow(*stack, "Account.Summary.InstallmentBilling",
                      Utils::doubleToCurrency(contract.monthlyPayment).value_or(""));
    // How long the agreement runs, as the Dashboard's tile says it; the server's
    // "durationInMonths" counts the months run so far, which with the time
    // remaining makes up the term.
    agreementValueRow(*stack, "Account.Summary.Duration", agreementMonths(contract.contractTermInMonths));
    // Unlike the term above, the remaining time may be absent. It is passed on as no value, not as
    // 0 months, so the row keeps its own text and does not claim that the agreement has ended.
    agreementValueRow(*stack, "Account.Summary.TimeRemaining",
                      contract.timeRemainingInMonths ? std::optional(agreementMonths(*contract.timeRemainingInMonths))
                                                     : std::nullopt);
    // Without a purchase amount the whole row is left out, where the other rows stay with an empty
    // or default value.
    if (contract.amtFromCustToPurchase) {
        agreementValueRow(*stack, "Accounts.Lease.Ownit", Utils::doubleToCurrency(contract.amtFromCustToPurchase));
    }
    auto link = std::make_shared<ListRowDisclaimerCell>();
    const auto text = getLocalizedString("View.Agreement.Contract");
    // Each link carries its own copy of the id, because the presenter has a single contractID for
    // all of them. The tap sets it just before launching, so the document opened is that of the
    // row tapped, whichever was opened before.
    const auto contractID = contract.contractID;
    std::weak_ptr<ZuvaViewAgreementsPresenter> weak = presenter_;
    link->setup(text, text, veltroui::FontStyles::GetFont(FontStyle::CellTitle), [weak, contractID] {
        auto owner = weak.lock();
        if (!owner) return;
        owner->setContractID(contractID);
        owner->launchViewAgreements();
    });
    link->disclaimerTextView()->setUserInteractionEnabled(true);
    link->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    stack->addArrangedSubview(link->contentView());
    // The stack receives only the content view. Without this reference the cell would be released
    // when the method returns, and the link's tap would have nothing left to run it.
    links_.push_back(link);
    agreementsDivider(*stack);
}

} // namespace veltro
