#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewManager.hpp"

#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTermsAndConditionsItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

std::shared_ptr<veltroui::ListRowTableViewCell09> makePaymentTwoLabelRow(const std::string& first,
                                                                        const std::string& second,
                                                                        FontStyle secondStyle = FontStyle::CellTitle) {
    auto row = std::make_shared<veltroui::ListRowTableViewCell09>();
    row->titleLabel()->setAttributedText(StyledText::getAttributedText(first, FontStyle::Body1));
    row->subTitleLabel()->setAttributedText(StyledText::getAttributedText(second, secondStyle));
    return row;
}

std::shared_ptr<veltroui::ListRowTableViewCell10> makePaymentOneLabelRow(const std::string& text, FontStyle style) {
    auto row = std::make_shared<veltroui::ListRowTableViewCell10>();
    row->titleLabel()->setAttributedText(
        StyledText::getAttributedText(text, style, veltroui::Colors::appBlackColor()));
    return row;
}

// A payment to come, beside the green dot the Billing tab marks such payments
// with. The dot sits in the middle of the row's square dot view.
std::shared_ptr<ListRow30TableViewCell> makePaymentDotRow(const std::string& text) {
    auto row = std::make_shared<ListRow30TableViewCell>();
    row->titleLabel()->setAttributedText(
        StyledText::getAttributedText(text, FontStyle::Body1, veltroui::Colors::appBlackColor()));
    row->drawCircle(veltroui::Colors::appGreenColor(), 6, 6);
    return row;
}

std::string makePaymentFuturePhrase(rizirara::FuturePayment::FuturePaymentType type) {
    using Type = rizirara::FuturePayment::FuturePaymentType;
    if (type == Type::Arrangement) return getLocalizedString("Billing.Payment.Arrangement.On");
    if (type == Type::Scheduled) return getLocalizedString("Billing.Payment.Scheduled.For");
    return "";
}

} // namespace

MakePaymentViewManager::MakePaymentViewManager(const std::shared_ptr<MakePaymentPresenter>& presenter)
    : presenter_(presenter) {}

void MakePaymentViewManager::build() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackview() : nullptr;
    if (!stack || !owner->financialStatus()) return;
    StackViews::clearStack(*stack);
    // The primary line's number heads the form: made once, its number loaded
    // once, and the same row put back on every rebuild.
    if (!subscriber_) {
        ApplicationListRowCells::registerAll();
        subscriber_ = std::dynamic_pointer_cast<SubscriberTableViewCell>(
            Utils::getViewFromNib(SubscriberTableViewCell::kNibName));
        if (subscriber_) subscriber_->configure();
    }
    if (subscriber_) StackViews::addOptionalArrangedSubview(*stack, subscriber_->contentView());
    // The form is headed by its name beneath the line's number, which would
    // otherwise read as the title of the page's content.
    StackViews::addHeader(*stack, getLocalizedString("Billing.Summary.MakePayment"));
    addExpandableView(*owner->financialStatus(), owner->autopay().value_or(false), owner->futurePaymentsEntity());
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    StackViews::addSpacerView(*stack);
    addPaymentDetails();
}

