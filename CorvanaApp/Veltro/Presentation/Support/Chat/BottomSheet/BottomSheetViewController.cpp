/*
 * Builds the card of the chat's bottom sheet and picks, from the form set on the sheet, the
 * heading and the presenter that fills the card with rows. loadView() makes the views;
 * viewDidLoad() then names the sheet, stores the presenter, styles the card, adds the tap and
 * lastly lets the presenter build its rows, so the form has to be set before the view loads. A
 * dynamic message outranks a static form id in both choices. The card's top edge is only a number
 * derived from the root view's height, reset to the default mode at each appearance.
 */
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BootomSheetDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/MultiSelectTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessageStyle.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/AuthorizeEditPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PaymentMethodOrAmountPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoPresenter.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <utility>
#include <vector>

namespace veltro {

namespace {

// The share of the root view's height above the card.
double defaultFraction(BottomSheetViewController::DisplayMode mode) {
    // For a root view 800 points high, Bottom puts the edge at 640 and Center at 400; Top leaves
    // the switch and gives 160.
    switch (mode) {
    case BottomSheetViewController::DisplayMode::Bottom: return 0.8;
    case BottomSheetViewController::DisplayMode::Center: return 0.5;
    case BottomSheetViewController::DisplayMode::Top: break;
    }
    return 0.2;
}

// The shares setDisplayMode() uses. Bottom and Center lie a little higher than at rest, at 560 and
// 360 of 800 points, while Top stays at 160.
double animatedFraction(BottomSheetViewController::DisplayMode mode) {
    switch (mode) {
    case BottomSheetViewController::DisplayMode::Bottom: return 0.7;
    case BottomSheetViewController::DisplayMode::Center: return 0.45;
    case BottomSheetViewController::DisplayMode::Top: break;
    }
    return 0.2;
}

} // namespace

// Both table managers are made with the sheet rather than with the view, so a presenter can borrow
// either one as soon as it is constructed.
BottomSheetViewController::BottomSheetViewController()
    : singleSelectTableViewmanager_(std::make_shared<SingleSelectLRTVM>()),
      tableViewmanager_(std::make_shared<MultiSelectTableViewManager>()) {}

BottomSheetViewController::~BottomSheetViewController() = default;

// Reads back what viewDidLoad() stored; the cast gives null both when nothing was stored and when
// the object is of another type.
std::shared_ptr<AppBasePresenter> BottomSheetViewController::presenter() const {
    return std::dynamic_pointer_cast<AppBasePresenter>(presenterObject());
}

void BottomSheetViewController::loadView() {
    AppBaseViewController::loadView();
    auto scroll = std::make_shared<platform::ScrollView>();
    // The card: the title on its own margins, then the panel's rows.
    auto card = std::make_shared<platform::StackView>();
    card->setAxis(platform::StackView::Axis::vertical);
    auto titleRow = std::make_shared<platform::StackView>();
    titleRow->setAxis(platform::StackView::Axis::vertical);
    titleRow->setLayoutMargins({16, 16, 8, 16});
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    titleRow->addArrangedSubview(label);
    // The presenters append to this inner stack and not to the card, so their rows stay below the
    // title and do not take on its margins.
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    card->addArrangedSubview(titleRow);
    card->addArrangedSubview(stack);
    scroll->addSubview(card);
    view()->addSubview(scroll);
    // The members are weak: once this method returns, the view tree keeps these views alive. The
    // accessors therefore give null before the view has loaded or after the tree is gone, and
    // callers have to test for it.
    scrollView_ = scroll;
    bottomSheetView_ = card;
    titleLabel_ = label;
    stackView_ = stack;
}

std::string BottomSheetViewController::title() {
    // A dynamic message settles the title even when its own is empty; the static id is not tried
    // after it.
    if (dynamicMessage_) return dynamicMessage_->data.datapass.title;
    if (!staticFormID_) return "";
    using F = FormType;
    // Built once, on the first call, but it holds keys and not texts, so each call looks its
    // string up afresh.
    static const std::vector<std::pair<FormType, const char*>> titles = {
        {F::CheckingAccount, "ChatVirtualAgent.StaticFormsTitles.CheckingAccount"},
        {F::CreditCardInfo, "ChatVirtualAgent.StaticFormsTitles.CreditCard"},
        {F::EmailAddress, "ChatVirtualAgent.StaticFormsTitles.EmailAddress"},
        {F::TextEntry, "ChatVirtualAgent.StaticFormsTitles.Amount"},
        {F::ZipCode, "ChatVirtualAgent.StaticFormsTitles.Zipcode"},
        {F::NickName, "ChatVirtualAgent.StaticFormsTitles.Nickname"},
        {F::PaymentMethodOrAmount, "ChatVirtualAgent.StaticFormsTitles.PaymentMethodOrAmount"},
        // The dates' sheet is named as every other: a sheet without a title
        // shows an empty heading and is said to a screen reader by no name.
        {F::MultiDatePicker, "ChatVirtualAgent.StaticFormsTitles.PaymentDates"},
        {F::AuthorizeEdit, "ChatVirtualAgent.DynamicForms.ActionsButton"},
        {F::ValidateAccountInfo, "Chat.StaticFormsTitles.VerifyAccountInfo"},
        {F::PinOrSecurityAnswer, "Chat.StaticFormTitles.PinOrSecurityAnswer"},
    };
    // The id is a plain int that need not match any form, so the entries are compared as ints, and
    // an id outside the table ends in an empty title.
    for (const auto& [id, key] : titles) {
        if (static_cast<int>(id) == *staticFormID_) return getLocalizedString(key);
    }
    return "";
}

// Needs the sheet to be owned by a shared pointer already, because shared_from_this() throws
// otherwise; it can't be called from the constructor. A null result means the form has no panel,
// and the card then shows its title alone.
std::shared_ptr<AppBasePresenter> BottomSheetViewController::getPresenter() {
    auto self = std::static_pointer_cast<BottomSheetViewController>(shared_from_this());
    if (dynamicMessage_) {
        // The id is looked up only if converting it to int leaves its value unchanged. Otherwise a
        // value altered by the conversion could be mistaken for a known form.
        const auto automatonID = dynamicMessage_->data.automatonID;
        const auto kind = automatonID == static_cast<int>(automatonID) ? formType(static_cast<int>(automatonID))
                                                                         : std::nullopt;
        // YesOrNo stands in for an unknown kind because it has no case here, so both end in the
        // default and give no panel.
        switch (kind.value_or(FormType::YesOrNo)) {
        case FormType::SingleSelect:
        case FormType::MultiSelect: return std::make_shared<SingleMultiSelectionPresenter>(self);
        case FormType::TermsAndConditions: return std::make_shared<ChatTermsAndConditionsPresenter>(self);
        case FormType::DynamicButtons: return std::make_shared<DynamicButtonsPresenter>(self);
        default: return nullptr;
        }
    }
    if (!staticFormID_) return nullptr;
    const int id = *staticFormID_;
    using F = ChatMessageStyle;
    // Text plays the same part for static forms: it has no case, so an id without a style gives no
    // panel.
    switch (chatMessageStyle(id).value_or(ChatMessageStyle::Text)) {
    case F::MultiDatePicker: return std::make_shared<MultipleDatePickerPresenter>(self, id);
    // One presenter class serves these four forms, and the id passed to it is what tells them
    // apart.
    case F::TextEntry:
    case F::ZipCode:
    case F::EmailAddress:
    case F::NickName: return std::make_shared<TextEntryPresenter>(self, id);
    case F::CreditCardInfo: return std::make_shared<CreditCardInfoPresenter>(self, id);
    case F::CheckingAccount: return std::make_shared<CheckingAccountPresenter>(self, id);
    case F::PaymentMethodOrAmount: return std::make_shared<PaymentMethodOrAmountPresenter>(self, id);
    case F::AuthorizeEdit: return std::make_shared<AuthorizeEditPresenter>(self, id);
    case F::ValidateAccountInfo: return std::make_shared<ValidateAccountInfoPresenter>(self, id);
    case F::PinOrSecurityAnswer: return std::make_shared<PinOrSecurityAnswerPresenter>(self, id);
    default: return nullptr;
    }
}

void BottomSheetViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The form's title is the screen's: the window and the sheet are named by it.
    setTitle(title());
    setPresenterObject(getPresenter());
    setupUI();
    addGestures();
    if (auto label = titleLabel()) {
        label->setAttributedText(StyledText::getAttributedText(title(), ornamentable::FontStyle::H4,
                                                               veltroui::Colors::appBlackColor(),
                                                               platform::FontWeight::semibold));
    }
    // This comes last because the presenter adds its rows to the stack made in loadView() and can
    // reach itself through the sheet only after setPresenterObject().
    if (auto panel = presenter()) panel->presentScene();
}

void BottomSheetViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Worked out at each appearance from the height the view has by then; an edge set earlier
    // through setDisplayMode() is replaced.
    setDefaultMode();
}

double BottomSheetViewController::topFor(double fraction) { return view()->frame().height * fraction; }

// The overload that takes a mode only stores it; this one turns the stored mode into an edge.
void BottomSheetViewController::setDefaultMode() { bottomSheetViewTopConstraint_ = topFor(defaultFraction(defaultMode_)); }

// Leaves defaultMode_ alone, so the next appearance goes back to the default edge.
void BottomSheetViewController::setDisplayMode(DisplayMode mode) {
    bottomSheetViewTopConstraint_ = topFor(animatedFraction(mode));
}

void BottomSheetViewController::setupUI() {
    // The root stays transparent so that the screen underneath shows around the card.
    view()->setBackgroundColor(platform::Color::clear());
    auto card = bottomSheetView();
    if (!card) return;
    card->setBackgroundColor(veltroui::Colors::appBackgroundColor());
    card->setCornerRadius(15);
    // Without clipping, rows that reach the card's corners would be drawn over the rounding.
    card->setClipsToBounds(true);
    // A view's shadow here is a mark alone, with no colour, radius, offset or
    // opacity to give it, and the window draws none: the card stands out from
    // the chat by its own background and the shade of the sheet's panel.
    card->setShadow(true);
}

