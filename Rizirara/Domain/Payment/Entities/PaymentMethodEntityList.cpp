#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PaymentMethodEntityList::PaymentMethodEntityList(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    paymentMethods =
        container.decodeIfPresentOptional<std::vector<std::shared_ptr<PaymentMethodEntity>>>("paymentMethods")
            .value_or(std::vector<std::shared_ptr<PaymentMethodEntity>>{});
    monthlyAdjustmentCodes =
        container.decodeIfPresentOptional<std::vector<std::shared_ptr<MacEntity>>>("monthlyAdjustmentCodes")
            .value_or(std::vector<std::shared_ptr<MacEntity>>{});
}

} // namespace rizirara
