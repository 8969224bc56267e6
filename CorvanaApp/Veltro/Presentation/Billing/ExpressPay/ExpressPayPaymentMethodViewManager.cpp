/*
 * Builds the rows of the express payment form into the screen's stack and hands each input field
 * to the presenter, which reads and validates them. One entry point picks the wallet or the card
 * layout; both start with the shared amount and date rows, which also clear the stack, and both
 * add the button row. The card layout wraps the card-number row in an expandable panel whose body
 * is a card scanner or a camera refusal notice, depending on the camera permission. The presenter
 * owns this object and is held weakly in return, and taps and scan results reach it through weak
 * pointers too. The card-number row, the scanner and the notice are made once and moved into each
 * new panel, while the other rows are made afresh at every build.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
using ExpressPayDecorate = void (ValidatingField::*)();
using ornamentable::FontStyle;

// The field of a text row set up for the form and handed to the presenter's delegate.
template <typename Row>
std::shared_ptr<ValidatingField> expressPayField(const std::shared_ptr<Row>& row,
                                                 const std::shared_ptr<ExpressPayPaymentMethodPresenter>& presenter,
                                                 const std::string& placeholderKey, ExpressPayDecorate decorate,
                                                 platform::ReturnKeyType returnKey, std::optional<int> tag = {}) {
    // A row that could not be made gives a null field, which the caller stores in the presenter in
    // place of any field from an earlier build.
    if (!row) return nullptr;
    auto field = row->textboxEntry();
    field->setPlaceholder(getLocalizedString(placeholderKey));
    // Only the expiry field passes a tag; the others keep whatever tag they have.
    if (tag) field->setTag(*tag);
    ((*field).*decorate)();
    field->setReturnKeyType(returnKey);
    // Ties the field to its row and to the delegate through which the presenter hears about
    // typing.
    field->set(row, presenter ? presenter->carrierTextFieldDelegate() : nullptr);
    // The caption stays over the field once it holds a value.
    row->setShowHeadPlaceHolder(true);
    return field;
}
} // namespace

// The presenter is kept as a weak pointer because it holds this object by a shared one; a strong
// pointer back would keep both alive for good.
ExpressPayPaymentMethodViewManager::ExpressPayPaymentMethodViewManager(
    const std::shared_ptr<ExpressPayPaymentMethodPresenter>& presenter)
    : presenter_(presenter) {}

// The builds below use the presenter, its screen and the stack without testing them, so this check
// has to pass first. The payment kind is read anew at each call, which means the opener must set
// it before the form is built.
void ExpressPayPaymentMethodViewManager::setUpBuilderView() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen || !screen->stackView()) return;
    if (screen->isApplePayPayment()) {
        showExpressPayforApplePay();
    } else {
        showExpresspayForCreditDebit();
    }
}

// Both layouts must call this before adding any other row, because it empties the stack.
void ExpressPayPaymentMethodViewManager::addAmountAndDate() {
    auto owner = presenter();
    auto stack = owner->viewController()->stackView();
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    // Without this a second build would append another form under the first.
    StackViews::clearStack(*stack);
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    amount_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    // Assigned even when the row is null, so the presenter never keeps a field from a form that
    // has been cleared.
    owner->amountField = amount_ ? amount_->valueTextField() : nullptr;
    if (amount_) {
        amount_->nameLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Billing.PaymentAmount.Label"), FontStyle::Body1));
        auto field = amount_->valueTextField();
        field->decorateAmount();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        // Zero in the form typing keeps it in (cents entered from the right),
        // so the first digit typed reads 0.01 at once. A form field takes
        // plain text only and draws it in the face all form fields share, so
        // neither this text nor the date below is given a style of its own.
        field->setText("0.00");
        field->set(amount_, owner->carrierTextFieldDelegate());
        amount_->setCustomAccessibility();
    }
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    // Today only: shown greyed, not editable.
    date_ = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    owner->paymentMethodDate = date_ ? date_->valueTextField() : nullptr;
    if (date_) {
        date_->nameLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Billing.PaymentDate.Label"), FontStyle::Body1));
        date_->nameLabel()->setTextColor(veltroui::Colors::disableGray());
        auto field = date_->valueTextField();
        field->decorateNone();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        // The clock is read once per build, so this text does not move on by itself if the form
        // stays open past midnight.
        field->setText(toPaymentDateFormat(platform::Clock::current()->now()));
        field->setEnabled(false);
        field->setTextColor(veltroui::Colors::disableGray());
        date_->setCustomAccessibility();
    }
}

// Appends the Cancel and Continue row. A missing row leaves the presenter with a null Continue
// button, and nothing more is set up.
void ExpressPayPaymentMethodViewManager::addButtons() {
    auto owner = presenter();
    auto stack = owner->viewController()->stackView();
    buttons_ = StackViewRowBuilders::addTwoButtonView(*stack);
    owner->continueButton = buttons_ ? buttons_->rightButton() : nullptr;
    if (!buttons_) return;
    buttons_->leftButton()->setTitle(getLocalizedString("Cancel"));
    buttons_->rightButton()->setTitle(getLocalizedString("Continue"));
    // The presenter enables it once the fields are valid; a rebuilt form therefore starts disabled
    // again.
    buttons_->rightButton()->setEnabled(false);
    // The presenter owns this manager, which owns the row, which owns these blocks. A strong
    // capture would close that circle and none of them would be freed.
    std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = owner;
    buttons_->leftBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->cancelButtonTapped();
    };
    buttons_->rightBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->continueButtonTapped();
    };
}

// Reached normally through the entry point above; a direct caller must make sure that the
// presenter and its screen are alive, since neither is tested here.
void ExpressPayPaymentMethodViewManager::showExpressPayforApplePay() {
    auto owner = presenter();
    auto stack = owner->viewController()->stackView();
    addAmountAndDate();
    veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
    // This form has no card fields. Clearing the pointers keeps the presenter from reading card
    // data out of a card form built earlier.
    owner->nameField = owner->cardNumberField = owner->expirationDateField = owner->zipCodeField = owner->cvvField =
        nullptr;
    owner->expandableView = nullptr;
    owner->acceptedBrands = nullptr;
    addButtons();
}

// The order of the calls is the order of the rows on screen, with a divider between each pair. It
// needs the payment policy to be loaded already, because the accepted brands are read from it at
// the end.
void ExpressPayPaymentMethodViewManager::showExpresspayForCreditDebit() {
    auto owner = presenter();
    auto stack = owner->viewController()->stackView();
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    using Return = platform::ReturnKeyType;
    addAmountAndDate();
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    name_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->nameField = expressPayField(name_, owner, "NameOnCard.title", &ValidatingField::decorateName, Return::next);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    addExpandableView();
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    expirationDate_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->expirationDateField = expressPayField(expirationDate_, owner, "Billing.ExpirationDate.Label",
                                                 &ValidatingField::decorateExpDate, Return::next, 200);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    zipcode_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->zipCodeField = expressPayField(zipcode_, owner, "ZIP", &ValidatingField::decorateZip, Return::next);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    cvv_ = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, false);
    // The last field to fill in, hence a Done key where the earlier ones have Next.
    owner->cvvField = expressPayField(cvv_, owner, "Cvv.Title", &ValidatingField::decorateCVV, Return::done);
    if (cvv_) {
        // Weak for the same reason as in the button blocks: the row is owned, through this
        // manager, by the presenter.
        std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = owner;
        cvv_->setButtonTapEventBlock([weak] {
            if (auto target = weak.lock()) target->infoButtonTapped();
        });
    }
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    addButtons();
    // Dropped first, so a rebuild that finds no brands does not leave the previous build's row in
    // either object.
    acceptedBrands_.reset();
    owner->acceptedBrands = nullptr;
    const auto brands = owner->getallowedPaymentMethods();
    // With no brands the row is left out altogether, rather than shown empty.
    if (!brands.empty()) {
        acceptedBrands_ = AcceptedBrandsTableViewCell::addAcceptedBrandsView(*stack);
        owner->acceptedBrands = acceptedBrands_;
        if (acceptedBrands_) acceptedBrands_->setCards(brands);
    }
}

// --- The scanner panel -------------------------------------------------------

std::shared_ptr<ListRowText01TableViewCell> ExpressPayPaymentMethodViewManager::creditCard() {
    // Kept across builds, so each build configures this same row again and moves its content into
    // the new panel.
    if (!creditCard_) creditCard_ = UIUtil::getTextFieldView();
    return creditCard_;
}

std::shared_ptr<platform::CardScannerView> ExpressPayPaymentMethodViewManager::cardScannerView() {
    // Made on the first call, which in this class happens when the panel is first tapped with the
    // camera allowed, not when the form is built. The scan handler is set just once and passes
    // each result to the presenter.
    if (!cardScannerView_) {
        cardScannerView_ = UIUtil::getCardScannerView();
        std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = presenter();
        cardScannerView_->setScanHandler([weak](const platform::CardScanResult& result) {
            if (auto target = weak.lock()) target->cardScanned(result);
        });
        // The scanner view here draws no instruction of its own over the
        // camera: the instruction is given where it is read out.
        cardScannerView_->setAccessibilityLabel(getLocalizedString("Skanvo.Scan.Message"));
    }
    return cardScannerView_;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> ExpressPayPaymentMethodViewManager::cameraAccessDenied() {
    // Cached once loaded. If the nib gives no view of this type the result is null, and the next
    // call tries again.
    if (!cameraAccessDenied_) {
        cameraAccessDenied_ =
            std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
        if (cameraAccessDenied_) {
            cameraAccessDenied_->titleLabel()->setText(getLocalizedString("Skanvo.Camera.Denied.Message"));
            cameraAccessDenied_->contentView()->setBackgroundColor(veltroui::Colors::greyColor());
        }
    }
    return cameraAccessDenied_;
}

// Builds the panel and then settles the camera in one of three ways: no scanner available, so the
// panel cannot open; permission already given, so the scanner is offered at once; otherwise the
// user is asked and the panel stays shut until the answer arrives.
void ExpressPayPaymentMethodViewManager::addExpandableView() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen) return;
    // Permission is judged afresh for each panel, so an earlier build's result must not let a tap
    // open the scanner.
    scannerInstalled_ = false;
    expandableView_ = StackViewRowBuilders::addExpandableView(*screen->stackView());
    owner->expandableView = expandableView_;
    if (!expandableView_) return;
    // The card-number row (made once) is the panel's always-visible part.
    auto row = creditCard();
    owner->cardNumberField = expressPayField(row, owner, "Credit.details", &ValidatingField::decorateCardNumber,
                                             platform::ReturnKeyType::next);
    if (row) {
        // The row outlives its panel, so its content may still sit in the header of the previous
        // one and has to be detached before it is added here.
        row->contentView()->removeFromSuperview();
        expandableView_->addHeaderView(row->contentView());
    }
    expandableView_->setIconName("icon-camera");
    // Routes open and close taps to selectedExpandableView. shared_from_this needs a manager
    // already owned by a shared pointer, so this method cannot be called from the constructor.
    expandableView_->setDelegate(shared_from_this());
    if (!platform::CardScannerView::isAvailable()) {
        // Nothing here scans a card: the number's row alone, with no camera.
        expandableView_->setExpandable(false);
        return;
    }
    if (platform::CaptureDevice::authorizationStatus() == platform::CaptureDevice::AuthorizationStatus::authorized) {
        addCardScannerView(expandableView_);
        return;
    }
    // Until the camera question is answered the panel offers no camera: no
    // expand control, and a tap on the number's row opens nothing.
    expandableView_->setExpandable(false);
    // Both are weak because the answer may come long after the screen has gone. The panel itself
    // is captured, so the answer goes to the one that asked and not to whichever is current by
    // then.
    std::weak_ptr<ExpressPayPaymentMethodViewManager> weak = shared_from_this();
    std::weak_ptr<veltroui::ExpandableView> panel = expandableView_;
    platform::CaptureDevice::requestAccess([weak, panel](bool granted) {
        // The answer may come on any queue; the form is touched on the main one.
        platform::DispatchQueue::main()->async([weak, panel, granted] {
            // Locked inside the queued block because either object may be freed while the block
            // waits; once locked, both live until it ends.
            auto manager = weak.lock();
            auto shown = panel.lock();
            if (!manager || !shown) return;
            if (granted) {
                manager->addCardScannerView(shown);
            } else if (auto denied = manager->cameraAccessDenied()) {
                // The notice is reused like the card-number row, so it is first taken out of any
                // panel that still holds it. On this path scannerInstalled_ stays false: a later
                // tap returns early from selectedExpandableView, and the panel shows the notice
                // with no scanner added.
                denied->contentView()->removeFromSuperview();
                shown->addBodyView(denied->contentView());
                // The refusal notice lies in the panel's opening part: the
                // expand control is what lets the user open it and read why
                // there is no scanner.
                shown->setExpandable(true);
            }
        });
    });
}

// Despite its name this adds no view. It lets the panel open and sets the flag that
// selectedExpandableView checks; the scanner is created and placed there, on the first tap.
void ExpressPayPaymentMethodViewManager::addCardScannerView(const std::shared_ptr<veltroui::ExpandableView>& view) {
    // The panel opens over a screen: without one, the camera is not offered.
    auto owner = presenter();
    if (!owner || !owner->viewController() || !view) return;
    view->setExpandable(true);
    scannerInstalled_ = true;
}

// Runs on opening and closing alike. Events from a panel other than the current one are ignored,
// as are those that come while the scanner is not offered.
void ExpressPayPaymentMethodViewManager::selectedExpandableView(const std::string&, veltroui::ExpandableView& view) {
    if (&view != expandableView_.get() || !scannerInstalled_) return;
    auto owner = presenter();
    auto scanner = cardScannerView();
    // Done in both directions: on closing it takes the scanner out of the form, and on opening it
    // makes sure the view is not still attached elsewhere when it is added below.
    scanner->removeFromSuperview();
    // The panel's state is read as the one it has just moved to, so closing ends here and only
    // openings are reported to analytics.
    if (!view.isExpanded()) return;
    if (owner) owner->cameraIconClickedAnalytics();
    auto screen = owner ? owner->viewController() : nullptr;
    // The scanner slides in under the card number as the panel opens.
    platform::View::animate(0.2, [&view, scanner, screen] {
        view.addBodyView(scanner);
        // The scanner would stay invisible inside a hidden body, so the body is shown in the same
        // animation.
        if (auto body = view.bodyStackView()) body->setHidden(false);
        if (screen) screen->view()->endEditing(true);
    });
}

} // namespace veltro
