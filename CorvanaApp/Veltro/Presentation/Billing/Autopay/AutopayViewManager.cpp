/*
 * Turns the state the presenter has loaded into rows of the screen's stack and sends taps back to
 * the presenter. The build starts from the presenter, reaches the stack through its screen, and
 * does nothing when one of them is gone. Rows read the presenter's values while they are being
 * made, so a build belongs after the load and after the choice of the method. The presenter owns
 * this manager and is held weakly here and in the tap closures, so neither keeps the other alive.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewManager.hpp"

#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

} // namespace

AutopayViewManager::AutopayViewManager(const std::shared_ptr<AutopayPresenter>& presenter) : presenter_(presenter) {}

std::shared_ptr<veltroui::ListRowTableViewCell01> AutopayViewManager::autopayDescription() {
    // Text and colour are set on the first call only, as they depend on nothing that a reload
    // brings. Clearing the stack leaves this cell alive, because the member still holds it.
    if (!autopayDescription_) {
        autopayDescription_ = std::make_shared<veltroui::ListRowTableViewCell01>();
        autopayDescription_->titleLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Autopay.Description"), FontStyle::Body1));
        autopayDescription_->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    }
    return autopayDescription_;
}

std::shared_ptr<CreditCardOwnershipView> AutopayViewManager::creditCardOwnershipView() {
    // The question and the legal text are read from the presenter on the first call only. That
    // call must come after the pass that loads them: an absent text becomes an empty label, and
    // later calls return the same view without filling it again.
    if (!creditCardOwnershipView_) {
        auto owner = presenter();
        creditCardOwnershipView_ = CreditCardOwnershipView::make();
        creditCardOwnershipView_->legalText()->setAttributedText(StyledText::getAttributedText(
            owner ? owner->poofDisclaimer().value_or("") : std::string(), FontStyle::Legal));
        creditCardOwnershipView_->title()->setAttributedText(StyledText::getAttributedText(
            owner ? owner->poofQuestion().value_or("") : std::string(), FontStyle::Body1));
        // The customer's answer arrives at the presenter's optionSelected, which also runs the
        // Authorize rule again; this class does not see it.
        creditCardOwnershipView_->setDelegate(owner);
    }
    return creditCardOwnershipView_;
}

std::shared_ptr<ListRowDisclaimerCell> AutopayViewManager::termsAndConditions() {
    if (!termsAndConditions_) {
        termsAndConditions_ = std::make_shared<ListRowDisclaimerCell>();
        // A tap on the notice opens the terms page. The cell's own recogniser
        // takes the tap, so the page is its click action: a second recogniser
        // beside it would never hear the tap.
        std::weak_ptr<AutopayPresenter> weak = presenter();
        // This closure lives in a cell that the manager keeps, and the presenter keeps the
        // manager. A strong pointer captured here would close that circle and none of the three
        // would be freed.
        termsAndConditions_->setup(getLocalizedString("Billing.QuickPay.ReviewChanges.Disclaimer.Button"),
                                   getLocalizedString("Billing.QuickPay.TermsAndConditions"), [weak] {
                                       if (auto target = weak.lock()) target->showTermsAndConditions();
                                   });
    }
    return termsAndConditions_;
}

void AutopayViewManager::build() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // A stack can only be reached through a live presenter and its screen, so past this check the
    // owner is used without testing it again.
    if (!stack) return;
    // Every appearance builds again, so without this step the new rows would be added below those
    // of the previous build. From here on, the order of the calls is the order of the rows on the
    // page.
    StackViews::clearStack(*stack);
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addOptionalArrangedSubview(*stack, autopayDescription()->contentView());
    // The member has to be set before the fill, which works on paymentDate_ and returns at once
    // when it is null.
    paymentDate_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    fillPaymentDate();
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);

    const auto& method = owner->selectedPaymentEntity();
    if (method) {
        StackViews::addOptionalArrangedSubview(*stack, addPaymentMethodView());
        StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);
        // The question is put only for a method that is not a checking account and whose ownership
        // is still undefined. A card without an answer gets it; a card with a recorded answer, or
        // a checking account whatever its ownership value, goes straight on to the terms.
        if (method->type != rizirara::PaymentType::Checking && method->isCardAOOwned == rizirara::CardAOOwned::undefined) {
            StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
            // One view serves every build, so it would still show the option picked earlier if its
            // selector were not set back below.
            auto question = creditCardOwnershipView();
            // The page asks again after every load, as its presenter does.
            question->setInitialSelectorState(std::nullopt);
            StackViews::addOptionalArrangedSubview(*stack, question);
            // Reported from inside this branch, so the event is sent once for each build that
            // shows the question and not for pages without it.
            owner->reportPOOFAnalytics();
        }
    } else {
        // An account with no stored method (its only one just removed, or none
        // yet) is told so and offered the add screen: a method row naming
        // nothing would offer Authorize with no way to pay.
        addNoMethodRows();
    }

    StackViews::addOptionalArrangedSubview(*stack, termsAndConditions()->contentView());
    // The status may be null, in which case this notice is left out and the rest of the page is
    // still built.
    const auto& status = owner->financialStatus();
    if (status && status->aslAccount) {
        addNotice(StringFormatting::format(getLocalizedString("AutoPay.EBill.ASL.Message"),
                                           {ConfigManager().getStringValueForKey(WebURLKeys::ASLValue)}));
    }
    // An absent discount and a discount of zero both leave the notice out. A value of 7.5 is first
    // written with two decimals as 7.50, and that text is then placed in the localized message.
    if (const auto discount = owner->availableMacDiscount(); discount && *discount > 0) {
        addNotice(StringFormatting::format(getLocalizedString("AutoPay.Enroll.Discount.Message"),
                                           {StringFormatting::format("%.2f", {static_cast<double>(*discount)})}));
    }
    // These three steps depend on their order. The pair is made, fillButtons hands its right
    // button to the presenter, and only then does the presenter apply its rule. Run earlier, the
    // rule would act on the button of the previous build, or find none on the first one.
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    fillButtons();
    owner->manageRightButton();
}

void AutopayViewManager::fillPaymentDate() {
    auto owner = presenter();
    if (!paymentDate_ || !owner) return;
    paymentDate_->nameLabel()->setAttributedText(StyledText::getAttributedText(
        getLocalizedString("Billing.QuickPay.NextPaymentDate"), FontStyle::Body1, std::nullopt,
        platform::FontWeight::medium));
    std::string shown;
    const auto& status = owner->financialStatus();
    // The day the first automatic payment runs, as the server schedules it:
    // the open bill's due date, else the next due date.
    const auto day = status ? rizirara::AutomaticPaymentDay::of(*status, {}, platform::Clock::current()->now())
                            : std::nullopt;
    // Two steps can come back empty: there may be no scheduled day, as when the status is null,
    // and the day may not convert to a date. In both cases the text stays empty and the row is
    // shown with its name alone.
    if (day) {
        if (const auto date = toDate(*day)) shown = toPaymentDateFormat(*date);
    }
    auto field = paymentDate_->valueTextField();
    field->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
    field->setText(shown);
    // The date is shown, never picked or edited.
    field->setUserInteractionEnabled(false);
    // The row is read as its name and the date.
    paymentDate_->setCustomAccessibility();
}

// Makes a new row on each call and returns its view; placing it in the stack is left to the
// caller. The result is null when the presenter is gone.
std::shared_ptr<platform::View> AutopayViewManager::addPaymentMethodView() {
    auto owner = presenter();
    if (!owner) return nullptr;
    auto row = std::make_shared<veltroui::ListRowTableViewCell09>();
    row->titleLabel()->setAttributedText(StyledText::getAttributedText(
        getLocalizedString("Billing.QuickPay.PaymentMethod"), FontStyle::Body1, std::nullopt,
        platform::FontWeight::medium));
    const auto& method = owner->selectedPaymentEntity();
    // A method saved without a nickname is named by its kind and last digits.
    std::string name = method ? PaymentAmountChecks::storedMethodName(*method) : std::string();
    // For an expired method the name gets a second line: "Home card" becomes "Home card", a line
    // break and the expired title. The colour below applies to the whole subtitle, so the name
    // turns red together with that line.
    if (owner->isCardExpired()) name += "\n" + getLocalizedString("ManagePayment.Expired.Title");
    row->subTitleLabel()->setAttributedText(StyledText::getAttributedText(
        name, FontStyle::Body1,
        owner->isCardExpired() ? veltroui::Colors::appRedColor() : veltroui::Colors::appBlackColor()));
    row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    row->setAccessoryType(platform::TableViewCell::AccessoryType::disclosureIndicator);
    std::weak_ptr<AutopayPresenter> weak = owner;
    // A tap that arrives after the presenter has gone does nothing.
    row->contentView()->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
        if (auto target = weak.lock()) target->goToSelectPayment();
    }));
    return row->contentView();
}

// Appends at the end of the stack, so it must run at the point of the build where the method row
// would otherwise go. Called later, it would put the message and the add row below the terms.
void AutopayViewManager::addNoMethodRows() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    addNotice(getLocalizedString("Autopay.NoPaymentMethod"));
    auto add = StackViewRowBuilders::addLabelView(*stack);
    // Without a label row there is nothing to tap, so the method stops here; the message added
    // above stays on the page.
    if (!add) return;
    add->titleLabel()->setAttributedText(StyledText::getAttributedText(
        getLocalizedString("ManagePayment.AddPayment.Title"), FontStyle::CellTitle, veltroui::Colors::appBlueColor()));
    add->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    std::weak_ptr<AutopayPresenter> weak = owner;
    add->contentView()->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
        if (auto target = weak.lock()) target->addPaymentMethodClicked();
    }));
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);
}

// Makes a new cell for each text, unlike the terms notice, which is kept. One page can carry
// several notices at once, such as the spending limit and the discount, and a single view cannot
// stand in two places of the stack.
void AutopayViewManager::addNotice(const std::string& text) {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    auto notice = std::make_shared<ListRowDisclaimerCell>();
    notice->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    notice->disclaimerTextView()->setAttributedText(StyledText::getAttributedText(text, FontStyle::Legal));
    StackViews::addOptionalArrangedSubview(*stack, notice->contentView());
}

void AutopayViewManager::fillButtons() {
    auto owner = presenter();
    if (!buttons_ || !owner) return;
    std::weak_ptr<AutopayPresenter> weak = owner;
    buttons_->leftButton()->setTitle(getLocalizedString("Cancel"));
    // The one "Authorize" of the payment screens' tables: the review sheet's.
    buttons_->rightButton()->setTitle(getLocalizedString("Billing.QuickPay.Authorize"));
    buttons_->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->cancelClicked();
    });
    buttons_->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->authorizeClicked();
    });
    // The presenter enables and disables Authorize through this pointer. Each build makes a new
    // pair of buttons, so the pointer has to be replaced each time; otherwise the presenter would
    // go on switching a button that is no longer on the page.
    owner->authorizeButton = buttons_->rightButton();
}

} // namespace veltro