void MakePaymentViewManager::addExpandableView(
    const rizirara::FinancialStatus& financialStatus, bool isAutopay,
    const std::optional<std::vector<std::shared_ptr<rizirara::FuturePayment>>>& futurePayments) {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackview() : nullptr;
    if (!stack) return;
    // The card and its rows are made anew from each load's figures: rows made
    // once and put back would show the first load's total, past-due amount and
    // payments to come after a payment or a reload had changed them.
    auto card = veltroui::ExpandableView::make();
    // Header: the total due with its date, the amount, the past-due amount.
    const auto dueDate = toDate(financialStatus.dueDate);
    const std::string dueBy = dueDate ? StringFormatting::format(getLocalizedString("Billing.Summary.TotalDueBy"),
                                                                 {toPaymentDateFormat(*dueDate)})
                                      : getLocalizedString("Billing.Summary.TotalDue");
    StackViews::addSpacerView(*card->headerStackView());
    card->addHeaderView(makePaymentOneLabelRow(dueBy, FontStyle::H3)->contentView());
    card->addHeaderView(makePaymentOneLabelRow(veltroui::Formatters::formatForCurrencyDisplay(financialStatus.totalDue),
                                               FontStyle::H1)
                            ->contentView());
    if (financialStatus.pastDueAmount && *financialStatus.pastDueAmount > 0) {
        StackViews::addSpacerView(*card->headerStackView());
        card->addHeaderView(makePaymentTwoLabelRow(getLocalizedString("Billing.Summary.PastDueAmount"),
                                                   veltroui::Formatters::formatForCurrencyDisplay(
                                                       *financialStatus.pastDueAmount))
                                ->contentView());
    }
    StackViews::addSpacerView(*card->headerStackView());
    // Body: the next automatic payment, the spending limit, future payments.
    auto& body = *card->bodyStackView();
    if (isAutopay) {
        StackViews::addDividerView(body, veltroui::DividerStyle::fullWidth);
        // The day the bill card and the automatic-payment screens name: while
        // a bill is open the automatic payment runs on its due date.
        const auto day = rizirara::AutomaticPaymentDay::of(
            financialStatus, futurePayments.value_or(std::vector<std::shared_ptr<rizirara::FuturePayment>>{}),
            platform::Clock::current()->now());
        const auto next = day ? toDate(*day) : std::nullopt;
        if (next) {
            card->addBodyView(
                makePaymentDotRow(getLocalizedString("EditPayment.AutoPayScheduledFor") + " " + toPaymentDateFormat(*next))
                    ->contentView());
        }
    }
    if (financialStatus.aslNetBalance && financialStatus.aslSpendingLimit) {
        StackViews::addDividerView(body, veltroui::DividerStyle::fullWidth);
        StackViews::addSpacerView(body, platform::Color::clear(), 5);
        // One sentence in the device's language: a fixed English " of "
        // between the amounts would read wrong in Spanish.
        const std::string used = StringFormatting::format(
            getLocalizedString("Billing.Summary.SpendingLimit.Used"),
            {getLocalizedString("Billing.Summary.SpendingLimit"), CollectionHelpers::toCurrency(*financialStatus.aslNetBalance),
             CollectionHelpers::toCurrency(*financialStatus.aslSpendingLimit)});
        card->addBodyView(makePaymentTwoLabelRow(used, "")->contentView());
        StackViews::addSpacerView(body, platform::Color::clear(), 5);
    }
    if (futurePayments && !futurePayments->empty()) {
        StackViews::addSpacerView(body, platform::Color::clear(), 5);
        if (!body.arrangedSubviews().empty()) StackViews::addDividerView(body, veltroui::DividerStyle::sectionBreak);
        using Type = rizirara::FuturePayment::FuturePaymentType;
        for (const auto& payment : *futurePayments) {
            if (!payment || !payment->paymentType || *payment->paymentType == Type::AutoPay) continue;
            if (!payment->amount || !payment->date) continue;
            const auto date = toDate(*payment->date);
            if (!date) continue;
            card->addBodyView(makePaymentDotRow(veltroui::Formatters::formatForCurrencyDisplay(*payment->amount) + " " +
                                                makePaymentFuturePhrase(*payment->paymentType) + " " +
                                                toPaymentDateFormat(*date))
                                  ->contentView());
        }
    }
    StackViews::addOptionalArrangedSubview(*stack, card, true);
}

