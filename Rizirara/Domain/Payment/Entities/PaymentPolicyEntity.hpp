#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The payment policy of a channel: per kind of transaction, the limits and
// allowed methods of guest, wallet and one-time ("non-wallet") payments.
// One policy serves every account.
class PaymentPolicyEntity : public veltro::BaseEntity {
public:
    enum class TransactionType { billPay, activation };

    // The limits and allowed methods of one channel. Each allowed method is
    // read upper-cased; a text that names no method is `other`, so the list
    // keeps the length and order of the answer.
    struct PaymentType {
        explicit PaymentType(const veltro::Decoder& decoder);

        std::optional<double> minAmount;
        std::optional<double> maxAmount;
        std::optional<double> ceilingAmount;
        std::optional<std::vector<PaymentMethods>> allowedPaymentMethods;
    };

    // One record per transaction type; a channel that fails fails the record.
    struct MinMaxAmount {
        explicit MinMaxAmount(const veltro::Decoder& decoder);

        std::optional<TransactionType> transactionType;
        std::optional<PaymentType> guest;
        std::optional<PaymentType> nonWallet;
        std::optional<PaymentType> wallet;
    };

    // "minMaxAmounts" must be an array; records that do not decode are
    // dropped, and a policy without any record left fails.
    explicit PaymentPolicyEntity(const veltro::Decoder& decoder);

    std::optional<std::int64_t> walletMaxPO;
    std::optional<std::vector<MinMaxAmount>> minMaxAmounts;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::PaymentPolicyEntity::TransactionType> {
    using E = rizirara::PaymentPolicyEntity::TransactionType;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::billPay, "BILL_PAY"},
        {E::activation, "ACTIVATION"},
    }};
};
} // namespace veltro
