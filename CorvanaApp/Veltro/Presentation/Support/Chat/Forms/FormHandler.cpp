// The chat presenter's recognition of the agent's forms and the controls
// that answer them.
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"

#include <array>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Forms/FormType.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

namespace veltro {

namespace {

using FormKey = rizirara::ChatConstants::FormKeys;

// The static ids in the order they are looked for.
constexpr std::array<int, 17> kStaticIds{2075, 2097, 2100, 2087, 2112, 2082, 2047, 2084, 2085,
                                         2098, 2086, 2092, 2108, 2072, 2048, 2158, 2202};

// This looks only for the marker, not for an id that is known; getFormType relies on the
// difference to tell the agent that a static form is not supported.
bool isStaticForm(const std::string& msg) { return msg.find(FormKey::DATA_AUTOMATON_ID) != std::string::npos; }

// The order of kStaticIds decides, not the order in the text: a message holding both 2072 and 2087
// gives 2087. The closing quote is part of the match, so 20870 is not taken for 2087.
std::optional<int> getAutomatonIdForStaticForms(const std::string& text) {
    for (int id : kStaticIds) {
        const std::string attribute = std::string(FormKey::DATA_AUTOMATON_ID) + "=\"" + std::to_string(id) + "\"";
        if (text.find(attribute) != std::string::npos) return id;
    }
    return std::nullopt;
}

// The id is read from the object under DATA and must be a JSON integer: 2115 counts, the string
// "2115" does not. Each missing or mistyped step gives nothing.
std::optional<int> getAutomatonIdForDynamicForms(const std::string& text) {
    auto json = BaseEntity::parseJSON(text);
    if (!json || !json->is_object()) return std::nullopt;
    auto data = json->find(FormKey::DATA);
    if (data == json->end() || !data->is_object()) return std::nullopt;
    auto id = data->find(FormKey::AUTOMATON_ID);
    if (id == data->end() || !id->is_number_integer()) return std::nullopt;
    return id->get<int>();
}

bool isDynamicForm(const std::string& msg) { return getAutomatonIdForDynamicForms(msg).has_value(); }

// A single-button control titled `title`, running `action` on a tap.
std::shared_ptr<platform::View> singleButton(const std::string& title, std::function<void()> action) {
    // Null comes back when the nib gives no such cell or the cell has no button, so callers check
    // the result before installing it.
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowButtonTableViewCell>(
        Utils::getViewFromNib("ListRowButtonTableViewCell"));
    auto button = cell ? cell->button() : nullptr;
    if (!button) return nullptr;
    button->setTitle(title);
    button->addAction(platform::ControlEvent::touchUpInside, std::move(action));
    button->setLook(true, false);
    return cell->contentView();
}

} // namespace

// The static marker is tried first, and a text that has it is never read as a dynamic form. This
// is more than a lookup: a static form with an unlisted id makes it send the not-supported data
// pass, so calling it twice on one text would send that twice.
std::optional<FormType> ChatPresenter::getFormType(const std::string& msgText) {
    const bool isStatic = isStaticForm(msgText);
    const bool isDynamic = !isStatic && isDynamicForm(msgText);
    if (!isStatic && !isDynamic) return std::nullopt;
    const auto id = isStatic ? getAutomatonIdForStaticForms(msgText) : getAutomatonIdForDynamicForms(msgText);
    if (!id) {
        formNotSupported();
        return std::nullopt;
    }
    // 2087 is not a FormType value, so formType would return nothing for it. It shares the
    // two-button control, and handleForms reads the number from the text again to keep its own
    // titles and answers.
    if (*id == 2087) return FormType::YesOrNo;
    return formType(*id);
}

// Recognises a form in the agent's text and puts up the control that answers it. False means the
// text was not taken as a form. The kind is worked out before the screen is checked, so the
// not-supported answer goes out even when no screen is there.
bool ChatPresenter::handleForms(const std::string& text) {
    const auto kind = getFormType(text);
    auto screen = viewController();
    if (!kind || !screen) return false;
    auto weak = weakSelf();
    using F = FormType;
    switch (*kind) {
    case F::AuthorizeEdit:
    case F::PaymentMethodOrAmount:
    case F::ValidateAccountInfo:
    case F::PinOrSecurityAnswer:
    case F::MultiDatePicker:
    case F::TextEntry:
    case F::CreditCardInfo:
    case F::CheckingAccount:
    case F::ZipCode:
    case F::EmailAddress:
    case F::NickName: {
        // The id is kept because the sheet opens later, on the tap, when displayBottomSheet passes
        // it on.
        staticFormId_ = getAutomatonIdForStaticForms(text);
        const bool entry = *kind == F::TextEntry || *kind == F::CreditCardInfo || *kind == F::CheckingAccount ||
                           *kind == F::ZipCode || *kind == F::EmailAddress || *kind == F::NickName;
        const char* key = *kind == F::MultiDatePicker ? "ChatVirtualAgent.StaticForms.ChooseDates"
                          : entry                     ? "ChatVirtualAgent.StaticForms.TextEntryActionButton"
                                                      : "ChatVirtualAgent.DynamicForms.ActionsButton";
        displayButtonForBottomSheet(getLocalizedString(key));
        return true;
    }
    case F::SingleSelect:
    case F::MultiSelect:
    case F::TermsAndConditions:
    case F::DynamicButtons: {
        // getFormType needed only the id, while the sheet needs the whole message. A text that has
        // the id but does not parse is refused here, and dynamicMessage_ keeps its earlier value.
        auto message = BaseEntity::parse<rizirara::DynamicMessageText>(text);
        if (!message) return false;
        dynamicMessage_ = message;
        displayButtonForBottomSheet(message->data.datapass.actionButtonTitle.value_or(
            getLocalizedString("ChatVirtualAgent.DynamicForms.ActionsButton")));
        return true;
    }
    case F::DatePicker:
    case F::ExpiryDateField: {
        auto id = getAutomatonIdForStaticForms(text);
        // The kind can also come from a dynamic message that carries the same number, for instance
        // 2097. Such a text has no static attribute, so no id is found and it is not handled.
        if (!id) return false;
        staticFormId_ = id;
        // The screen keeps the control and the control keeps this action, so a strong reference
        // here would keep the presenter alive with them.
        auto control = singleButton(getLocalizedString("ChatVirtualAgent.DynamicForms.ActionsButton"), [weak] {
            if (auto self = weak.lock()) self->displayDatePicker();
        });
        if (!control || !screen->buttonsView()) return false;
        installControl(control);
        return true;
    }
    case F::Continue: {
        staticFormId_ = getAutomatonIdForStaticForms(text);
        auto control = singleButton(getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton"), [weak] {
            if (auto self = weak.lock()) self->continueSelected();
        });
        if (!control || !screen->buttonsView()) return false;
        installControl(control);
        return true;
    }
    case F::YesOrNo:
    case F::yesOrno: {
        auto id = getAutomatonIdForStaticForms(text);
        if (!id) return false;
        auto cell = std::dynamic_pointer_cast<TwoButtonsTableViewCell>(Utils::getViewFromNib("TwoButtonsTableViewCell"));
        // Everything is checked before staticFormId_ is set, so a control that cannot be built
        // leaves the earlier form's id in place.
        if (!cell || !cell->leftButton() || !cell->rightButton() || !screen->buttonsView()) return false;
        const auto [positive, negative] = getTitleForYesNoQuestion(*id);
        // The negative answer sits on the left with tag 0, the positive on the right with tag 1.
        // yesOrNoSelected reads these same numbers, so the two must change together.
        cell->leftButton()->setTitle(negative);
        cell->leftButton()->setTag(0);
        cell->rightButton()->setTitle(positive);
        cell->rightButton()->setTag(1);
        staticFormId_ = id;
        cell->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto self = weak.lock()) self->yesOrNoSelected(0);
        });
        cell->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto self = weak.lock()) self->yesOrNoSelected(1);
        });
        installControl(cell->contentView());
        return true;
    }
    }
    // Each FormType has a case above that returns, so this is reached only if a kind is added
    // without one.
    return false;
}

