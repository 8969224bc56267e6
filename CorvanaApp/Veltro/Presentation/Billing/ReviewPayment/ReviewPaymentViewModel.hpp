#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The texts of the payment review card, formatted by whoever opens it.
class ReviewPaymentViewModel {
public:
    // The kind of payment under review; the card shows the same for both.
    enum class PaymentType { makePayment, buyout };

    static std::string rawValue(PaymentType type);
    // Exact, case-sensitive; none for any other text.
    static std::optional<PaymentType> paymentType(const std::string& rawValue);

    // Every text left out is present but empty.
    explicit ReviewPaymentViewModel(std::optional<std::string> amount = std::string(),
                                    std::optional<std::string> paymentMethod = std::string(),
                                    std::optional<std::string> date = std::string(),
                                    std::optional<std::string> expiryDate = std::string(),
                                    PaymentType paymentType = PaymentType::makePayment)
        : amount(std::move(amount)), paymentMethod(std::move(paymentMethod)), date(std::move(date)),
          expiryDate(std::move(expiryDate)), type(paymentType) {}

    std::optional<std::string> amount;
    std::optional<std::string> paymentMethod;
    std::optional<std::string> date;
    // Not shown by the card.
    std::optional<std::string> expiryDate;
    // The kind of payment; named `type` because `paymentType` is already the
    // class's reading of a raw value, and C++ gives a member and a static
    // function of one class no shared name.
    PaymentType type;
};

} // namespace veltro
