// The chat presenter's answers to the agent's forms: what is sent as a data
// pass, what the conversation shows as the customer's line, and the masking
// of card and bank values.
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using FormKey = rizirara::ChatConstants::FormKeys;
using FormValue = rizirara::ChatConstants::FormValues;

// These are compared with a form value's key as the form gave it, before sendFormData hyphenates
// it for the data pass.
constexpr std::array<std::string_view, 5> kSensitiveKeys{FormKey::CARD_NUMBER, FormKey::BANK_ACCOUNT_NUMBER,
                                                         FormKey::ROUTING_NUMBER, FormKey::EXP_DATE, FormKey::SECURITY_CODE};

// The selection panel joins the options chosen with the chat's markup break;
// the customer's own line is plain text, so it shows them one per line.
std::string shownLabel(std::string label) {
    // The spaces are part of the match: "A <br> B" becomes "A", a newline and "B", while a "<br>"
    // without a space on both sides stays as it is.
    constexpr std::string_view kBreak = " <br> ";
    for (auto at = label.find(kBreak); at != std::string::npos; at = label.find(kBreak, at + 1)) {
        label.replace(at, kBreak.size(), "\n");
    }
    return label;
}

} // namespace

// The line is returned so that the caller can hand it to sendDataPass with the answer it stands
// for. Without a screen it is still made, only not shown.
std::shared_ptr<MessageViewModel> ChatPresenter::appendCustomerLine(const std::string& text) {
    auto line = MessageViewModel::make(text, true);
    if (auto screen = viewController()) screen->appendChatWith(line);
    return line;
}

// Tag 1 is the positive button and any other tag counts as negative. Without a pending static form
// the tap does nothing.
void ChatPresenter::yesOrNoSelected(int tag) {
    if (!staticFormId_) return;
    const int form = *staticFormId_;
    const bool positive = tag == 1;
    std::string lineText = getLocalizedString(positive ? "ChatVirtualAgent.DynamicForms.Yes" : "ChatVirtualAgent.DynamicForms.No");
    std::string value = positive ? FormValue::USER_CLICKED_YES : FormValue::USER_CLICKED_NO;
    // Three wordings go out for one pair of buttons. Form 2087 sends the localized Authorize text
    // as both line and value, and its negative button is a cancel. Form 2072 sends YES or NO, and
    // other forms, such as 2075, send USER_CLICKED_YES or USER_CLICKED_NO.
    if (form == 2087) {
        if (!positive) {
            cancelClicked();
            switchMessageViewUI();
            return;
        }
        lineText = value = getLocalizedString("ChatVirtualAgent.DynamicForms.Authorize");
    } else if (form == 2072) {
        value = positive ? FormValue::YES : FormValue::NO;
    }
    auto line = appendCustomerLine(lineText);
    // The callback may outlive the presenter, so it holds a weak reference and clears the form id
    // only if the presenter is still there.
    auto weak = weakSelf();
    sendDataPass({{FormKey::FORM_ID, std::to_string(form)}, {FormKey::DATA, value}}, line, [weak] {
        if (auto self = weak.lock()) self->staticFormId_.reset();
    });
    switchMessageViewUI();
}

void ChatPresenter::continueSelected() {
    auto line = appendCustomerLine(getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton", "LocalizableAccessibility"));
    auto weak = weakSelf();
    sendDataPass({{FormKey::FORM_ID, "2202"}, {FormKey::DATA, "Continue"}}, line, [weak] {
        if (auto self = weak.lock()) self->staticFormId_.reset();
    });
    switchMessageViewUI();
}

void ChatPresenter::cancelClicked() {
    auto line = appendCustomerLine(getLocalizedString("ChatVirtualAgent.Forms.Cancelled"));
    sendDataPass({{FormKey::AUTOMATON_DATAPASS, FormValue::USER_CANCELLED_FORM}}, line);
}

void ChatPresenter::sendFormData(int formId, const FormDetails& formValues, const std::string& selectedLabel) {
    auto line = appendCustomerLine(shownLabel(selectedLabel));
    // A braced list of string-led pairs becomes a JSON object, which lets the loop add values by
    // key. Keys that hyphenate alike share one entry, and the later value wins.
    nlohmann::json params = {{FormKey::FORM_ID, std::to_string(formId)}};
    for (const auto& [key, value] : formValues) {
        params[StringFormatting::getHyphenatedText(key)] = maskIfNeeded(key, value);
    }
    // A panel's answer is the one whose delivery the debug log records.
    sendDataPass(params, line, [] { showDebugMessage("DataPass Success"); });
}

std::string ChatPresenter::maskIfNeeded(const std::string& key, const std::string& value) {
    for (auto sensitive : kSensitiveKeys) {
        if (key == sensitive) return rizirara::ChatInteractorImpl().maskDataPass(value);
    }
    return value;
}

// The customer did nothing here, so no line is appended and the data pass goes out with a null
// one.
void ChatPresenter::formNotSupported() {
    sendDataPass({{FormKey::DATA, FormValue::MOBILE_FORM_NOT_SUPPORTED}}, nullptr);
}

} // namespace veltro
