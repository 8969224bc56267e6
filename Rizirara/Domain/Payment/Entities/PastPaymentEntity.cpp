#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PastPaymentEntity::PastPaymentEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    amount = container.decode<double>("amount");
    confirmationNumber = container.decodeIfPresent<std::string>("confirmationNumber");
    date = container.decodeIfPresent<std::string>("date").value_or(std::string());
    isAutopay = container.decodeIfPresent<bool>("autopayInd").value_or(false);
    nickname = container.decodeIfPresent<std::string>("nickname").value_or(std::string());
    type = container.decodeIfPresentOptional<PaymentType>("type");
}

} // namespace rizirara
