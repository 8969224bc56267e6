#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <string>

namespace rizirara {

PaymentPolicyEntity::PaymentType::PaymentType(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    minAmount = container.decodeIfPresent<double>("minAmount");
    maxAmount = container.decodeIfPresent<double>("maxAmount");
    ceilingAmount = container.decodeIfPresent<double>("ceilingAmount");
    if (auto codes = container.decodeIfPresent<std::vector<std::string>>("allowedPaymentMethods")) {
        std::vector<PaymentMethods> methods;
        methods.reserve(codes->size());
        for (const auto& code : *codes) {
            methods.push_back(paymentMethodsFromUppercased(code).value_or(PaymentMethods::other));
        }
        allowedPaymentMethods = std::move(methods);
    }
}

PaymentPolicyEntity::MinMaxAmount::MinMaxAmount(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    transactionType = container.decodeIfPresent<TransactionType>("transactionType");
    guest = container.decodeIfPresent<PaymentType>("guest");
    wallet = container.decodeIfPresent<PaymentType>("wallet");
    nonWallet = container.decodeIfPresent<PaymentType>("non-wallet");
}

PaymentPolicyEntity::PaymentPolicyEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    walletMaxPO = container.decodeIfPresent<std::int64_t>("walletMaxPO");
    minMaxAmounts = container.decodeNILArray<MinMaxAmount>("minMaxAmounts", false);
}

} // namespace rizirara