// The positive title comes first and the negative second. For 2087 the negative reads as Cancel,
// in step with yesOrNoSelected, which treats it as a cancel.
std::pair<std::string, std::string> ChatPresenter::getTitleForYesNoQuestion(int formId) {
    if (formId == 2087) {
        return {getLocalizedString("ChatVirtualAgent.DynamicForms.Authorize"),
                getLocalizedString("ChatVirtualAgent.DynamicForms.CancelButton")};
    }
    return {getLocalizedString("ChatVirtualAgent.DynamicForms.Yes"),
            getLocalizedString("ChatVirtualAgent.DynamicForms.No")};
}

void ChatPresenter::displayButtonForBottomSheet(const std::string& title) {
    auto screen = viewController();
    if (!screen) return;
    auto weak = weakSelf();
    auto control = singleButton(title, [weak] {
        if (auto self = weak.lock()) self->displayBottomSheet();
    });
    if (control && screen->buttonsView()) installControl(control);
}

void ChatPresenter::installControl(const std::shared_ptr<platform::View>& control) {
    auto screen = viewController();
    auto area = screen ? std::dynamic_pointer_cast<platform::StackView>(screen->buttonsView()) : nullptr;
    if (!area) return;
    // A form that arrives while another's control shows replaces that control.
    if (auto earlier = screen->buttonsViewSubview()) earlier->removeFromSuperview();
    area->addArrangedSubview(control);
    screen->setButtonsViewSubview(control);
    // switchMessageViewUI is a toggle. Called while the buttons already show, it would hide them
    // and remove the control just added, so it runs only when the message bar is up.
    if (!isMessageUISwitched_) switchMessageViewUI();
}

