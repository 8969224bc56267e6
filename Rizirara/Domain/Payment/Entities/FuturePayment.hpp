#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// One payment still to come: scheduled, arranged or automatic. Every member
// is optional; a kind that is unknown or not text is absent, any other member
// of the wrong JSON type fails the record.
class FuturePayment : public veltro::BaseEntity {
public:
    enum class FuturePaymentType { Scheduled, Arrangement, AutoPay, Other };

    explicit FuturePayment(const veltro::Decoder& decoder);

    std::optional<double> amount;
    std::optional<FuturePaymentType> paymentType;
    std::optional<std::string> date;
    std::optional<std::string> paymentMethodId;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::FuturePayment::FuturePaymentType> {
    using E = rizirara::FuturePayment::FuturePaymentType;
    static constexpr std::array<std::pair<E, std::string_view>, 4> table{{
        {E::Scheduled, "SCHEDULED"},
        {E::Arrangement, "ARRANGEMENT"},
        {E::AutoPay, "AUTOPAY"},
        {E::Other, "Other"},
    }};
};
} // namespace veltro