void MakePaymentViewManager::addPaymentDetails() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackview() : nullptr;
    if (!stack) return;
    std::weak_ptr<MakePaymentPresenter> weak = owner;

    // The amount, in its display form, under its caption: the number alone
    // would not say what it is, to a person or to a screen reader.
    amountRow_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    const auto& amountRow = amountRow_;
    owner->amountField = amountRow ? amountRow->valueTextField() : nullptr;
    if (owner->amountField) {
        amountRow->nameLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Billing.PaymentAmount.Label"), FontStyle::Body1));
        // Shown as the field shows an amount whenever it is not being edited
        // ("$80.00"): the field takes the plain number ("80.00") on focus and
        // gives the display form back when editing ends, so a form that opened
        // with the plain number would change its look at the first click.
        owner->amountField->setText(owner->postPaymentAmount()
                                        ? veltroui::Formatters::formatForCurrencyDisplay(*owner->postPaymentAmount())
                                        : std::string());
        owner->amountField->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
        owner->amountField->decorateAmount();
        owner->amountField->setReturnKeyType(platform::ReturnKeyType::next);
        owner->amountField->set(amountRow, owner->carrierTextFieldDelegate());
        amountRow->setCustomAccessibility(true);
    }
    StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    // Today's date: a tap explains that only today can be chosen. It is
    // shown as text, not as a disabled field, which a person (or a screen
    // reader) would take for a date that could be changed once enabled.
    auto dateRow = makePaymentTwoLabelRow(getLocalizedString("Billing.PaymentDate.Label"),
                                          toPaymentDateFormat(platform::Clock::current()->now()), FontStyle::Body1);
    dateRow->contentView()->setAccessibilityTraits(platform::AccessibilityTraits::button);
    dateRow->contentView()->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
        if (auto target = weak.lock()) target->dateFieldClicked();
    }));
    StackViews::addOptionalArrangedSubview(*stack, dateRow->contentView());
    StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);

    // The payment method row: the chooser when a method is there, else the add screen.
    const auto [methodText, hasMethod] = owner->getDefaultPaymentMethod();
    auto methodRow = makePaymentTwoLabelRow(getLocalizedString("Billing.PaymentMethod.Label"), methodText, FontStyle::Body1);
    // A screen reader says the row is pressed to choose another way to pay.
    methodRow->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    methodRow->contentView()->setAccessibilityTraits(platform::AccessibilityTraits::button);
    methodRow->contentView()->setAccessibilityHint(
        NSLocalizedAccessibilityString("Accessibility.MakePayment.Hint", "select other pay method"));
    const bool opensChooser = hasMethod;
    methodRow->contentView()->addGestureRecognizer(
        std::make_shared<platform::TapGestureRecognizer>([weak, opensChooser](auto&) {
            auto target = weak.lock();
            if (!target) return;
            if (opensChooser) {
                target->paymentMethodClicked();
            } else {
                target->addPaymentMethodClicked();
            }
        }));
    StackViews::addOptionalArrangedSubview(*stack, methodRow->contentView());
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);

    // An expired stored card asks for its new expiry date.
    const auto& entity = owner->paymentMethodEntity();
    owner->expirydateField = nullptr;
    expiryRow_ = nullptr;
    if (!owner->oneTimeCredit() && !owner->oneTimeChecking() && entity && entity->expDate &&
        hasExpirationDateExpired(*entity->expDate)) {
        StackViews::addDividerView(*stack, veltroui::DividerStyle::inset);
        expiryRow_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
        const auto& expiryRow = expiryRow_;
        owner->expirydateField = expiryRow ? expiryRow->valueTextField() : nullptr;
        // The expiry date's set-up: the row's one caller is here, so it is
        // written where the row is made.
        if (owner->expirydateField) {
            expiryRow->nameLabel()->setAttributedText(StyledText::getAttributedText(
                getLocalizedString("ManagePayment.ExpirationDate.Title"), FontStyle::Body1));
            expiryRow->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
            owner->expirydateField->setTag(rawValue(FieldMaskConstant::maskTag200));
            owner->expirydateField->setAccessibilityLabel(getLocalizedString("ManagePayment.ExpirationDate.Title"));
            owner->expirydateField->decorateExpDate();
            owner->expirydateField->setReturnKeyType(platform::ReturnKeyType::done);
            owner->expirydateField->set(expiryRow, owner->carrierTextFieldDelegate());
            // Until a new date is typed the field shows the card's own date,
            // in red, so the person sees which date has passed; the date counts
            // as the presenter's only once typed, so Next is not held by it.
            owner->expirydateField->setText(owner->expiryDate().value_or(*entity->expDate));
            owner->expirydateField->setTextColor(veltroui::Colors::appRedColor());
            owner->expirydateField->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
        }
    }

    // A checking account shows its terms; a stored card of unknown ownership asks.
    const bool checking =
        owner->oneTimeChecking() || (!owner->oneTimeCredit() && entity && entity->type == rizirara::PaymentType::Checking);
    creditCardOwnershipView_ = nullptr;
    checkingTerms_ = nullptr;
    if (checking) {
        // The terms cell marks its phrase as a link, which the window draws in
        // its link blue, underlined; a tap reaches the presenter's terms dialog.
        // The cell is made here as its nib would make it (made, then woken):
        // its nib is registered by the application, which this form does not
        // reach, so loading it by name could leave the form without its terms.
        // It is filled through a terms item whose tap block calls the presenter
        // rather than by making the presenter the text view's delegate: the
        // presenter shows the same dialog and the cell still refuses to follow
        // the link, so the form keeps one road from the link to the dialog.
        auto terms = std::make_shared<ListRowTermsAndConditionsTableViewCell>();
        terms->awakeFromNib();
        checkingTerms_ = terms;
        terms->configure(ListRowTermsAndConditionsItem::make(
            {.id = "CHECKING_TERMS",
             .title = getLocalizedString("EditPayment.CheckingAccountTermsAndConditions"),
             .subTitle = getLocalizedString("Billing.QuickPay.TermsAndConditions"),
             .ternsAndConditionsTapEventBlock = [weak] {
                 if (auto target = weak.lock()) target->showTermsAndConditions();
             }}));
        StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
        StackViews::addOptionalArrangedSubview(*stack, terms->contentView());
    } else if (!owner->oneTimeCredit() && entity && entity->isCardAOOwned == rizirara::CardAOOwned::undefined) {
        creditCardOwnershipView_ = CreditCardOwnershipView::make();
        creditCardOwnershipView_->legalText()->setAttributedText(
            StyledText::getAttributedText(owner->poofDisclaimer().value_or(""), FontStyle::Legal));
        creditCardOwnershipView_->title()->setAttributedText(
            StyledText::getAttributedText(owner->poofQuestion().value_or(""), FontStyle::Body1));
        creditCardOwnershipView_->setDelegate(owner);
        creditCardOwnershipView_->setInitialSelectorState(std::nullopt);
        StackViews::addDividerView(*stack, veltroui::DividerStyle::fullWidth);
        StackViews::addOptionalArrangedSubview(*stack, creditCardOwnershipView_);
        owner->reportPOOFAnalytics();
    }

    StackViews::addSpacerView(*stack);
    // The brands the policy accepts.
    const auto brands = owner->getallowedPaymentMethods();
    owner->acceptedBrands = brands.empty() ? nullptr : AcceptedBrandsTableViewCell::addAcceptedBrandsView(*stack);
    if (owner->acceptedBrands) owner->acceptedBrands->setCards(brands);

    // Cancel and Next.
    StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    auto buttons = StackViewRowBuilders::addTwoButtonView(*stack);
    owner->nextButton = buttons ? buttons->rightButton() : nullptr;
    if (buttons) {
        buttons->leftButton()->setTitle(getLocalizedString("Cancel"));
        buttons->rightButton()->setTitle(getLocalizedString("Next"));
        buttons->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto target = weak.lock()) target->cancelClicked();
        });
        buttons->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto target = weak.lock()) target->nextClicked();
        });
    }
    owner->manageRightButton();
    owner->checkAmountField();
}

} // namespace veltro
