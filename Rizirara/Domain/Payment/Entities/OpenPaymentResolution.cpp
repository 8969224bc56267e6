/*
 * Turns what is known of the open payments into words for a person and into the error that holds
 * back a new payment. Each payment phrases its own state, and the resolution joins these texts
 * into one message. refusal() picks an error code from the same states and carries that joined
 * message. It reads the individual payments, not the summary `state`, so the two must be filled in
 * consistently.
 */
#include "Rizirara/Domain/Payment/Entities/OpenPaymentResolution.hpp"

#include <algorithm>

#include "Platform/Text/StringTable.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

using platform::StringTable;

namespace {

// "CNF-1", "CNF-1 and CNF-2", "CNF-1, CNF-2 and CNF-3" in the device's language.
std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The localized joiner goes before the last name alone and must bring its own spaces; a
        // single name gets no joiner.
        if (i > 0) text += i + 1 == names.size() ? StringTable::text("Billing.OpenPayment.ListLast") : ", ";
        text += names[i];
    }
    return text;
}

} // namespace

std::string OpenPaymentResolution::Payment::told() const {
    const std::string amount = veltro::currencyText(payment.amount);
    // Where a person looks: the Billing tab's payment activity.
    const std::string activity = StringTable::text("Payments.ActionList.PaymentActivity");
    const std::string tab = StringTable::text("Tab.Billing");
    const std::string day = veltro::toPaymentDateFormat(payment.sentAt);
    const std::string time = veltro::hourOfDay(payment.sentAt);
    switch (state) {
    case State::sending: return StringTable::format("Billing.OpenPayment.Sending", {amount});
    case State::open: {
        // Null lines and lines without a confirmation number are passed over, as there is nothing
        // to quote. If no number remains, the text is the same as when no line matched.
        std::vector<std::string> numbers;
        for (const auto& line : couldBe) {
            if (line && line->confirmationNumber && !line->confirmationNumber->empty()) {
                numbers.push_back(*line->confirmationNumber);
            }
        }
        if (numbers.empty()) {
            return StringTable::format("Billing.OpenPayment.Open", {amount, day, time, activity, tab});
        }
        return StringTable::format(numbers.size() == 1 ? "Billing.OpenPayment.OpenCouldBeOne"
                                                       : "Billing.OpenPayment.OpenCouldBe",
                                   {amount, day, time, listed(numbers), activity, tab});
    }
    case State::made: {
        // A made payment may have no line attached or a line without a number; both get the
        // wording that leaves the number out.
        const auto confirmation = entry ? entry->confirmationNumber : std::nullopt;
        if (!confirmation || confirmation->empty()) return StringTable::format("Billing.OpenPayment.MadeNoNumber", {amount});
        return StringTable::format("Billing.OpenPayment.Made", {amount, *confirmation});
    }
    case State::none: break;
    }
    return {};
}

std::string OpenPaymentResolution::told() const {
    std::string text;
    for (const auto& payment : payments) {
        const std::string words = payment.told();
        // Skipping empty texts before adding the separator avoids blank paragraphs.
        if (words.empty()) continue;
        if (!text.empty()) text += "\n\n";
        text += words;
    }
    return text;
}

// Keeps the order of `payments`. One on its way counts as open here, while one found made does
// not.
std::vector<std::string> OpenPaymentResolution::openIds() const {
    std::vector<std::string> ids;
    for (const auto& payment : payments) {
        if (payment.state == State::open || payment.state == State::sending) ids.push_back(payment.payment.id);
    }
    return ids;
}

// The order of the tests sets the precedence: sending, then made, then open. Choosing to pay again
// lifts the last one alone; with one payment made and another open, the result is still kMadeCode.
std::shared_ptr<veltro::ErrorEntity> OpenPaymentResolution::refusal(bool choseToPayAgain) const {
    const auto any = [this](State wanted) {
        return std::any_of(payments.begin(), payments.end(), [wanted](const Payment& p) { return p.state == wanted; });
    };
    const char* code = nullptr;
    if (any(State::sending)) {
        code = kSendingCode;
    } else if (any(State::made)) {
        // Found made just now: the person hears of it before anything else is paid.
        code = kMadeCode;
    } else if (any(State::open) && !choseToPayAgain) {
        code = kOpenCode;
    }
    if (!code) return nullptr;
    // The message covers every payment that has something to tell, not just the one that decided
    // the code.
    return std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL, std::string(code), told());
}

} // namespace rizirara
