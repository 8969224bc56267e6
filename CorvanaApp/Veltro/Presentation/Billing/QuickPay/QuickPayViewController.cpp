/*
 * Builds the quick-pay summary in code and fills it from a QuickPayInfo. makeScene() prepares the
 * screen and its presenter, loadView() arranges the labels with placeholder values, and
 * setQuickPayInfo() later stores the info and has configureViewForQuickpay() write the texts. The
 * same step makes this controller the delegate of the terms text, so that a tap on the link phrase
 * comes back to textViewShouldInteractWithURL() and opens an alert over the pop-up.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

namespace {

// The scene's texts of the amount and the date, kept without a balance.
constexpr const char* kQuickPaySceneValue = "--";

} // namespace

QuickPayViewController::QuickPayViewController()
    : titleLbl_(CellOutlets::styledLabel(ornamentable::FontStyle::H3)),
      paymentAmountTitleLbl_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentAmountLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      paymentDateTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentDateLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      paymentMethodTitleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      paymentMethodLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::H4)),
      termsTxtView_(std::make_shared<platform::TextView>()),
      summaryContentView_(std::make_shared<platform::View>()) {}

// Presentation style and presenter are set here and not in the constructor, so a controller made
// directly has neither and its presenter() returns null.
std::shared_ptr<QuickPayViewController> QuickPayViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<QuickPayViewController>();
    // Over the full screen, not a custom presentation: the window system
    // here has no custom transitions, and over-full-screen is the style
    // that, like a custom one, keeps the presenting screen drawn under the
    // blurred backdrop.
    screen->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overFullScreen);
    screen->setPresenterObject(std::make_shared<QuickPayPresenter>());
    return screen;
}

std::shared_ptr<QuickPayPresenter> QuickPayViewController::presenter() const {
    return std::dynamic_pointer_cast<QuickPayPresenter>(presenterObject());
}

void QuickPayViewController::loadView() {
    // Amount and date start as "--" in case no balance arrives. The captions, the title, the
    // method and the terms get no text here; they wait for configureViewForQuickpay().
    AppBaseViewController::loadView();
    // The scene: the summary's rows over the terms.
    paymentAmountLabel_->setText(kQuickPaySceneValue);
    paymentDateLabel_->setText(kQuickPaySceneValue);
    termsTxtView_->setEditable(false);
    termsTxtView_->setScrollEnabled(false);
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(12);
    stack->setLayoutMargins({16, 20, 16, 20});
    stack->addArrangedSubview(titleLbl_);
    // The row builder is shared with the review card, so a change to summaryRow() alters both
    // screens. It also right-aligns the value label it is given.
    stack->addArrangedSubview(ReviewPaymentViewController::summaryRow(paymentAmountTitleLbl_, paymentAmountLabel_));
    stack->addArrangedSubview(ReviewPaymentViewController::summaryRow(paymentDateTitleLabel_, paymentDateLabel_));
    stack->addArrangedSubview(ReviewPaymentViewController::summaryRow(paymentMethodTitleLabel_, paymentMethodLabel_));
    stack->addArrangedSubview(termsTxtView_);
    summaryContentView_->addSubview(stack);
    view()->addSubview(summaryContentView_);
}

void QuickPayViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Runs on each appearance and not once at load, which is what makes the backdrop fade in again
    // over 0.4 (kBlurDuration).
    addBlur(kBlurDuration);
}

void QuickPayViewController::setQuickPayInfo(std::optional<QuickPayInfo> info) {
    // Stored before the check, so passing nothing clears quickPayInfo() while the labels keep
    // their last texts.
    quickPayInfo_ = std::move(info);
    if (quickPayInfo_) configureViewForQuickpay(*quickPayInfo_);
}

void QuickPayViewController::configureViewForQuickpay(const QuickPayInfo& info) {
    titleLbl_->setText(getLocalizedString("Billing.Title"));
    const auto& method = info.selectedPaymentMethod;
    // No method and a method without a nickname look the same: the value is blank, with its
    // caption still in place.
    paymentMethodLabel_->setText(method && method->nickname ? *method->nickname : std::string());
    view()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    if (info.financialStatus) {
        // The date is the current time at this call, not a due date from the info, and it does not
        // move on by itself: a pop-up filled just before midnight goes on showing that day.
        paymentDateLabel_->setText(toPaymentDateFormat(platform::Clock::current()->now()));
        paymentAmountLabel_->setText(veltroui::Formatters::formatForCurrencyDisplay(info.financialStatus->totalDue));
    }
    paymentAmountTitleLbl_->setText(getLocalizedString("Billing.PaymentAmount.Label"));
    paymentMethodTitleLabel_->setText(getLocalizedString("Billing.QuickPay.PaymentMethod"));
    paymentDateTitleLabel_->setText(getLocalizedString("Billing.PaymentDate.Label"));

    // shared_from_this() needs the controller to be owned by a shared_ptr already; without an
    // owner it throws std::bad_weak_ptr. So this method cannot be used from the constructor or on
    // a controller on the stack.
    std::weak_ptr<QuickPayViewController> weak = std::static_pointer_cast<QuickPayViewController>(shared_from_this());
    termsTxtView_->setDelegate(weak.lock());
    platform::TextAttributes body;
    body.font = platform::Font::systemFont(12);
    platform::AttributedString terms(getLocalizedString("Billing.QuickPay.Terms"), body);
    // The link is found by searching the terms for the localized phrase, so in each language the
    // phrase has to occur in the terms exactly as written. If it does not, the terms appear as
    // plain text and the alert cannot be opened from them.
    if (auto phrase = terms.find(getLocalizedString("Billing.QuickPay.TermsAndConditions"))) {
        platform::TextAttributes link;
        // The target is irrelevant, as the delegate method ignores the URL it is handed; the
        // attribute is there to make the phrase a link.
        link.link = std::string();
        terms.addAttributes(*phrase, link);
    }
    termsTxtView_->setAttributedText(terms);
}

bool QuickPayViewController::textViewShouldInteractWithURL(platform::TextView&, const std::string&) {
    showTermsAndConditions();
    // False keeps the text view from following the link itself, after the alert has taken its
    // place.
    return false;
}

void QuickPayViewController::showTermsAndConditions() {
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("termsandconditions.Title"),
                                                     getLocalizedString("EditPayment.CheckingAccountT&Cs"),
                                                     platform::AlertController::Style::alert);
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard));
    // Presented from this controller, so the pop-up stays beneath the alert. The single OK action
    // carries no handler.
    present(alert, true);
}

} // namespace veltro
