/*
 * Turns the presenter's payment state into views and sends taps back to it. A build of the payment
 * card reads the chosen id and the display model, picks one of three contents and wraps it in a
 * card with a single tap handler. The other rows are built lazily into optionals: an engaged
 * optional means "already built", even when it holds null, and a row handed in through a setter
 * takes the place of the built one. The ownership question copies its texts from the presenter
 * once, so the presenter's loads have to finish before it is first read.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/PaymentMethodCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
using ornamentable::FontStyle;
using veltroui::StackViews;
} // namespace

// A null presenter, or one without a payoff screen, leaves the stack pointer empty, and
// mainStackView() then returns null.
BasePaymentViewManager::BasePaymentViewManager(const std::shared_ptr<BasePaymentPresenter>& presenter)
    : basePresenter_(presenter) {
    auto screen = presenter ? presenter->viewController() : nullptr;
    if (screen) mainStackView_ = screen->mainStackView();
}

BasePaymentViewManager::~BasePaymentViewManager() = default;

// The clock is read only when the row is built, so later reads show the date of the first one.
// Only the content view is kept; the row object around it is released.
std::shared_ptr<platform::View> BasePaymentViewManager::paymentDate() {
    if (!paymentDate_) {
        auto row = std::make_shared<veltroui::ListRowTableViewCell09>();
        row->titleLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Billing.PaymentDate.Label"), FontStyle::Body1));
        row->subTitleLabel()->setAttributedText(StyledText::getAttributedText(
            toPaymentDateFormat(platform::Clock::current()->now()), FontStyle::CellTitle, std::nullopt,
            platform::FontWeight::regular));
        paymentDate_ = row->contentView();
    }
    return *paymentDate_;
}

std::shared_ptr<platform::View> BasePaymentViewManager::applePayView() {
    if (!applePayView_) {
        auto cell = UpgradePaymentInformationCell::make();
        cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        cell->titleLabel()->setAttributedText(
            StyledText::getAttributedText(getLocalizedString("Billing.PaymentMethod.Label"), FontStyle::H3));
        cell->cardImage()->setImageNamed(
            std::string(rizirara::CardType::fromSalesCardName("ApplePay").iconImageName()));
        cell->cardLabel()->setText(getLocalizedString("ApplePay.Title"));
        cell->applePayUI();
        applePayView_ = cell->contentView();
    }
    return *applePayView_;
}

// The action holds the presenter weakly. The presenter keeps this manager, the manager keeps the
// row, and the row keeps its button's action, so a strong capture would close a cycle and none of
// them would be freed.
std::shared_ptr<platform::View> BasePaymentViewManager::changePaymentButton() {
    if (!changePaymentButton_) {
        auto cell = CenteredTextButtonTableViewCell::make();
        cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        cell->actionButton()->setTitle(getLocalizedString("Change"));
        cell->actionButton()->setTitleFont(veltroui::Fonts::regularRegular());
        cell->accessoryImage()->setHidden(true);
        cell->actionButton()->setTitleColor(veltroui::Colors::appBlueColor());
        cell->setBackgroundColor(veltroui::Colors::appWhiteColor());
        std::weak_ptr<BasePaymentPresenter> weak = basePresenter_;
        cell->actionButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto presenter = weak.lock()) presenter->changePaymentMethodTapped();
        });
        changePaymentButton_ = cell->contentView();
    }
    return *changePaymentButton_;
}

std::shared_ptr<platform::View> BasePaymentViewManager::addPaymentButton() {
    if (!addPaymentButton_) {
        ManagePaymentAddCell::registerNib();
        auto row = std::dynamic_pointer_cast<ManagePaymentAddCell>(Utils::getViewFromNib(ManagePaymentAddCell::kNibName));
        if (!row) {
            // Stores a null row rather than leaving the optional empty: the next read finds it
            // engaged and returns null at once, without trying the nib again.
            addPaymentButton_ = std::shared_ptr<platform::View>();
            return nullptr;
        }
        row->titleLabel()->setFont(veltroui::FontStyles::GetFont(FontStyle::H3));
        row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
        row->titleLabel()->setText(getLocalizedString("ManagePayment.AddPayment.Title"));
        // Its "+" opens the form for a new method, as a tap anywhere on the card does.
        std::weak_ptr<BasePaymentPresenter> weak = basePresenter_;
        row->addButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto presenter = weak.lock()) presenter->goToAddPayment();
        });
        row->setCustomAccessibility();
        addPaymentButton_ = row->contentView();
    }
    return *addPaymentButton_;
}

std::shared_ptr<CreditCardOwnershipView> BasePaymentViewManager::creditCardOwnershipView() {
    if (!creditCardOwnershipView_) {
        auto question = CreditCardOwnershipView::make();
        auto presenter = basePresenter();
        const auto disclaimer = presenter ? presenter->poofDisclaimer() : std::nullopt;
        const auto title = presenter ? presenter->poofQuestion() : std::nullopt;
        // A text the presenter lacks is skipped, which leaves the view's own label content in
        // place.
        if (disclaimer) question->legalText()->setAttributedText(StyledText::getAttributedText(*disclaimer, FontStyle::Legal));
        if (title) question->title()->setAttributedText(StyledText::getAttributedText(*title, FontStyle::Body1));
        // Answers to the question reach the presenter through its optionSelected(), which is why
        // the view needs it as delegate.
        question->setDelegate(presenter);
        creditCardOwnershipView_ = question;
    }
    return *creditCardOwnershipView_;
}

// The brands are copied in at this moment only. A policy that arrives later does not reach the row
// until it is set again, so a screen sets it after the load. Passing null drops the row.
void BasePaymentViewManager::setAcceptedBrands(std::shared_ptr<AcceptedBrandsTableViewCell> cell) {
    acceptedBrands_ = std::move(cell);
    auto presenter = basePresenter();
    if (acceptedBrands_ && presenter) acceptedBrands_->setCards(presenter->getallowedPaymentMethods());
}

// Null when the presenter is gone or no card could be made, so the caller has to check before
// placing it.
std::shared_ptr<platform::View> BasePaymentViewManager::getPaymentMethodCard() {
    auto presenter = basePresenter();
    if (!presenter) return nullptr;
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setDistribution(platform::StackView::Distribution::equalSpacing);
    bool opensList = true;
    // A reference into the presenter, not a copy; the strong pointer taken above keeps it valid
    // for the whole build.
    const auto& model = presenter->paymentMethodViewmodel();
    // The wallet id wins even while a model is present. An unset id compares unequal, and then the
    // model decides: no model with the wallet supported gives the wallet, a model gives its card,
    // and no model without wallet support gives the invitation to add one.
    if (presenter->paymentMethodId() == BasePaymentPresenter::kApplePayId ||
        (!model && presenter->isApplePaySupported())) {
        // Building the card also writes state: when the wallet is shown merely for want of another
        // method, the presenter's id must name it too, or the card would show one method while the
        // presenter held none.
        presenter->setPaymentMethodId(std::string(BasePaymentPresenter::kApplePayId));
        StackViews::addOptionalArrangedSubview(*stack, applePayView());
    } else if (model) {
        StackViews::addOptionalArrangedSubview(*stack, getCreditCardView(*model));
        // The question concerns cards not yet marked as owned: a checking account never gets it,
        // nor does a card whose isCardAOOwned is true.
        if (model->type != rizirara::PaymentType::Checking && !model->isCardAOOwned) {
            auto question = creditCardOwnershipView();
            // The question is built once and serves every card the screen shows in turn: it is set to
            // the answer the presenter holds for this card (none for a card not yet answered), or it
            // would show the earlier card's answer while Continue waits for this card's.
            if (question) question->setInitialSelectorState(presenter->isAOOwned());
            StackViews::addOptionalArrangedSubview(*stack, question);
        }
        StackViews::addSpacerView(*stack, platform::Color::clear(), 10);
    } else {
        opensList = false;
        StackViews::addOptionalArrangedSubview(*stack, addPaymentButton());
    }
    auto card = StackViews::getCardView(stack, true);
    if (!card) return nullptr;
    std::weak_ptr<BasePaymentPresenter> weak = presenter;
    // opensList is copied into the handler, so a tap acts on the method shown when the card was
    // built; after the method changes, a new card is needed. The weak pointer keeps the card from
    // holding the presenter alive, and a tap after it has gone does nothing.
    card->addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([weak, opensList](auto&) {
        auto target = weak.lock();
        if (!target) return;
        if (opensList) {
            target->changePaymentMethodTapped();
        } else {
            target->goToAddPayment();
        }
    }));
    return card;
}

// Serves bank accounts as well as cards. It makes a new cell each time, so nothing from an earlier
// method can linger in its labels.
std::shared_ptr<platform::View> BasePaymentViewManager::getCreditCardView(const PaymentMethodViewModel& paymentMethod) {
    auto cell = PaymentMethodCell::make();
    cell->paymentMethodLabel()->setAttributedText(StyledText::getAttributedText(
        getLocalizedString("Billing.PaymentMethod.Label"), FontStyle::H3,
        veltroui::Colors::appBlackColor()));
    auto expires = cell->expiresLabel();
    expires->setTag(rawValue(FieldMaskConstant::maskTag200));
    // Only a credit card with a date shows the expiry line. An expired one changes both the
    // wording and the colour, to red; a checking account, or a card without a date, hides the
    // label.
    if (paymentMethod.expDate && paymentMethod.type == rizirara::PaymentType::CreditCard) {
        const bool expired = hasExpirationDateExpired(*paymentMethod.expDate);
        expires->setHidden(false);
        expires->setText(getLocalizedString(expired ? "ManagePayment.Expired.Title" : "ManagePayment.Expires.Title") +
                         " " + *paymentMethod.expDate);
        expires->setFont(veltroui::FontStyles::GetFont(FontStyle::Body1));
        expires->setTextColor(expired ? veltroui::Colors::appRedColor() : veltroui::Colors::appBlackColor());
    } else {
        expires->setHidden(true);
    }
    // Without an image the cell keeps the one it was made with.
    if (paymentMethod.cardImage) cell->cardImage()->setImage(paymentMethod.cardImage);
    // Only the last four digits of a number are ever shown.
    cell->cardLastFourLabel()->setAttributedText(
        StyledText::getAttributedText(StringFormatting::getLast(paymentMethod.number, 4), FontStyle::Body1));
    return cell->contentView();
}

} // namespace veltro
