#pragma once

#include <string>
#include <utility>

namespace rizirara {

// The kinds of row of a payment summary.
enum class PaymentLineItemType {
    title,
    total,
    lineItemDetail,
    lineItemBrief,
    notice,
    paymentAmount,
    paymentDate,
    paymentMethod,
    expirationDate,
    zipCode,
    twoButtonItem,
    unknown,
};

// One row of a payment summary: its kind, label and value.
struct PaymentLineItem {
    PaymentLineItem(PaymentLineItemType type, std::string label, std::string value)
        : type(type), label(std::move(label)), value(std::move(value)) {}

    bool operator==(const PaymentLineItem&) const = default;

    // Meant to be read-only, yet not `const`: a value record is copied on
    // assignment as a whole, which const members would forbid.
    PaymentLineItemType type;
    std::string label;
    std::string value;
};

} // namespace rizirara
