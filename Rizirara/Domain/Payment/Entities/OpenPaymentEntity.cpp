#include "Rizirara/Domain/Payment/Entities/OpenPaymentEntity.hpp"

#include <chrono>

#include <nlohmann/json.hpp>

namespace rizirara {

nlohmann::json OpenPaymentEntity::toJSON() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sentAt.time_since_epoch()).count();
    return {{"accountId", accountId}, {"amount", amount}, {"sentAt", seconds}};
}

std::optional<OpenPaymentEntity> OpenPaymentEntity::fromJSON(const nlohmann::json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto account = json.find("accountId");
    const auto amount = json.find("amount");
    const auto sentAt = json.find("sentAt");
    if (account == json.end() || !account->is_string() || account->get<std::string>().empty()) return std::nullopt;
    if (amount == json.end() || !amount->is_number() || !(amount->get<double>() > 0)) return std::nullopt;
    if (sentAt == json.end() || !sentAt->is_number_integer()) return std::nullopt;
    OpenPaymentEntity payment;
    payment.accountId = account->get<std::string>();
    payment.amount = amount->get<double>();
    payment.sentAt = platform::TimePoint(std::chrono::seconds(sentAt->get<long long>()));
    return payment;
}

} // namespace rizirara
