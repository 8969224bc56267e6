/*
 * Lays out the card or checking form in the screen's stack view and hands its fields, switches and
 * buttons to the presenter, which validates and saves them. A build first settles the switch
 * values, then empties the stack, adds the rows of the chosen form and ends with the part both
 * forms share. Most rows are made anew on each build, but the card number row, the ownership view,
 * the scanner and the camera-denied message are kept and reused. The scanner goes in only when the
 * person opens the card number row, and only after camera access has been settled. Taps and scans
 * travel back to the presenter through weak references.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/CaptureDevice.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/View.hpp"
#include "VeltroCommon/Shared/Constants/FieldMaskConstant.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
using AddPaymentDecorate = void (ValidatingField::*)();
// The scanner slides in under the card number as the row opens.
constexpr double kScannerRevealSeconds = 0.2;

// The field of a text row set up for the form: placeholder (also its
// caption over a value), mask tag, kind, return key and the shared delegate. Gives the field (none without a row).
template <typename Row>
std::shared_ptr<ValidatingField> addPaymentConfigureField(const std::shared_ptr<Row>& row,
                                                         const std::shared_ptr<AddPaymentMethodPresenter>& presenter,
                                                         const std::string& placeholderKey, std::optional<int> maskTag,
                                                         AddPaymentDecorate decorate,
                                                         platform::ReturnKeyType returnKey) {
    // A row that could not be made gives a null field, which the callers store in the presenter as
    // it is, so code using those fields must allow for null.
    if (!row) return nullptr;
    auto field = row->textboxEntry();
    field->setPlaceholder(getLocalizedString(placeholderKey));
    // Fields passed std::nullopt, such as the name, ZIP and nickname, get no tag here and keep the
    // one they came with.
    if (maskTag) field->setTag(*maskTag);
    ((*field).*decorate)();
    field->setReturnKeyType(returnKey);
    // The delegate is read at this moment, so the presenter's setTextValidator() has to run before
    // the first build. A field configured earlier would be set up with a null delegate and would
    // not pick up one made later.
    field->set(row, presenter ? presenter->carrierTextFieldDelegate() : nullptr);
    // The caption stays over the field once it holds a value: a name, a
    // number or a date alone would not say which of the card's it is.
    row->setShowHeadPlaceHolder(true);
    return field;
}

// The info button of a row sends the presenter's help action.
void addPaymentWireInfo(const std::shared_ptr<TextfieldInfoButtonTableViewCell>& row,
                        const std::shared_ptr<AddPaymentMethodPresenter>& presenter,
                        void (AddPaymentMethodPresenter::*action)()) {
    if (!row) return;
    // Weak, because the presenter owns this builder and the builder keeps the row: a block holding
    // the presenter strongly would close a cycle and none of them would be freed.
    std::weak_ptr<AddPaymentMethodPresenter> weak = presenter;
    row->setButtonTapEventBlock([weak, action] {
        if (auto target = weak.lock()) ((*target).*action)();
    });
}

// Sets the title, the state and the enabled flag first and attaches the action afterwards, so the
// starting value cannot reach the presenter as if the person had flipped the switch. The action
// holds the presenter weakly because the presenter itself keeps these switch controls.
void addPaymentWireSwitch(const std::shared_ptr<ListRowSwitch01TableViewCell>& row,
                          const std::shared_ptr<AddPaymentMethodPresenter>& presenter, const std::string& titleKey,
                          bool on, bool enabled, void (AddPaymentMethodPresenter::*action)()) {
    if (!row) return;
    row->switchTitle()->setText(getLocalizedString(titleKey));
    row->switchControl()->setOn(on);
    row->switchControl()->setEnabled(enabled);
    std::weak_ptr<AddPaymentMethodPresenter> weak = presenter;
    row->switchControl()->addAction(platform::ControlEvent::valueChanged, [weak, action] {
        if (auto target = weak.lock()) ((*target).*action)();
    });
    row->setCustomAccessibility();
}
} // namespace

AddPaymentMethodViewModelBuilder::AddPaymentMethodViewModelBuilder(
    const std::shared_ptr<AddPaymentMethodPresenter>& presenter)
    : presenter_(presenter) {}

// Runs for the first form and again for each rebuild, such as a change of segment. Without a
// presenter nothing is built. Without a screen the parts below return one by one, yet the
// transition flag is still cleared at the end.
void AddPaymentMethodViewModelBuilder::buildUI(PaymentMethodSegmentType segmentType, bool isFirstPaymentMethod) {
    // Has to come before buildRemainingPart(), which reads the values decided here for both
    // switches and for the title of the right button.
    setSwitches(isFirstPaymentMethod);
    auto owner = presenter();
    if (!owner) return;
    auto screen = owner->viewController();
    // The builders below only append, so without this the new form would appear underneath the
    // previous one.
    if (screen && screen->stackView()) veltroui::StackViews::clearStack(*screen->stackView());
    if (segmentType == PaymentMethodSegmentType::CreditCard) {
        buildCreditCardUI();
        owner->reportPOOFAnalytics();
    } else {
        buildCheckingAccountUI();
    }
    buildRemainingPart();
    // Ends the transition that the screen's AccountType() began when a segment was picked. It
    // comes last, so the flag stays set until the new rows and controls are in place.
    owner->segmentInTransition = false;
}

// Derives how both switches start from two facts: whether this is the first stored method and
// which screen opened the form. It only fills members, and the switches themselves are made later
// in buildRemainingPart(). Without a screen the values of the previous build stay.
void AddPaymentMethodViewModelBuilder::setSwitches(bool isFirstPaymentMethod) {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen) return;
    const bool fromPayment = screen->addCardFromMakePayment;
    // A first method added outside a payment locks both switches. Traced: first and not from a
    // payment gives both on and disabled; first and from a payment gives both on and changeable;
    // not first but from a payment gives save on, primary off, both changeable; neither gives both
    // off and changeable.
    saveSwitchEnabled_ = primarySwitchEnabled_ = !(isFirstPaymentMethod && !fromPayment);
    saveSwitchOn_ = isFirstPaymentMethod || fromPayment;
    primarySwitchOn_ = isFirstPaymentMethod;
    // Opened with nobody to take a method for one payment (a link or a
    // server row names the form), the method can only be stored: with the
    // save switch off, the card or account the person typed would be checked
    // and then handed to no one, and the form would close as if it were done.
    if (screen->addCardFromManagePayment || screen->addCardFromAutoPay || !owner->delegate()) {
        // Only the save switch is forced. The primary switch keeps what was computed above, so
        // with a method already stored it still starts off and can be turned on.
        saveSwitchOn_ = true;
        saveSwitchEnabled_ = false;
    }
}

// Adds the rows from top to bottom in the order they appear. Each row is created in the stack
// first, then its field is configured and stored in the presenter, replacing the field of an
// earlier card form, so what the person typed in those rows does not carry over to a rebuilt form.
// The card number is the exception, because its row is reused.
void AddPaymentMethodViewModelBuilder::buildCreditCardUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    using Return = platform::ReturnKeyType;
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    nameView_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->nameField =
        addPaymentConfigureField(nameView_, owner, "NameOnCard.title", std::nullopt, &ValidatingField::decorateName, Return::next);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    // The card number sits in the header of this expandable row. Its field reaches the presenter
    // through creditCardView(), which is why no cardNumberField is assigned in this method.
    addExpandableView();
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    expirationDateView_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->expirationDateField =
        addPaymentConfigureField(expirationDateView_, owner, "Billing.ExpirationDate.Label",
                                 rawValue(FieldMaskConstant::maskTag200), &ValidatingField::decorateExpDate, Return::next);
    if (expirationDateView_) expirationDateView_->setCustomAccessibility();
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    zipcodeView_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->zipcodeField =
        addPaymentConfigureField(zipcodeView_, owner, "ZIP", std::nullopt, &ValidatingField::decorateZip, Return::next);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    cvvView_ = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, false);
    owner->cvvField = addPaymentConfigureField(cvvView_, owner, "Cvv.Title", rawValue(FieldMaskConstant::maskTag201),
                                               &ValidatingField::decorateCVV, Return::next);
    addPaymentWireInfo(cvvView_, owner, &AddPaymentMethodPresenter::cvvInfoButtonTapped);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    nicknameView_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    // The nickname is the last text field of the form, so its return key says done where the
    // fields before it say next. The checking form follows the same rule.
    owner->nicknameField = addPaymentConfigureField(nicknameView_, owner, "Nickname.title", std::nullopt,
                                                    &ValidatingField::decorateNickname, Return::done);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    StackViews::addOptionalArrangedSubview(*stack, creditCardOwnershipView(), false);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
}

// Builds the bank fields and leaves the presenter's card fields untouched. After a switch from the
// card form those pointers may still name rows that have left the screen, so a non-null field does
// not prove that it is shown. Only nicknameField is common to both forms, and it is replaced by
// whichever was built last.
void AddPaymentMethodViewModelBuilder::buildCheckingAccountUI() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    using Return = platform::ReturnKeyType;
    StackViews::addSpacerView(*stack);
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    routingNumberView_ = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, false);
    owner->routingNumberField = addPaymentConfigureField(routingNumberView_, owner, "routingNumbertitle.title",
                                                         std::nullopt, &ValidatingField::decorateRoutingNumber, Return::next);
    addPaymentWireInfo(routingNumberView_, owner, &AddPaymentMethodPresenter::routingNumberInfoButtonTapped);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    accountNumberView_ = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, false);
    owner->accountNumberField = addPaymentConfigureField(accountNumberView_, owner, "accuntNumber.title",
                                                         rawValue(FieldMaskConstant::maskTag202),
                                                         &ValidatingField::decorateAccountNumber, Return::next);
    addPaymentWireInfo(accountNumberView_, owner, &AddPaymentMethodPresenter::accountNumberInfoButtonTapped);
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    nicknameView_ = StackViewRowBuilders::addTextFieldView(*stack, false);
    owner->nicknameField = addPaymentConfigureField(nicknameView_, owner, "Nickname.title", std::nullopt,
                                                    &ValidatingField::decorateNickname, Return::done);
}

// Appends what both forms end with: the two switches, the Cancel and Save buttons and, for cards,
// the accepted brands. It must follow the form's own rows, since the order of the calls is the
// order on screen, and it needs the values that setSwitches() left behind.
void AddPaymentMethodViewModelBuilder::buildRemainingPart() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    using veltroui::DividerStyle;
    using veltroui::StackViews;
    StackViews::addSpacerView(*stack);
    saveSwitchView_ = StackViewRowBuilders::addSwitchView(*stack);
    addPaymentWireSwitch(saveSwitchView_, owner, "SavePayment.Primary.Title", saveSwitchOn_, saveSwitchEnabled_,
                         &AddPaymentMethodPresenter::saveSwitchChanged);
    owner->saveSwitch = saveSwitchView_ ? saveSwitchView_->switchControl() : nullptr;
    StackViews::addDividerView(*stack, DividerStyle::fullWidth);
    primarySwitchView_ = StackViewRowBuilders::addSwitchView(*stack);
    addPaymentWireSwitch(primarySwitchView_, owner, "ManagePayment.Primary.Title", primarySwitchOn_,
                         primarySwitchEnabled_, &AddPaymentMethodPresenter::primarySwitchChanged);
    owner->primarySwitch = primarySwitchView_ ? primarySwitchView_->switchControl() : nullptr;
    StackViews::addDividerView(*stack, DividerStyle::sectionBreak);
    twoButtonView_ = StackViewRowBuilders::addTwoButtonView(*stack);
    owner->saveButton = twoButtonView_ ? twoButtonView_->rightButton() : nullptr;
    if (twoButtonView_) {
        twoButtonView_->leftButton()->setTitle(getLocalizedString("Cancel"));
        // Shows the starting state only: with saveSwitchOn_ true the button is titled from "Save",
        // otherwise from "Continue". A later flip of the switch goes to the presenter's
        // saveSwitchChanged() and does not come back through here.
        twoButtonView_->rightButton()->setTitle(getLocalizedString(saveSwitchOn_ ? "Save" : "Continue"));
        // A fresh form has empty fields, so the button starts off. Enabling it is left to the
        // presenter's userInputValidated(), which works on the button handed over above.
        twoButtonView_->rightButton()->setEnabled(false);
        std::weak_ptr<AddPaymentMethodPresenter> weak = owner;
        twoButtonView_->leftBtnTapEventBlock = [weak] {
            if (auto target = weak.lock()) target->cancelButtonTapped();
        };
        twoButtonView_->rightBtnTapEventBlock = [weak] {
            if (auto target = weak.lock()) target->saveButtonTapped();
        };
    }
    // A form without the brands row (the checking form, or no brand allowed
    // for the wallet) hands the presenter none: the row of an earlier card
    // form is no longer on screen, and the save switch would fill it unseen.
    acceptedBrands_.reset();
    // The kind of form is taken from the presenter's segmentType and not from the argument of
    // buildUI(), so both must name the same form when a build runs, or the brands row would be
    // missing or misplaced.
    if (!owner->getallowedPaymentMethods(true).empty() && owner->segmentType == PaymentMethodSegmentType::CreditCard) {
        acceptedBrands_ = AcceptedBrandsTableViewCell::addAcceptedBrandsView(*stack);
        acceptedBrands_->setCards(owner->getallowedPaymentMethods(true));
    }
    owner->acceptedBrands = acceptedBrands_;
}

// ---- The scanner row

std::shared_ptr<ListRowText01TableViewCell> AddPaymentMethodViewModelBuilder::creditCardView() {
    // Made once and then reused, so the same field, with its delegate, serves each later card
    // form. The presenter's cardNumberField is assigned only here, on creation. If no row could be
    // made, the member stays null and the next call tries again.
    if (!creditCardView_) {
        creditCardView_ = UIUtil::getTextFieldView();
        auto owner = presenter();
        auto field = addPaymentConfigureField(creditCardView_, owner, "Credit.details",
                                              rawValue(FieldMaskConstant::maskTag203),
                                              &ValidatingField::decorateCardNumber, platform::ReturnKeyType::next);
        if (owner) owner->cardNumberField = field;
    }
    return creditCardView_;
}

// Creates the ownership question on first use and returns the same view afterwards. The two texts
// are read only at creation, so they have to be loaded before the first card form is built; a text
// that is absent then leaves its label as make() set it up.
std::shared_ptr<CreditCardOwnershipView> AddPaymentMethodViewModelBuilder::creditCardOwnershipView() {
    if (!creditCardOwnershipView_) {
        creditCardOwnershipView_ = CreditCardOwnershipView::make();
        auto owner = presenter();
        if (owner) {
            if (owner->poofDisclaimer()) {
                creditCardOwnershipView_->legalText()->setAttributedText(
                    StyledText::getAttributedText(*owner->poofDisclaimer(), ornamentable::FontStyle::Legal));
            }
            if (owner->poofQuestion()) {
                creditCardOwnershipView_->title()->setAttributedText(
                    StyledText::getAttributedText(*owner->poofQuestion(), ornamentable::FontStyle::Body1));
            }
            creditCardOwnershipView_->setDelegate(owner);
        }
    }
    return creditCardOwnershipView_;
}

// Creates the scanner on first use, which is the first time the row is opened or closed with
// camera access in place. Later calls return the same view with its scan handler attached.
std::shared_ptr<platform::CardScannerView> AddPaymentMethodViewModelBuilder::cardScannerView() {
    if (!cardScannerView_) {
        cardScannerView_ = UIUtil::getCardScannerView();
        std::weak_ptr<AddPaymentMethodPresenter> weak = presenter();
        cardScannerView_->setScanHandler([weak](const platform::CardScanResult& result) {
            if (auto target = weak.lock()) target->cardScannerView(result);
        });
        // The scanner view here draws no instruction of its own over the
        // camera: the instruction is given where it is read out.
        const auto instruction = getLocalizedString("Skanvo.Scan.Message");
        // Stands inside the creation branch because it extends the existing label: a label "A"
        // becomes "A,instruction". Run on each call, it would append the instruction again every
        // time.
        cardScannerView_->setAccessibilityLabel(cardScannerView_->accessibilityLabel() + "," + instruction);
    }
    return cardScannerView_;
}

// Built on first need and kept. The cast gives null when the loaded view is of another type, in
// which case nothing is cached and showCameraDenied() leaves the row without a message.
std::shared_ptr<veltroui::ListRowTableViewCell01> AddPaymentMethodViewModelBuilder::cameraAccessDeniedView() {
    if (!cameraAccessDeniedView_) {
        cameraAccessDeniedView_ =
            std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
        if (cameraAccessDeniedView_) {
            cameraAccessDeniedView_->titleLabel()->setText(getLocalizedString("Skanvo.Camera.Denied.Message"));
            cameraAccessDeniedView_->contentView()->setBackgroundColor(veltroui::Colors::greyColor());
        }
    }
    return cameraAccessDeniedView_;
}

// Sets up the card number row and decides what opening it offers. With no scanner available the
// row cannot expand; with access already granted the scanner is enabled at once; otherwise access
// is requested and the answer decides between the scanner and the denied message.
void AddPaymentMethodViewModelBuilder::addExpandableView() {
    auto owner = presenter();
    auto screen = owner ? owner->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    if (!stack) return;
    // Each build makes a new expandable row, so the mark left by the previous one is dropped.
    // Until access is settled for the new row, opening it shows no scanner.
    scannerInstalled_ = false;
    expandableView_ = StackViewRowBuilders::addExpandableView(*stack);
    owner->expandableView = expandableView_;
    // Without the row there is no scanner to open, and no question of the
    // camera is put to the person for nothing.
    if (!expandableView_) return;
    expandableView_->setIconName("icon-camera");
    auto control = expandableView_->expandControl();
    control->setIsAccessibilityElement(true);
    control->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.ScanCardCameraBtn.Name", "arrow btn label"));
    if (auto row = creditCardView()) expandableView_->addHeaderView(row->contentView());
    // Needs the builder to be owned by a shared_ptr already, so this method cannot be called from
    // the constructor.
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
    // The request can outlast the form, and a strong reference would keep the builder alive until
    // the person answers.
    std::weak_ptr<AddPaymentMethodViewModelBuilder> weak = shared_from_this();
    platform::CaptureDevice::requestAccess([weak](bool granted) {
        // The answer may come on any queue; the form is touched on the main one.
        platform::DispatchQueue::main()->async([weak, granted] {
            auto builder = weak.lock();
            // Uses the row held when the answer arrives, not the one that was there when access
            // was requested. If the card form was rebuilt in between, the scanner or the message
            // goes to the newer row.
            if (!builder || !builder->expandableView_) return;
            if (granted) {
                builder->addCardScannerView(builder->expandableView_);
            } else {
                builder->showCameraDenied(builder->expandableView_);
            }
        });
    });
}

// The message view is shared between builds and may still sit in an earlier row, so it is detached
// before it is added. scannerInstalled_ stays false, which makes selectedExpandableView() ignore
// this row and leave the message in place.
void AddPaymentMethodViewModelBuilder::showCameraDenied(const std::shared_ptr<veltroui::ExpandableView>& expandable) {
    if (auto denied = cameraAccessDeniedView()) {
        denied->contentView()->removeFromSuperview();
        expandable->addBodyView(denied->contentView());
    }
}

// Adds no view yet: it only marks the row as allowed to scan. The scanner is created and inserted
// by selectedExpandableView() when the row is opened, so a person who types the number never
// causes it to be built.
void AddPaymentMethodViewModelBuilder::addCardScannerView(const std::shared_ptr<veltroui::ExpandableView>& expandable) {
    if (!presenter() || !expandable) return;
    scannerInstalled_ = true;
}

void AddPaymentMethodViewModelBuilder::selectedExpandableView(const std::string&, veltroui::ExpandableView& view) {
    // Ignores rows of an earlier build, compared by address, and rows whose camera access is
    // pending or was refused.
    if (&view != expandableView_.get() || !scannerInstalled_) return;
    auto owner = presenter();
    auto scanner = cardScannerView();
    if (view.isExpanded()) {
        if (owner) owner->cameraIconClickedAnalytics();
        auto screen = owner ? owner->viewController() : nullptr;
        platform::View::animate(kScannerRevealSeconds, [&view, scanner, screen] {
            // The one scanner view is reused, so it is taken out of any previous place before it
            // joins this row's body.
            scanner->removeFromSuperview();
            view.addBodyView(scanner);
            if (auto body = view.bodyStackView()) body->setHidden(false);
            // Closes the keyboard, since the person is about to scan the number and no longer
            // types it.
            if (screen) screen->view()->endEditing(true);
        });
    } else {
        // Closing the row only detaches the scanner. The builder keeps the view, and the next
        // opening inserts it again.
        scanner->removeFromSuperview();
    }
}

} // namespace veltro