void BottomSheetViewController::addGestures() { addTapGesture(); }

void BottomSheetViewController::addTapGesture() {
    // The view keeps the recogniser and the sheet keeps the view, so a strong capture here would
    // form a cycle and the sheet would never be freed.
    std::weak_ptr<BottomSheetViewController> weak =
        std::static_pointer_cast<BottomSheetViewController>(shared_from_this());
    auto tap = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer& recognizer) {
        if (auto sheet = weak.lock()) sheet->handleTapGesture(recognizer);
    });
    // The recogniser sits on the root view, which also contains the card. Asking the sheet first
    // is what keeps a tap on a field or button from closing it.
    tap->setDelegate(std::static_pointer_cast<BottomSheetViewController>(shared_from_this()));
    view()->addGestureRecognizer(tap);
}

void BottomSheetViewController::handleTapGesture(platform::GestureRecognizer&) { dismiss(true); }

bool BottomSheetViewController::gestureRecognizerShouldReceive(platform::GestureRecognizer&,
                                                               const platform::View* touched) {
    // A touch without a view counts as outside the card, and so does every touch when there is no
    // card.
    if (!touched) return true;
    auto card = bottomSheetView();
    // The card is compared by pointer as well, so the answer does not depend on whether
    // isDescendant() counts a view as its own descendant.
    return !(card && (touched == card.get() || isBottomsheetSubview(*touched)));
}

bool BottomSheetViewController::isBottomsheetSubview(const platform::View& view) const {
    auto card = bottomSheetView();
    return card && view.isDescendant(*card);
}

} // namespace veltro
