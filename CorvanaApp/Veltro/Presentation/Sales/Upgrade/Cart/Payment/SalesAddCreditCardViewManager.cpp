/*
 * Builds the add-card form into the screen's stacks and wires it to the presenter. buildUI() runs
 * from top to bottom, and as each row is made its entry, button or view is stored in the
 * presenter, which reads the form through those members. Taps and scans go back to the presenter
 * through blocks that hold their target weakly. The card number's row heads an expandable section
 * that opens the camera scanner, but only once camera access is known to be granted. Several views
 * are made once and kept, so the loaded texts, options and address must be in place before the
 * first build.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewManager.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/SalesAddCreditCardViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using AddressRule = rizirara::CartPaymentOptionsEntity::PaymentAddressType;
using Brand = rizirara::CartPaymentOptionsEntity::NewCreditCard::CreditCards;
using rizirara::CardType;

// How long the scanner takes to come in under the card number's row.
constexpr double kScannerOpenSeconds = 0.2;

// The brand icon of an accepted brand of the options.
CardType acceptedBrand(Brand brand) {
    // A brand without an icon of its own still gets a card: Brand::AmericanExpress gives "amex",
    // while Brand::Unknown leaves the switch and gives "unknown_card".
    switch (brand) {
        case Brand::MasterCard: return CardType::fromCardName("mastercard");
        case Brand::Visa: return CardType::fromCardName("visa");
        case Brand::AmericanExpress: return CardType::fromCardName("amex");
        case Brand::DinersClub: return CardType::fromCardName("diners");
        case Brand::Discover: return CardType::fromCardName("discover");
        case Brand::Unknown: break;
    }
    return CardType::fromCardName("unknown_card");
}

} // namespace

SalesAddCreditCardViewManager::SalesAddCreditCardViewManager(const std::shared_ptr<SalesAddCreditCardPresenter>& presenter)
    : presenter_(presenter) {}

// Two optionals are nested here: the outer one says that the texts were looked up, the inner one
// whether there were any. The first call settles both, even when the presenter has no texts yet,
// so a call made before they are loaded would leave this manager with empty texts from then on.
const std::optional<SalesAddCreditCardViewManager::Texts>& SalesAddCreditCardViewManager::aemContent() {
    if (!aemContent_) {
        auto owner = presenter();
        aemContent_.emplace();
        if (owner && owner->aemEntity()) *aemContent_ = owner->aemEntity()->components.componentProperties;
    }
    return *aemContent_;
}

// Takes a pointer to the wanted member, so one check covers every text. Without content the result
// is an empty string, and the form is still built, with blank labels.
std::string SalesAddCreditCardViewManager::text(std::string Texts::*member) {
    const auto& content = aemContent();
    return content ? (*content).*member : std::string();
}

void SalesAddCreditCardViewManager::buildUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Without a presenter, a screen or a loaded stack nothing is built, and the presenter's
    // members stay as they were.
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    // Emptying the stack lets a second build replace the first. The name, expiry, zip and security
    // code rows are then made anew, while the card number's row, the address view and the
    // disclaimer are the kept ones.
    StackViews::clearStack(*stack);
    StackViews::addSpacerView(*stack);
    StackViewRowBuilders::addSectionTitle(*stack, text(&Texts::enterPaymentMethodFormHeader));

    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    setTextRow(name_, StackViewRowBuilders::addTextFieldView(*card, false), text(&Texts::nameOnCardFieldLabel),
               &ValidatingField::decorateName, &SalesAddCreditCardPresenter::nameField);
    StackViews::addDividerView(*card, DividerStyle::fullWidth);
    // The card number goes in as the header of an expandable section rather than as a plain row,
    // so that the scanner can open directly beneath it, above the expiry date.
    addExpandableView(*card);
    StackViews::addDividerView(*card, DividerStyle::fullWidth);
    setTextRow(expiration_, StackViewRowBuilders::addTextFieldView(*card, false),
               text(&Texts::expirationDateFieldLabel), &ValidatingField::decorateExpDate,
               &SalesAddCreditCardPresenter::expirationDateField);
    StackViews::addDividerView(*card, DividerStyle::fullWidth);
    setTextRow(zipcode_, StackViewRowBuilders::addTextFieldView(*card, false), text(&Texts::billingAddressZip),
               &ValidatingField::decorateZip, &SalesAddCreditCardPresenter::zipCodeField);
    StackViews::addDividerView(*card, DividerStyle::fullWidth);
    setCvv(StackViewRowBuilders::addTextFieldWithInfoButtonView(*card, false));
    StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(card, false));
    StackViews::addSpacerView(*stack);
    // Null when the nib gave no view of the expected type; the form then goes without this card.
    if (auto address = billingAddress()) StackViews::addOptionalArrangedSubview(*stack, StackViews::getCardView(address, false));
    if (showsDisclaimer()) {
        if (auto cell = disclaimer()) StackViews::addOptionalArrangedSubview(*stack, cell->contentView());
    }
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
    // Added after the address and the disclaimer, so the brand icons close the scrolled part of
    // the form.
    setAcceptedBrands(AcceptedBrandsTableViewCell::addAcceptedBrandsView(*stack));
}

// Shown only where the order takes no new address yet its billing address may still be changed.
bool SalesAddCreditCardViewManager::showsDisclaimer() const {
    auto owner = presenter();
    // Without loaded options the address rule is unknown, which counts as no disclaimer.
    if (!owner || !owner->paymentOptions() ||
        owner->paymentOptions()->newCreditCard.newPaymentAddressType != AddressRule::NOT_ALLOWED) {
        return false;
    }
    const auto& status = owner->cartStatusEntity();
    using Section = rizirara::CartStatusEntity::UpgradeSummarySection;
    // Both tests must pass: a status that lists the billing section but does not let it be changed
    // shows no disclaimer, since its link would lead to an edit the order refuses. A missing
    // status gives false too.
    return status && status->contains(Section::BILLING_ADDRESS_INFO) &&
           status->isUpdationAllowedFor(Section::BILLING_ADDRESS_INFO);
}

// One routine serves the name, expiry and zip rows: the caller passes the slot that keeps the row,
// the decoration that makes the entry a field of its kind, and the presenter member that receives
// it. For the zip row these are zipcode_, decorateZip and zipCodeField.
void SalesAddCreditCardViewManager::setTextRow(std::shared_ptr<ListRowText01TableViewCell>& slot,
                                               std::shared_ptr<ListRowText01TableViewCell> row, std::string placeholder,
                                               void (ValidatingField::*decorate)(),
                                               std::shared_ptr<ValidatingField> SalesAddCreditCardPresenter::*field) {
    slot = std::move(row);
    auto owner = presenter();
    auto entry = slot ? slot->textboxEntry() : nullptr;
    if (entry) {
        entry->setPlaceholder(placeholder);
        ((*entry).*decorate)();
        entry->setReturnKeyType(platform::ReturnKeyType::next);
        entry->set(slot, owner ? owner->carrierTextFieldDelegate() : nullptr);
        slot->setShowHeadPlaceHolder(true);
    }
    // Written even when there is no entry, so that a field from an earlier build is replaced by
    // null instead of staying in the presenter.
    if (owner) (*owner).*field = entry;
}

// Does for the security code what setTextRow() does for the plain rows, with three differences:
// the entry carries a mask tag, the row has an info button, and the return key reads done because
// this is the last field.
void SalesAddCreditCardViewManager::setCvv(std::shared_ptr<TextfieldInfoButtonTableViewCell> row) {
    cvv_ = std::move(row);
    auto owner = presenter();
    auto entry = cvv_ ? cvv_->textboxEntry() : nullptr;
    if (entry) {
        entry->setPlaceholder(getLocalizedString("Cvv.Title"));
        entry->setTag(rawValue(FieldMaskConstant::maskTag202));
        entry->decorateCVV();
        entry->setReturnKeyType(platform::ReturnKeyType::done);
        entry->set(cvv_, owner ? owner->carrierTextFieldDelegate() : nullptr);
        cvv_->setShowHeadPlaceHolder(true);
        // The presenter owns this manager, which owns the row and with it the block. A strong
        // capture would close that circle and keep all of them alive after the screen is gone.
        std::weak_ptr<SalesAddCreditCardPresenter> weak = owner;
        cvv_->setButtonTapEventBlock([weak] {
            if (auto target = weak.lock()) target->launchCVVInfoView();
        });
    }
    if (owner) owner->cvvField = entry;
}

void SalesAddCreditCardViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    auto owner = presenter();
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    // Stored before the null check, so the presenter drops the button of an earlier build even
    // when the new row has none.
    if (owner) owner->continueButton = button;
    if (!button) return;
    button->setTitle(text(&Texts::continueButtonText));
    // The fields of a new form have not been checked yet, so the button starts disabled; enabling
    // it is left to the presenter, which holds the button for that.
    button->setEnabled(false);
    button->setLook(true, false);
    std::weak_ptr<SalesAddCreditCardPresenter> weak = owner;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto target = weak.lock()) target->continueButtonClick();
    });
}

void SalesAddCreditCardViewManager::setAcceptedBrands(std::shared_ptr<AcceptedBrandsTableViewCell> row) {
    acceptedBrands_ = std::move(row);
    auto owner = presenter();
    std::vector<CardType> cards;
    if (owner && owner->paymentOptions()) {
        // Order and repeats are kept, one card per entry: Visa, Discover, Unknown gives three
        // cards, the last with the unknown icon. Without options the list stays empty and the row
        // is told to show no brands.
        for (const auto brand : owner->paymentOptions()->newCreditCard.creditCards) cards.push_back(acceptedBrand(brand));
    }
    if (acceptedBrands_) acceptedBrands_->setCards(cards);
}

// --- The billing address and the disclaimer ---

std::shared_ptr<ListRowView08> SalesAddCreditCardViewManager::billingAddress() {
    // The outer optional records that loading was tried, so a nib that gave no view is not loaded
    // again and null is returned each time. The address and the state shown are chosen on the
    // first call only; a later change has to be made on the view itself, through the presenter's
    // addressView.
    if (billingAddress_) return *billingAddress_;
    auto view = std::dynamic_pointer_cast<ListRowView08>(Utils::getViewFromNib(ListRowView08::kNibName));
    billingAddress_ = view;
    auto owner = presenter();
    if (view) {
        view->titleLabel()->setText(text(&Texts::cardAddressLabelText));
        view->editButton()->setTitle(getLocalizedString("Edit"));
        std::weak_ptr<SalesAddCreditCardPresenter> weak = owner;
        view->editButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto target = weak.lock()) target->cardAddressEditButtonTap();
        });
        // The conditional makes a shared pointer of its own, and the reference extends its life,
        // so the options stay alive to the end of this block.
        const auto& options = owner ? owner->paymentOptions() : nullptr;
        // Reads the options without a check, so it may be called only in the branch that has
        // tested them. Without a default address the text is empty.
        const auto defaultText = [&options] {
            const auto& address = options->newCreditCard.defaultNewPaymentAddress;
            return address ? address->description() : std::string();
        };
        // An address already held by the presenter wins over the rule: even under MANDATORY the
        // view then shows that address as complete. Only without one does the rule decide between
        // asking for an address, offering the default one, and showing the default with the view
        // disabled.
        if (owner && owner->orderAddressEntity()) {
            view->subTitleLabel()->setText(owner->orderAddressEntity()->description());
            view->complete();
        } else if (options) {
            switch (options->newCreditCard.newPaymentAddressType) {
                case AddressRule::MANDATORY:
                    view->incompleteLabel()->setText(text(&Texts::incompleteLabelText));
                    view->incomplete();
                    break;
                case AddressRule::OPTIONAL:
                    view->subTitleLabel()->setText(defaultText());
                    view->complete();
                    break;
                case AddressRule::NOT_ALLOWED:
                    view->subTitleLabel()->setText(defaultText());
                    view->disableView();
                    break;
            }
        }
        // The row's height, and more where its texts need it: a heading over
        // two lines of address (and a Spanish heading on two lines) is never cut.
        view->setMinimumHeight(veltroui::VeltroUIConstants::TWO_BUTTON_HEIGHT);
    }
    // Runs on the first call only, and hands over null when no view could be loaded.
    if (owner) owner->addressView = view;
    return view;
}

std::shared_ptr<ListRowDisclaimerCell> SalesAddCreditCardViewManager::disclaimer() {
    if (disclaimer_) return *disclaimer_;
    auto cell = std::dynamic_pointer_cast<ListRowDisclaimerCell>(Utils::getViewFromNib(ListRowDisclaimerCell::kNibName));
    // Kept before the null check, so a failed load is remembered and not repeated.
    disclaimer_ = cell;
    if (!cell) return nullptr;
    // The manager keeps the cell and the cell keeps the block, so the block may hold the manager
    // only weakly. shared_from_this() needs the manager to be owned by a shared pointer already.
    std::weak_ptr<SalesAddCreditCardViewManager> weak = shared_from_this();
    cell->setup(text(&Texts::underNinetyDaysAddressDisclaimerText), text(&Texts::addressClickableText), [weak] {
        auto manager = weak.lock();
        if (auto owner = manager ? manager->presenter() : nullptr) owner->launchPersonalInfo();
    });
    return cell;
}

// --- The card number and its scanner ---

std::shared_ptr<ListRowText01TableViewCell> SalesAddCreditCardViewManager::creditCardView() {
    // The row is made once and reused by later builds, so the presenter's cardNumberField goes on
    // naming the entry that is on screen. Its setup matches setTextRow() except for the mask tag
    // and a label taken from the app's own strings instead of the loaded texts.
    if (creditCardView_) return *creditCardView_;
    auto row = UIUtil::getTextFieldView();
    creditCardView_ = row;
    auto owner = presenter();
    auto entry = row ? row->textboxEntry() : nullptr;
    if (entry) {
        entry->setPlaceholder(getLocalizedString("Credit.details"));
        entry->setTag(rawValue(FieldMaskConstant::maskTag200));
        entry->decorateCardNumber();
        entry->setReturnKeyType(platform::ReturnKeyType::next);
        entry->set(row, owner ? owner->carrierTextFieldDelegate() : nullptr);
        row->setShowHeadPlaceHolder(true);
    }
    if (owner) owner->cardNumberField = entry;
    return row;
}

std::shared_ptr<platform::CardScannerView> SalesAddCreditCardViewManager::cardScannerView() {
    // Made on the first opening of the section, not with the form, so a customer who types the
    // number never causes a scanner to be created.
    if (!cardScannerView_) {
        cardScannerView_ = UIUtil::getCardScannerView();
        std::weak_ptr<SalesAddCreditCardPresenter> weak = presenter();
        cardScannerView_->setScanHandler([weak](const platform::CardScanResult& result) {
            if (auto target = weak.lock()) target->cardScanned(result);
        });
        // The platform's scanner panel draws no instruction line of its own:
        // the instruction is told with the panel's name.
        const auto instruction = getLocalizedString("Skanvo.Scan.Message");
        // Stays inside the creation branch because it extends the label it reads: run at each
        // opening, it would append the instruction again and again.
        cardScannerView_->setAccessibilityLabel(cardScannerView_->accessibilityLabel() + "," + instruction);
    }
    return cardScannerView_;
}

std::shared_ptr<veltroui::ListRowTableViewCell01> SalesAddCreditCardViewManager::cameraAccessDeniedView() {
    // Kept like the other views, a failed load included, so that later refusals reuse the same
    // message.
    if (cameraAccessDeniedView_) return *cameraAccessDeniedView_;
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
    cameraAccessDeniedView_ = cell;
    if (cell) {
        cell->titleLabel()->setText(getLocalizedString("Skanvo.Camera.Denied.Message"));
        cell->contentView()->setBackgroundColor(veltroui::Colors::greyColor());
    }
    return cell;
}

void SalesAddCreditCardViewManager::addExpandableView(platform::StackView& stack) {
    auto owner = presenter();
    // A new section starts without a scanner until access is confirmed again below; until then
    // selectedExpandableView() ignores its taps.
    scannerInstalled_ = false;
    expandableView_ = StackViewRowBuilders::addExpandableView(stack);
    if (owner) owner->expandableView = expandableView_;
    if (!expandableView_) return;
    expandableView_->setIconName("icon-camera");
    auto control = expandableView_->expandControl();
    control->setIsAccessibilityElement(true);
    control->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.ScanCardCameraBtn.Name", "arrow btn label"));
    if (auto row = creditCardView()) {
        // The row outlives a build, so its content view may still sit in the section of the
        // previous one and is taken out before it joins this one.
        row->contentView()->removeFromSuperview();
        expandableView_->addHeaderView(row->contentView());
    }
    expandableView_->setDelegate(shared_from_this());
    if (!platform::CardScannerView::isAvailable()) {
        // Nothing here scans a card: the number's row alone, with no camera.
        expandableView_->setExpandable(false);
        return;
    }
    // With access already granted the section is ready at once. Any other status goes through the
    // request, and the section can be opened meanwhile without a scanner in it.
    if (platform::CaptureDevice::authorizationStatus() == platform::CaptureDevice::AuthorizationStatus::authorized) {
        addCardScannerView();
        return;
    }
    std::weak_ptr<SalesAddCreditCardViewManager> weak = shared_from_this();
    platform::CaptureDevice::requestAccess([weak](bool granted) {
        // The answer may come on any queue; the form is touched on the main one.
        platform::DispatchQueue::main()->async([weak, granted] {
            auto manager = weak.lock();
            // The manager or its section may be gone by the time the answer arrives. The section
            // is read from the manager here rather than captured, so after a rebuild the answer
            // applies to the current one.
            if (!manager || !manager->expandableView_) return;
            if (granted) {
                manager->addCardScannerView();
            } else if (auto denied = manager->cameraAccessDeniedView()) {
                // The message view is reused, so it leaves any earlier section first. The scanner
                // flag stays false on this path, so opening the section shows the message and
                // never starts the camera.
                denied->contentView()->removeFromSuperview();
                manager->expandableView_->addBodyView(denied->contentView());
            }
        });
    });
}

// Scanning is possible from now on. The scanner is not made the section's
// body here: the camera view runs while it is in a window, so it joins the
// body only when the section opens and leaves it when it closes
// (selectedExpandableView, the section's delegate call that stands for its
// expand action). The camera icon is the section's own and shows from the start.
// Scanning needs no screen: without one, opening the section only leaves the
// keyboard as it is.
void SalesAddCreditCardViewManager::addCardScannerView() { scannerInstalled_ = static_cast<bool>(expandableView_); }

void SalesAddCreditCardViewManager::selectedExpandableView(const std::string&, veltroui::ExpandableView& view) {
    // Comparing addresses drops calls from a section that a rebuild has replaced. The flag keeps
    // the scanner from being created before access is granted.
    if (&view != expandableView_.get() || !scannerInstalled_) return;
    auto owner = presenter();
    auto scanner = cardScannerView();
    // Done for opening and closing alike: on closing it takes the camera view out of the window,
    // and on opening it makes sure the view is not added twice.
    scanner->removeFromSuperview();
    if (!view.isExpanded()) return;
    // Placed after the expanded check, so only openings are reported and not closings.
    if (owner) owner->cameraIconClickedAnalytics();
    auto screen = owner ? owner->viewController() : nullptr;
    std::weak_ptr<platform::ViewController> weakScreen = screen;
    std::weak_ptr<veltroui::ExpandableView> section = expandableView_;
    // The block keeps the scanner alive until it has run, but holds the section and the screen
    // weakly. If the section has gone, nothing is added; if only the screen has gone, the scanner
    // still opens and the keyboard is left alone.
    platform::View::animate(kScannerOpenSeconds, [section, scanner, weakScreen] {
        auto open = section.lock();
        if (!open) return;
        open->addBodyView(scanner);
        if (auto body = open->bodyStackView()) body->setHidden(false);
        if (auto shown = weakScreen.lock()) shown->view()->endEditing(true);
    });
}

} // namespace veltro
