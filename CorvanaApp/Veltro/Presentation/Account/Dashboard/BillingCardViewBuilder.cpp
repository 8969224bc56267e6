/*
 * Builds the dashboard's bill card row by row and hands the finished stack to its
 * BillingCardManager. addExpressPayCard and addBillingCard are the entry points: each fills a
 * fresh vertical stack and passes it on with setItemsStack as its last step. The create methods
 * return rows, or null (for the payments, an empty list) when the bill data has nothing to show,
 * so the full card adds them through calls that allow for a missing row. Two of them also leave
 * their text in the manager, where the dashboard's analytics read it. The button setters connect
 * taps to the manager.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardViewBuilder.hpp"

#include "Rizirara/Domain/BillingSummary/AutomaticPaymentDay.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using rizirara::FinancialStatus;
using rizirara::FuturePayment;
using veltroui::StackViews;

// 10 parts the blocks of a card, such as title from description or payments from the button; 5 is
// used just once, between the amount due and the line that explains it. Other gaps take the
// default height of appendBillCardSpacer.
constexpr double kBillCardSpacer10 = 10.0;
constexpr double kBillCardSpacer5 = 5.0;

// A line of text: the content view of a ListRowTableViewCell10 whose title
// carries the text in the card's black; nothing when the nib gives no such cell.
std::shared_ptr<platform::View> billCardTextLine(const platform::AttributedString& text) {
    // Registration comes before the lookup, because the cell is fetched by its nib name right
    // after.
    InputListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell10>(
        Utils::getViewFromNib("ListRowTableViewCell10"));
    if (!cell) return nullptr;
    // The cell is a general list row; with its subtitle, value and icon hidden, the title is what
    // remains to be seen.
    cell->subTitleLabel()->setHidden(true);
    cell->valueLabel()->setHidden(true);
    cell->iconView()->setHidden(true);
    // Zero lines means no limit, so a long sentence wraps and is not cut off.
    cell->titleLabel()->setNumberOfLines(0);
    cell->titleLabel()->setAttributedText(text);
    // Set after the text, so that black is the last colour applied, whatever colour the attributed
    // text brought with it.
    cell->titleLabel()->setTextColor(veltroui::Colors::appBlackColor());
    // Callers get the content view and not the cell, whose local pointer ends here. Anything to be
    // changed on the labels has to be changed before this point.
    return cell->contentView();
}

std::shared_ptr<platform::View> billCardBody1Line(const std::string& text) {
    return billCardTextLine(StyledText::getAttributedText(text, FontStyle::Body1));
}

// A label with an image beside it; nothing when the nib gives none.
std::shared_ptr<LabelWithImageView> billCardIconLine() {
    // The nib is registered on first use only; later lines find it already there.
    if (!platform::Nib::exists(LabelWithImageView::kNibName)) LabelWithImageView::registerNib();
    return std::dynamic_pointer_cast<LabelWithImageView>(Utils::getViewFromNib(LabelWithImageView::kNibName));
}

void appendBillCardSpacer(platform::StackView& stack, double height = veltroui::VeltroUIConstants::SPACER_HEIGHT) {
    StackViews::addSpacerView(stack, platform::Color::clear(), height);
}

// Attributes for text in the card's black. Passing no weight hands that choice on to GetFont, as
// the first set in createDueAmountLabel does.
platform::TextAttributes billCardAttributes(FontStyle style, std::optional<platform::FontWeight> weight) {
    platform::TextAttributes attributes;
    attributes.font = veltroui::FontStyles::GetFont(style, false, weight);
    attributes.foregroundColor = veltroui::Colors::appBlackColor();
    return attributes;
}

// The month's short name, a blank and the day without a leading zero ("Mar 5").
// "Jan 13", "13 de ene": the day as the device's language names it.
std::string billCardShortDate(platform::TimePoint date) { return toFormattedString(date, "MMM d"); }

// The device's short date of a server date; nothing when it is absent or does not parse.
std::optional<std::string> billCardPaymentDate(const std::optional<std::string>& text) {
    // A missing date and an unreadable one give the same answer, and both callers treat it as a
    // reason to leave the whole line out.
    if (!text) return std::nullopt;
    auto date = toDate(*text);
    if (!date) return std::nullopt;
    return toPaymentDateFormat(*date);
}

// The localized text is looked up first and filled afterwards, so the wording around the arguments
// belongs to each language's string and not to this code.
std::string billCardFormat(const std::string& key, const std::vector<StringFormatting::FormatArgument>& arguments) {
    return StringFormatting::format(getLocalizedString(key), arguments);
}

std::string billCardCurrency(double amount) { return veltroui::Formatters::formatForCurrencyDisplay(amount); }

} // namespace

BillingCardViewBuilder::BillingCardViewBuilder(std::shared_ptr<BillingCardManager> presenter)
    : presenter_(std::move(presenter)) {}

// Keeps the cell and prepares its button. A null cell just clears the stored one, so callers may
// pass on whatever the row builder returned.
void BillingCardViewBuilder::setMakeExpressPaymentButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    makeExpressPaymentButton_ = std::move(cell);
    if (!makeExpressPaymentButton_) return;
    auto button = makeExpressPaymentButton_->button();
    button->setTitle(getLocalizedString("Billing.Title"));
    button->setLook(true, false);
    // The manager is handed the stack that holds this button, so a strong capture would make the
    // two keep each other alive. The pointer is taken when the button is wired: a later
    // setPresenter does not redirect its taps.
    button->addAction(platform::ControlEvent::touchUpInside,
                      [weak = std::weak_ptr<BillingCardManager>(presenter_)]() {
                          if (auto manager = weak.lock()) manager->showPaymentMethodVC();
                      });
}

// Works as setMakeExpressPaymentButton does, for the button of the full card; the difference lies
// in the title and in the manager method that a tap calls.
void BillingCardViewBuilder::setMakePaymentButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    makePaymentButton_ = std::move(cell);
    if (!makePaymentButton_) return;
    auto button = makePaymentButton_->button();
    button->setTitle(getLocalizedString("Billing.Summary.MakePayment"));
    button->setLook(true, false);
    // Held weakly for the same reason as in the express-pay button: a tap that outlives the
    // manager does nothing.
    button->addAction(platform::ControlEvent::touchUpInside,
                      [weak = std::weak_ptr<BillingCardManager>(presenter_)]() {
                          if (auto manager = weak.lock()) manager->makePayment();
                      });
}

// --- Express-pay card ---

void BillingCardViewBuilder::addExpressPayCard() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    appendBillCardSpacer(*stack);
    // One answer decides the title, the description and whether there is a button, so the texts
    // cannot disagree with what the card offers.
    const bool supported = presenter_->isSupportedAtST();
    const std::string title = getLocalizedString(supported ? "BillingCard.Expresspay" : "Dashboard.AccountNotSupported.title");
    const std::string description =
        getLocalizedString(supported ? "ExpressPay.OneTimePayment.Description" : "Dashboard.AccountNotSupported.subtitle");

    platform::TextAttributes titleFont;
    titleFont.font = veltroui::FontStyles::GetFont(FontStyle::Body1, false, platform::FontWeight::medium);
    // The line is null when the nib cannot supply the cell. The card then goes on without that
    // text, and the gaps around it stay.
    if (auto line = billCardTextLine(platform::AttributedString(title, titleFont))) stack->addArrangedSubview(line);
    appendBillCardSpacer(*stack, kBillCardSpacer10);
    platform::TextAttributes descriptionFont;
    descriptionFont.font = veltroui::FontStyles::GetFont(FontStyle::Body1, false);
    if (auto line = billCardTextLine(platform::AttributedString(description, descriptionFont))) {
        stack->addArrangedSubview(line);
    }
    if (supported) {
        appendBillCardSpacer(*stack);
        // addButtonView is given the stack and returns the cell of the new row, so where this call
        // stands fixes the button's place below the description. For an unsupported account the
        // setter is not called at all.
        setMakeExpressPaymentButton(StackViewRowBuilders::addButtonView(*stack));
    }
    appendBillCardSpacer(*stack);
    // Handed over last, when the stack already has all its rows.
    presenter_->setItemsStack(stack);
}

// --- Full bill card ---

void BillingCardViewBuilder::addBillingCard(const rizirara::BillingCardViewModel& billingViewModel) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    appendBillCardSpacer(*stack);
    // A present payment method is what counts as autopay here. The flag adds the automatic-payment
    // line and also picks the wording of the status line further down.
    const bool hasAutopay = billingViewModel.autoPayMethod != nullptr;
    // The bill data always carries its summary; without one only the payments and the button show.
    if (const auto& status = billingViewModel.financialStatus) {
        // An absent flag reads as not past due. createDueAmountLabel and
        // createBottomLabelOfDashboard read it the same way, and they have to agree: the icon, the
        // past-due text and the status line all depend on it.
        const bool pastDue = status->pastDue.value_or(false);
        if (hasAutopay) {
            StackViews::addOptionalArrangedSubview(*stack,
                                                   createAutoPayScheduledItem(*status, billingViewModel.futurePayments));
            appendBillCardSpacer(*stack, kBillCardSpacer10);
        }
        StackViews::addOptionalArrangedSubview(*stack, createTopLabelOfDashboard(*status));
        StackViews::addOptionalArrangedSubview(*stack, createDueAmountLabel(*status));
        appendBillCardSpacer(*stack, kBillCardSpacer5);
        // The past-due text and the status line exclude each other: this branch runs for an
        // overdue bill, and createBottomLabelOfDashboard returns null for one. A card therefore
        // shows at most one of the two.
        if (pastDue) {
            StackViews::addOptionalArrangedSubview(*stack, createPastDueText(status->pastDueAmount, status->totalDue));
        }
        StackViews::addOptionalArrangedSubview(*stack, createBottomLabelOfDashboard(*status, hasAutopay));
    }
    appendBillCardSpacer(*stack, kBillCardSpacer10);
    for (const auto& line : createFuturePaymentItems(billingViewModel.futurePayments)) {
        StackViews::addOptionalArrangedSubview(*stack, line);
    }
    appendBillCardSpacer(*stack, kBillCardSpacer10);
    // Outside the status check, so that a bill without a summary can still be paid from the card.
    setMakePaymentButton(StackViewRowBuilders::addButtonView(*stack));
    // The row is made before its gap is added, so an account without spending-limit figures gets
    // no empty space in its place.
    if (auto spendingLimit = billingViewModel.financialStatus ? createASLItem(*billingViewModel.financialStatus) : nullptr) {
        appendBillCardSpacer(*stack, kBillCardSpacer10);
        stack->addArrangedSubview(spendingLimit);
    }
    appendBillCardSpacer(*stack);
    presenter_->setItemsStack(stack);
}

std::shared_ptr<platform::View> BillingCardViewBuilder::createTopLabelOfDashboard(const FinancialStatus& financialStatus) {
    // A total of exactly 0 gives the all-set wording; a total of 45.50 gives the caption for the
    // amount shown beneath it.
    const char* key = financialStatus.totalDue == 0 ? "Billing.Summary.YoureAllSet" : "Billing.Summary.YourTotalDue";
    return billCardBody1Line(getLocalizedString(key));
}

std::shared_ptr<platform::View> BillingCardViewBuilder::createDueAmountLabel(const FinancialStatus& financialStatus) {
    auto line = billCardIconLine();
    if (!line) return nullptr;
    const std::string amount = billCardCurrency(financialStatus.totalDue);
    if (auto label = line->titleLabel()) {
        // The range {0, 1} singles out the first character of the formatted amount, so that it can
        // be styled apart from the rest. The look therefore depends on what
        // formatForCurrencyDisplay puts first.
        label->setAttributedText(Utils::subscriptStyle({0, 1}, amount, billCardAttributes(FontStyle::NavTitle, std::nullopt),
                                                       billCardAttributes(FontStyle::H1, platform::FontWeight::semibold)));
    }
    // Only an overdue bill sets an image; otherwise the row keeps what its nib came with.
    if (financialStatus.pastDue.value_or(false)) {
        if (auto image = line->imageView()) image->setImageNamed("pastdue_icon");
        line->setImageAlignment(LabelWithImageView::ImageAlignment::center);
    }
    return line;
}

std::shared_ptr<platform::View> BillingCardViewBuilder::createPastDueText(std::optional<double> amount, double totalDue) {
    std::string text;
    // Tells a bill that is wholly overdue from one that is partly so. With 80 past due of a total
    // of 80 the text asks for immediate payment; with 30 of 80 it names the 30 as included in the
    // total.
    if (amount && *amount == totalDue) {
        text = getLocalizedString("Billing.Summary.DueImmediately");
    } else if (amount) {
        text = billCardFormat("Billing.Summary.PastDueIncluded", {billCardCurrency(*amount)});
    } else if (totalDue == 0) {
        text = getLocalizedString("Billing.Summary.DueImmediately");
    } else {
        // The summary says the bill is past due without saying how much: the
        // wording says so without a made-up amount.
        text = getLocalizedString("Billing.Summary.PastDueAmountUnknown");
    }
    // Stored as well as shown: DashboardPresenter::reportAnalytics sends this text as part of its
    // message.
    presenter_->setPastDueText(text);
    return billCardBody1Line(text);
}

std::shared_ptr<platform::View> BillingCardViewBuilder::createBottomLabelOfDashboard(const FinancialStatus& financialStatus,
                                                                                     bool hasAutopay) {
    // An overdue bill has its text from createPastDueText already. Leaving here also keeps the
    // next-due text unset for it.
    if (financialStatus.pastDue.value_or(false)) return nullptr;
    std::string text;
    if (financialStatus.totalDue > 0) {
        // The countdown needs both a day count and autopay; failing either, the due date is named.
        // With 45 due in 3 days, an autopay account reads the wording with the 3, and an account
        // without autopay reads the date. A due date that does not parse leaves the text empty.
        if (!financialStatus.noOfDaysToDueDate || !hasAutopay) {
            if (auto dueDate = toDate(financialStatus.dueDate)) {
                text = datesEqual(platform::Clock::current()->now(), *dueDate)
                           ? getLocalizedString("Billing.Summary.DueToday")
                           : billCardFormat("Billing.Summary.DueOn", {billCardShortDate(*dueDate)});
            }
        } else if (const int days = *financialStatus.noOfDaysToDueDate; days > 0) {
            // One day left has a wording of its own: "in 1 days" reads wrong in either language.
            text = billCardFormat(days == 1 ? "Billing.Summary.AutoPayDueDays.One" : "Billing.Summary.AutoPayDueDays",
                                  {static_cast<long long>(days)});
        } else if (days == 0) {
            text = getLocalizedString("Billing.Summary.AutoPayDueToday");
        }
    } else {
        // With nothing to pay the line starts from the last payment and may gain one ending. The
        // endings are appended without a separator, so any blank between the two sentences has to
        // come from the localized strings.
        text = billCardFormat("Billing.Summary.LastPayment", {billCardCurrency(financialStatus.lastPayment)});
        const auto nextDueDate =
            financialStatus.nextDueDate ? toDate(*financialStatus.nextDueDate) : std::optional<platform::TimePoint>();
        // A negative balance is money in the customer's favour, and an absent one counts as no
        // credit. The sign is flipped for display: a balance of -12.50 is shown as a credit of
        // 12.50.
        const bool credit = financialStatus.arBalance && *financialStatus.arBalance < 0;
        if (!credit) {
            if (nextDueDate) text += billCardFormat("Billing.Summary.NextBillDue", {billCardShortDate(*nextDueDate)});
        } else if (nextDueDate) {
            text += billCardFormat("Billing.Summary.CreditsAvailableAndDueDate",
                                   {billCardCurrency(*financialStatus.arBalance * -1), billCardShortDate(*nextDueDate)});
        } else {
            text += billCardFormat("Billing.Summary.CreditsAvailable", {billCardCurrency(*financialStatus.arBalance * -1)});
        }
    }
    // Still empty when the due date could not be read or the day count is negative. There is then
    // no row, and the manager's next-due text is left alone.
    if (text.empty()) return nullptr;
    presenter_->setNextDueText(text);
    return billCardBody1Line(text);
}

// --- Payment lines ---

std::shared_ptr<platform::View> BillingCardViewBuilder::createAutoPayScheduledItem(
    const FinancialStatus& financialStatus, const std::vector<std::shared_ptr<FuturePayment>>& futurePayments) {
    // A single arrangement among the payments is enough to show autopay as paused, wherever it
    // stands in the list. Null entries are passed over.
    bool paused = false;
    for (const auto& payment : futurePayments) {
        if (payment && payment->paymentType == FuturePayment::FuturePaymentType::Arrangement) paused = true;
    }
    // The day the form and its confirmation named: while a bill is open the
    // automatic payment runs on its due date, so the next bill's date alone
    // would name a day a month late.
    const auto date = billCardPaymentDate(
        rizirara::AutomaticPaymentDay::of(financialStatus, futurePayments, platform::Clock::current()->now()));
    // Tested before the wording is chosen, so a paused line needs a usable date too, although its
    // text does not show one.
    if (!date) return nullptr;
    auto line = billCardIconLine();
    if (!line) return nullptr;
    const std::string text =
        paused ? getLocalizedString("Dashboard.Billing.AutopayPaused") : getLocalizedString("Billing.AutoPay.Scheduled.For") + " " + *date;
    if (auto label = line->titleLabel()) {
        label->setAttributedText(StyledText::getAttributedText(text, FontStyle::Body1, std::nullopt, platform::FontWeight::regular));
    }
    if (auto image = line->imageView()) image->setImageNamed(paused ? "pause_icon" : "autopay_icon");
    return line;
}

std::vector<std::shared_ptr<platform::View>> BillingCardViewBuilder::createFuturePaymentItems(
    const std::vector<std::shared_ptr<FuturePayment>>& futurePayments) {
    std::vector<std::shared_ptr<platform::View>> lines;
    for (const auto& payment : futurePayments) {
        // Automatic payments are left out because createAutoPayScheduledItem has a line of its own
        // for them. An entry without a type cannot be worded and is skipped as well.
        if (!payment || !payment->paymentType || payment->paymentType == FuturePayment::FuturePaymentType::AutoPay) {
            continue;
        }
        // Only an absent amount drops the line; an amount of 0 is present and is shown.
        if (!payment->amount) continue;
        const auto date = billCardPaymentDate(payment->date);
        if (!date) continue;
        std::string label;
        if (payment->paymentType == FuturePayment::FuturePaymentType::Arrangement) {
            label = getLocalizedString("Billing.Payment.Arrangement.On");
        } else if (payment->paymentType == FuturePayment::FuturePaymentType::Scheduled) {
            label = getLocalizedString("Billing.Payment.Scheduled.For");
        }
        auto line = billCardIconLine();
        if (!line) continue;
        // The parts are joined with single blanks: amount, wording, date. The two localized
        // wordings thus need no blanks at their own ends.
        if (auto title = line->titleLabel()) title->setText(billCardCurrency(*payment->amount) + " " + label + " " + *date);
        if (auto image = line->imageView()) image->setImageNamed("scheduled_payment_icon");
        line->setImageAlignment(LabelWithImageView::ImageAlignment::center);
        // A longer sentence (the Spanish one) goes on to a second line rather than end short.
        if (auto title = line->titleLabel()) title->setNumberOfLines(0);
        lines.push_back(line);
    }
    return lines;
}

std::shared_ptr<platform::View> BillingCardViewBuilder::createASLItem(const FinancialStatus& financialStatus) {
    // The sentence needs both figures, the balance used and the limit it counts against. A value
    // of 0 is present and counts, so an unused limit is still shown.
    if (!financialStatus.aslNetBalance || !financialStatus.aslSpendingLimit) return nullptr;
    // The words joining the caption and the two amounts are the sentence's,
    // in the device's language: a fixed English " of " read wrong in Spanish.
    const std::string text = billCardFormat("Billing.Summary.SpendingLimit.Used",
                                            {getLocalizedString("Billing.Summary.SpendingLimit"),
                                             CollectionHelpers::toCurrency(*financialStatus.aslNetBalance),
                                             CollectionHelpers::toCurrency(*financialStatus.aslSpendingLimit)});
    platform::TextAttributes font;
    font.font = veltroui::FontStyles::GetFont(FontStyle::Body1, false);
    return billCardTextLine(platform::AttributedString(text, font));
}

} // namespace veltro