void ChatPresenter::displayBottomSheet() {
    auto sheet = std::dynamic_pointer_cast<BottomSheetViewController>(
        Utils::getStoryboardInitialViewController("BottomSheet"));
    if (!sheet) return;
    sheet->setModalPresentationStyle(platform::ViewController::ModalPresentationStyle::overCurrentContext);
    // The sheet gets both the dynamic message and the static id as they stand at the tap, not as
    // they were when the button was made.
    sheet->setDynamicMessage(dynamicMessage_);
    sheet->setStaticFormID(staticFormId_);
    sheet->setDelegate(std::static_pointer_cast<ChatPresenter>(weakSelf().lock()));
    if (auto screen = viewController()) screen->present(sheet, true);
}

void ChatPresenter::displayDatePicker() {
    auto screen = viewController();
    if (!screen || !staticFormId_) return;
    // The id is copied so that the answer goes to the form the picker was opened for, even if
    // another form changes staticFormId_ meanwhile. Ids other than 2097 and 2084 open no picker.
    const int form = *staticFormId_;
    auto weak = weakSelf();
    if (form == static_cast<int>(FormType::DatePicker)) {
        PickerController::sharedInstance()->showPaymentDatePicker(screen, std::nullopt, [weak, form](platform::TimePoint date) {
            auto self = weak.lock();
            if (!self) return;
            // The agent gets the date as the chat service reads it; the conversation
            // shows the day as the chat's date panel shows a chosen day ("Oct 5"),
            // so the same choice reads the same whichever form asked for it.
            self->sendFormData(form, {{FormKey::SCHEDULE_PAYMENT_DATE, getFormattedDateForZudu(date)}},
                               MultipleDatePickerPresenter::shownDate(date));
            self->switchMessageViewUI();
        });
    } else if (form == static_cast<int>(FormType::ExpiryDateField)) {
        // The picker takes its preset as "MM/YY", the form it gives back; a month
        // already past (as this one is) opens it at the current month.
        PickerController::sharedInstance()->showCardExpiryPicker(screen, std::string("11/18"), [weak, form](const std::string& choice) {
            auto self = weak.lock();
            if (!self) return;
            // The choice travels under EXP_DATE, one of the keys maskIfNeeded masks, and the
            // customer's line shows only asterisks.
            self->sendFormData(form, {{FormKey::EXP_DATE, choice}}, "**/**");
            self->switchMessageViewUI();
        });
    }
}

// Toggles between the message bar and the form's buttons, so each answer must call it once: a
// second call would bring the buttons area back, empty.
void ChatPresenter::switchMessageViewUI() {
    auto screen = viewController();
    auto buttons = screen ? screen->buttonsView() : nullptr;
    auto bar = screen ? screen->bottomView() : nullptr;
    // With either view missing nothing changes, not even the flag, which keeps
    // isMessageUISwitched_ in step with what is shown.
    if (!buttons || !bar) return;
    // The swap is made at once: the desktop's views have no flip transition,
    // and hiding the one shown keeps it in place as the transition would.
    if (!isMessageUISwitched_) {
        bar->setHidden(true);
        buttons->setHidden(false);
    } else {
        buttons->setHidden(true);
        bar->setHidden(false);
        // The control is taken out and forgotten, so that the next installControl does not find an
        // answered form's control to replace.
        if (auto control = screen->buttonsViewSubview()) control->removeFromSuperview();
        screen->setButtonsViewSubview(nullptr);
    }
    isMessageUISwitched_ = !isMessageUISwitched_;
}

// The form's state is cleared only after the answer is sent and the bar is back, so that a later
// sheet does not open with this form's message or id.
void ChatPresenter::formDetailsSubmitted(int formId, const FormDetails& details, std::string displayLabel) {
    sendFormData(formId, details, displayLabel);
    switchMessageViewUI();
    dynamicMessage_.reset();
    staticFormId_.reset();
}

// These are the same two steps that a negative answer to form 2087 takes in yesOrNoSelected.
void ChatPresenter::userClickedCancel() {
    cancelClicked();
    switchMessageViewUI();
}

} // namespace veltro
