#include "Rizirara/Domain/Payment/Entities/OpenPaymentResolution.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

using platform::StringTable;

std::string OpenPaymentResolution::told() const {
    if (state == State::none || !payment) return {};
    const std::string amount = veltro::currencyText(payment->amount);
    switch (state) {
    case State::sending: return StringTable::format("Billing.OpenPayment.Sending", {amount});
    case State::open: return StringTable::format("Billing.OpenPayment.Open", {amount});
    case State::made: {
        const auto confirmation = entry ? entry->confirmationNumber : std::nullopt;
        if (!confirmation || confirmation->empty()) return StringTable::format("Billing.OpenPayment.MadeNoNumber", {amount});
        return StringTable::format("Billing.OpenPayment.Made", {amount, *confirmation});
    }
    case State::notMade: return StringTable::format("Billing.OpenPayment.NotMade", {amount});
    case State::none: break;
    }
    return {};
}

std::shared_ptr<veltro::ErrorEntity> OpenPaymentResolution::refusal() const {
    const char* code = nullptr;
    switch (state) {
    case State::sending: code = kSendingCode; break;
    case State::open: code = kOpenCode; break;
    case State::made: code = kMadeCode; break;
    case State::none:
    case State::notMade: return nullptr;
    }
    return std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL, std::string(code), told());
}

} // namespace rizirara
