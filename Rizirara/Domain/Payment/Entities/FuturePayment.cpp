/*
 * Reads the four members through one keyed container, with the lenient decode kept for the payment
 * kind, so an unfamiliar kind costs that member and not the whole record.
 */
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

FuturePayment::FuturePayment(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    amount = container.decodeIfPresent<double>("amount");
    paymentType = container.decodeIfPresentOptional<FuturePaymentType>("paymentType");
    date = container.decodeIfPresent<std::string>("date");
    paymentMethodId = container.decodeIfPresent<std::string>("paymentMethodId");
}

} // namespace rizirara
