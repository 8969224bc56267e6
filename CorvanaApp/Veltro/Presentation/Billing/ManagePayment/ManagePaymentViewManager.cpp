/*
 * Turns a list of stored payment methods into rows in the screen's stack view. build() empties the
 * stack and lays the page out from top to bottom; for a method, setupView() fills the summary
 * header, while addViewSubRows() fills the edit form and collects its controls in a record that
 * goes to the presenter. The presenter is held weakly and the screen is reached through it, so
 * build() does nothing once either is gone. User actions travel the other way, as calls on the
 * presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewManager.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using veltroui::DividerStyle;
using veltroui::StackViews;

// The type is optional, and an empty optional never equals a value, so a method without a type
// does not count as a credit card.
bool walletIsCreditCard(const rizirara::PaymentMethodEntity& method) {
    return method.type == rizirara::PaymentType::CreditCard;
}

// A tap anywhere on the view sends the presenter's action.
void walletOnTap(platform::View& view, const std::weak_ptr<ManagePaymentPresenter>& presenter,
                 void (ManagePaymentPresenter::*action)()) {
    // The recognizer stays with the view and captures the presenter weakly, so a row left on
    // screen does not keep the presenter alive, and a tap that comes after it is gone does
    // nothing.
    view.addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([presenter, action](auto&) {
        if (auto target = presenter.lock()) ((*target).*action)();
    }));
}

// The counterpart of walletOnTap() for buttons and switches: the caller names the event, and the
// presenter is again locked only when that event fires.
void walletOnTouch(platform::Control& control, platform::ControlEvent event,
                   const std::weak_ptr<ManagePaymentPresenter>& presenter, void (ManagePaymentPresenter::*action)()) {
    control.addAction(event, [presenter, action] {
        if (auto target = presenter.lock()) ((*target).*action)();
    });
}

} // namespace

ManagePaymentViewManager::ManagePaymentViewManager(const std::shared_ptr<ManagePaymentPresenter>& presenter)
    : presenter_(presenter) {}

// Starts over on each call. For two methods the stack receives a spacer, a divider, two entries
// each followed by a divider, the add row, a divider, two spacers, a divider, the payment row and
// a last divider. With an empty list the add row directly follows the first divider.
void ManagePaymentViewManager::build(const MethodList& managePaymentEntity) {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen) return;
    auto& stack = *screen->stackView();
    StackViews::clearStack(stack);
    // These cells belong to the rows just removed. Keeping them would make validatingViewHolder()
    // report fields of an earlier build next to the current ones.
    validatingViewHolder_.clear();
    buttonCells_.clear();
    StackViews::addSpacerView(stack);
    StackViews::addDividerView(stack, DividerStyle::sectionBreak);
    for (const auto& method : managePaymentEntity) {
        // Null elements are skipped here because setupView() dereferences the method without a
        // test of its own.
        if (method) setupView(method);
    }
    // No divider is needed before this row: either the opening divider or the one that ends the
    // last entry already stands above it.
    addAddRow();
    StackViews::addDividerView(stack, DividerStyle::sectionBreak);
    StackViews::addSpacerView(stack);
    StackViews::addSpacerView(stack);
    StackViews::addDividerView(stack, DividerStyle::sectionBreak);
    addMakePaymentRow();
    StackViews::addDividerView(stack, DividerStyle::sectionBreak);
}

// Builds one entry in three stages: fill a summary cell, move its clickable view into an
// expandable entry as the header, then add the form as the body. The entry joins the stack only at
// the end, so an early return leaves neither a partial row nor a stray divider, and no record is
// handed over.
void ManagePaymentViewManager::setupView(const std::shared_ptr<rizirara::PaymentMethodEntity>& method) {
    CreditCardTableViewCell::registerNib();
    auto cell = std::dynamic_pointer_cast<CreditCardTableViewCell>(Utils::getViewFromNib(CreditCardTableViewCell::kNibName));
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    // A non-null screen implies a non-null owner, since the screen was read from it; that is why
    // owner is used unchecked further down.
    if (!cell || !screen) return;
    using veltroui::Colors;
    cell->clickableView()->setBackgroundColor(Colors::appWhiteColor());
    cell->accessoryButton()->setHidden(true);
    // A method saved without a nickname is named by its kind and last digits.
    cell->titleLabel()->setText(PaymentAmountChecks::storedMethodName(*method));
    cell->titleLabel()->setFont(veltroui::Fonts::lightXXLarge());
    cell->titleLabel()->setTextColor(Colors::appBlackColor());

    // The date is tested before it is dereferenced, so a method without one counts as not expired.
    const bool expired = method->expDate && hasExpirationDateExpired(*method->expDate);
    // The expiry line needs both a date and the credit card type. Any other method hides it even
    // if it carries a date.
    if (method->expDate && walletIsCreditCard(*method)) {
        cell->setExpiryLineShown(true);
        cell->expiresLabel()->setText(
            getLocalizedString(expired ? "ManagePayment.Expired.Title" : "ManagePayment.Expires.Title") + " " +
            *method->expDate);
        cell->expiresLabel()->setFont(veltroui::Fonts::lightLarge());
        cell->expiresLabel()->setTextColor(expired ? Colors::appRedColor() : Colors::appBlackColor());
    } else {
        cell->setExpiryLineShown(false);
    }

    cell->cardImage()->setImageNamed(std::string(method->getCardType().iconImageName()));
    cell->cardLastFourLabel()->setText(CreditCardTableViewCell::shownNumber(method->number));
    cell->cardLastFourLabel()->setFont(veltroui::Fonts::lightLarge());
    cell->cardLastFourLabel()->setTextColor(Colors::appBlackColor());

    // Both badges start hidden, and only the cases below reveal them, so a method that is neither
    // primary nor used for autopay shows no label and no dot.
    for (const auto& label : {cell->primaryLabel(), cell->autopaylabel()}) {
        label->setFont(veltroui::Fonts::regularMedium());
        label->setTextColor(Colors::appBlackColor());
        label->setHidden(true);
    }
    for (const auto& dot : {cell->circleView(), cell->autoPaycircleView()}) {
        dot->setHidden(true);
        UIUtil::drawCircleWithColor(Colors::appGreenColor(), *dot, 5, 5, 5);
    }
    const bool primary = method->isPrimary.value_or(false);
    const bool autopay = method->isAutopay.value_or(false);
    const auto showBadge = [](platform::Label& label, platform::View& dot, const std::string& text) {
        label.setText(text);
        label.setHidden(false);
        dot.setHidden(false);
    };
    // The first badge is filled before the second. A primary autopay method shows "Primary" and
    // then the autopay title; a method that is only autopay shows the autopay title in
    // primaryLabel, so the second slot is not used while the first is empty.
    if (primary) {
        showBadge(*cell->primaryLabel(), *cell->circleView(), getLocalizedString("Primary"));
        if (autopay) showBadge(*cell->autopaylabel(), *cell->autoPaycircleView(), getLocalizedString("ManagePayment.AutopayTitle"));
    } else if (autopay) {
        showBadge(*cell->primaryLabel(), *cell->circleView(), getLocalizedString("ManagePayment.AutopayTitle"));
    }

    InputListRowCells::registerAll();
    auto entry = std::dynamic_pointer_cast<veltroui::ExpandableView>(Utils::getViewFromNib(InputListRowCells::kExpandableViewNib));
    if (!entry) return;
    // An entry and its record are named by the method's id, not its place in
    // the list: a method whose entry could not be made would otherwise shift
    // every later entry onto the record (and the method) of its neighbour.
    entry->setId(method->id);
    entry->setDelegateDecides(true);
    entry->setDelegate(owner);

    // The brand stays empty when the card type is unknown. The expiry argument has three states as
    // well: true for expired, false for still valid, and empty for no date at all, so a missing
    // date is not passed on as a valid one.
    std::optional<std::string> brand;
    if (method->creditCardType) brand = std::string(rawValue(*method->creditCardType));
    cell->setCustomAccessibility(brand, method->expDate ? std::optional<bool>(expired) : std::nullopt);
    // The arrow beside the header is what opens the entry; the entry itself
    // is a group named by the summary it holds.
    auto expand = entry->expandControl();
    expand->setIsAccessibilityElement(true);
    expand->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.EditCardExpandBtn.lbl", "expand button"));

    auto header = cell->clickableView();
    // The view is detached from its cell before the entry takes it as a header. Only this view
    // moves over; the cell itself is not kept after this method returns.
    header->removeFromSuperview();
    header->setLayoutMargins({12, 15, 12, 12});
    entry->addHeaderView(header);

    // The record carries the same id as the entry, and the presenter receives it before
    // toggleAndAssign() is called with that id. Only an expired primary method gets that call
    // during the build.
    auto record = addViewSubRows(*method, *entry);
    record->methodId = method->id;
    owner->appendRecord(record);
    if (expired && primary) owner->toggleAndAssign(method->id, *entry);

    StackViews::addOptionalArrangedSubview(*screen->stackView(), entry);
    StackViews::addDividerView(*screen->stackView(), DividerStyle::sectionBreak);
}

// Fills the body of an entry from top to bottom and returns the record of its controls. The result
// is not null, so the caller may set the id at once; if the presenter or screen is gone, the
// record is empty. Controls that do not apply to the method stay unset in the record: a checking
// account, for instance, gets neither an expiry nor a zip field.
std::shared_ptr<ManagePaymentView> ManagePaymentViewManager::addViewSubRows(const rizirara::PaymentMethodEntity& method,
                                                                            veltroui::ExpandableView& expandableView) {
    auto record = std::make_shared<ManagePaymentView>();
    auto owner = presenter_.lock();
    if (!owner || !owner->viewController()) return record;
    addDividerView(DividerStyle::fullWidth, expandableView);
    if (walletIsCreditCard(method)) {
        // No translator note for this key: the texts are read from key
        // tables without notes.
        addLabelTextFieldView(getLocalizedString("ManagePayment.ExpirationDate.Title"), method.expDate.value_or(""),
                              kExpiryFieldTag, expandableView, *record);
        addDividerView(DividerStyle::fullWidth, expandableView);
        addLabelTextFieldView(getLocalizedString("ManagePayment.ZipCode.Title"), method.zip.value_or(""), kZipFieldTag,
                              expandableView, *record);
        addDividerView(DividerStyle::fullWidth, expandableView);
    }
    addLabelTextFieldView(getLocalizedString("ManagePayment.Nickname.Title"), method.nickname.value_or(""),
                          kNicknameFieldTag, expandableView, *record);
    addDividerView(DividerStyle::fullWidth, expandableView);
    addPrimarySwitch(method, expandableView, *record);
    addDividerView(DividerStyle::fullWidth, expandableView);
    // The type is tested before it is read, so a method without a type gets no question. Every
    // type other than Checking does, which is wider than the credit card test used for the expiry
    // and zip fields.
    if (method.type && *method.type != rizirara::PaymentType::Checking) {
        addOwnershipQuestion(method, expandableView, *record);
    }
    addDividerView(DividerStyle::sectionBreak, expandableView);
    // The refusal text, when there is one, appears just above the buttons. The label is also kept
    // in the record, so the presenter can reach it later.
    if (auto refusal = ManagePaymentPresenter::saveRefusal(method)) {
        auto notice = std::make_shared<platform::Label>();
        notice->setNumberOfLines(0);
        notice->setFont(veltroui::Fonts::regularMedium());
        notice->setTextColor(veltroui::Colors::appRedColor());
        notice->setText(*refusal);
        notice->setLayoutMargins({8, 16, 8, 16});
        record->saveNotice = notice;
        expandableView.addBodyView(notice);
    }
    addTwoButtonView(expandableView, *record);
    return record;
}

// The shared helper draws into a stack while an entry takes whole body views, so the divider gets
// a small stack of its own. If the helper adds no view for a style, the empty holder is dropped
// instead of becoming a blank body row.
void ManagePaymentViewManager::addDividerView(DividerStyle style, veltroui::ExpandableView& expandableView) {
    auto holder = std::make_shared<platform::StackView>();
    holder->setAxis(platform::StackView::Axis::vertical);
    StackViews::addDividerView(*holder, style);
    if (!holder->arrangedSubviews().empty()) expandableView.addBodyView(holder);
}

void ManagePaymentViewManager::addTwoButtonView(veltroui::ExpandableView& expandableView,
                                                ManagePaymentView& managePaymentView) {
    ApplicationListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(Utils::getViewFromNib(TwoButtonsTableViewCell::kNibName));
    if (!cell) return;
    cell->leftButton()->setTitle(getLocalizedString("ManagePayment.Delete.Title"));
    cell->rightButton()->setTitle(getLocalizedString("Save"));
    cell->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    // Only the content view goes into the entry, while the tap blocks set below live on the cell.
    // Without this reference the cell could be destroyed when the method returns, and its blocks
    // with it.
    buttonCells_.push_back(cell);
    managePaymentView.saveButton = cell->rightButton();
    managePaymentView.removeButton = cell->leftButton();
    // Save starts disabled; the record holds the button, through which it can be enabled later.
    cell->rightButton()->setEnabled(false);
    // The blocks outlive this call inside a stored cell, so they capture the presenter weakly, and
    // a tap after it is gone is ignored.
    std::weak_ptr<ManagePaymentPresenter> weak = presenter_;
    cell->leftBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->removeButtonTapped();
    };
    cell->rightBtnTapEventBlock = [weak] {
        if (auto target = weak.lock()) target->saveButtonTapped();
    };
    expandableView.addBodyView(cell->contentView());
}

void ManagePaymentViewManager::addLabelTextFieldView(const std::string& label, const std::string& value, int fieldTag,
                                                     veltroui::ExpandableView& expandableView,
                                                     ManagePaymentView& managePaymentView) {
    auto cell = getTextFieldWithLabelView();
    if (!cell) return;
    cell->nameLabel()->setText(label);
    cell->valueTextField()->setText(value);
    // The tag must be set before setTextFieldValidator() runs, because its switch reads the tag to
    // choose the formatting and the slot in the record.
    cell->valueTextField()->setTag(fieldTag);
    validatingViewHolder_.push_back(cell);
    setTextFieldValidator(cell, managePaymentView);
    cell->setCustomAccessibility(true);
    expandableView.addBodyView(cell->contentView());
}

// Connects a field to the presenter's text field delegate, applies the formatting for its kind and
// stores it in the matching slot of the record. A tag outside the three known ones leaves both the
// field and the record as they were.
void ManagePaymentViewManager::setTextFieldValidator(const std::shared_ptr<ListRowTextField01TableViewCell>& cell,
                                                     ManagePaymentView& managePaymentView) {
    if (!cell) return;
    auto owner = presenter_.lock();
    auto field = cell->valueTextField();
    // Runs only in the cases with a known tag. If the presenter is gone, the field is still tied
    // to its cell but gets a null delegate.
    const auto wire = [&] { field->set(cell, owner ? owner->carrierTextFieldDelegate() : nullptr); };
    switch (field->tag()) {
    case kExpiryFieldTag:
        wire();
        managePaymentView.expirationDate = field;
        field->decorateExpDate();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        break;
    case kZipFieldTag:
        wire();
        managePaymentView.zipCode = field;
        field->decorateZip();
        field->setReturnKeyType(platform::ReturnKeyType::next);
        break;
    case kNicknameFieldTag:
        wire();
        managePaymentView.nickname = field;
        field->decorateNickname();
        // The nickname is the last text field of the form, so its key says done, while the expiry
        // and zip fields offer next.
        field->setReturnKeyType(platform::ReturnKeyType::done);
        break;
    default:
        break;
    }
}

void ManagePaymentViewManager::addPrimarySwitch(const rizirara::PaymentMethodEntity& method,
                                                veltroui::ExpandableView& expandableView,
                                                ManagePaymentView& managePaymentView) {
    InputListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ListRowSwitch01TableViewCell>(
        Utils::getViewFromNib(ListRowSwitch01TableViewCell::kNibName));
    auto owner = presenter_.lock();
    if (!cell || !owner) return;
    cell->switchTitle()->setStyle(ornamentable::FontStyle::Body1);
    cell->switchTitle()->setText(getLocalizedString("ManagePayment.Primary.Title"));
    const bool primary = method.isPrimary.value_or(false);
    cell->switchControl()->setOn(primary);
    // The switch of the primary method is on and locked, so it cannot be turned off in its own
    // row. For other methods, including those where the flag is absent, it is off and can be
    // turned on.
    cell->switchControl()->setEnabled(!primary);
    // The action is attached after the initial state is set, so filling in the row cannot reach
    // primarySwitchChanged().
    walletOnTouch(*cell->switchControl(), platform::ControlEvent::valueChanged, owner,
                  &ManagePaymentPresenter::primarySwitchChanged);
    managePaymentView.primarySwitch = cell->switchControl();
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // The row takes the entry's width and the height of its title and
    // switch, not a fixed frame: the title is longer in Spanish and wraps,
    // and a fixed height would clip it or leave a gap under a short one.
    cell->setCustomAccessibility();
    expandableView.addBodyView(cell->contentView());
}

// Adds the question about who owns the card. Disclaimer and question texts come from the presenter
// and are each optional; when one is absent, its label keeps what make() gave it.
void ManagePaymentViewManager::addOwnershipQuestion(const rizirara::PaymentMethodEntity& method,
                                                    veltroui::ExpandableView& expandableView,
                                                    ManagePaymentView& managePaymentView) {
    auto owner = presenter_.lock();
    if (!owner) return;
    auto question = CreditCardOwnershipView::make();
    if (owner->poofDisclaimer()) {
        question->legalText()->setAttributedText(
            StyledText::getAttributedText(*owner->poofDisclaimer(), ornamentable::FontStyle::Legal));
    }
    if (owner->poofQuestion()) {
        question->title()->setAttributedText(StyledText::getAttributedText(*owner->poofQuestion(), ornamentable::FontStyle::Body1));
    }
    // The stored answer is set before the delegate, so restoring it cannot be reported to the
    // presenter as a new choice.
    question->setInitialSelectorState(rizirara::CardAOOwnedConversion::convertToBool(method.isCardAOOwned));
    question->setDelegate(owner);
    managePaymentView.creditCardOwnershipView = question;
    expandableView.addBodyView(question);
    // Runs once for each question laid out: a list with two credit cards calls it twice in one
    // build.
    owner->reportPOOFAnalytics();
}

void ManagePaymentViewManager::addAddRow() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen) return;
    ManagePaymentAddCell::registerNib();
    auto cell = std::dynamic_pointer_cast<ManagePaymentAddCell>(Utils::getViewFromNib(ManagePaymentAddCell::kNibName));
    if (!cell) return;
    cell->titleLabel()->setText(getLocalizedString("ManagePayment.AddPayment.Title"));
    cell->titleLabel()->setFont(veltroui::Fonts::lightXXLarge());
    // The button and the row around it start the same action, so the user need not hit the button
    // itself.
    walletOnTouch(*cell->addButton(), platform::ControlEvent::touchUpInside, owner,
                  &ManagePaymentPresenter::launchAddPaymentMethod);
    walletOnTap(*cell->contentView(), owner, &ManagePaymentPresenter::launchAddPaymentMethod);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->setCustomAccessibility();
    StackViews::addOptionalArrangedSubview(*screen->stackView(), cell->contentView());
}

// Adds the row that leads to a payment. The cell need not be stored as the button cells are,
// because the tap recognizer sits on the content view, which the stack keeps, and refers only to
// the presenter.
void ManagePaymentViewManager::addMakePaymentRow() {
    auto owner = presenter_.lock();
    auto screen = owner ? owner->viewController() : nullptr;
    if (!screen) return;
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell10>(Utils::getViewFromNib("ListRowTableViewCell10"));
    if (!cell) return;
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(
        getLocalizedString("Billing.Summary.MakePayment"), ornamentable::FontStyle::Body1, veltroui::Colors::appBlueColor()));
    cell->titleLabel()->setAccessibilityTraits(platform::AccessibilityTraits::button);
    cell->contentView()->setFixedHeight(veltroui::VeltroUIConstants::SINGLE_BUTTON_HEIGHT);
    cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    walletOnTap(*cell->contentView(), owner, &ManagePaymentPresenter::launchEditPayment);
    StackViews::addOptionalArrangedSubview(*screen->stackView(), cell->contentView());
}

// Returns null when the nib does not yield the expected cell type; addLabelTextFieldView() then
// leaves that row out, and its slot in the record stays unset.
std::shared_ptr<ListRowTextField01TableViewCell> ManagePaymentViewManager::getTextFieldWithLabelView() {
    InputListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(
        Utils::getViewFromNib(ListRowTextField01TableViewCell::kNibName));
    if (cell) cell->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return cell;
}

} // namespace veltro
