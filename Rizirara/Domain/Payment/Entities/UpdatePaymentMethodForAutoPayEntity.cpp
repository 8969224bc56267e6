/*
 * Builds the body that changes the automatic payment setting, by adding the autopay flag and an
 * optional card flag to the JSON of the base entity.
 */
#include "Rizirara/Domain/Payment/Entities/UpdatePaymentMethodForAutoPayEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

UpdatePaymentMethodForAutoPayEntity::UpdatePaymentMethodForAutoPayEntity(PaymentType type, bool isAutopay,
                                                                         std::optional<bool> isCardAOOwned)
    : BasePaymentMethodRequestEntity(type), isAutopay(isAutopay), isCardAOOwned(std::move(isCardAOOwned)) {}

nlohmann::json UpdatePaymentMethodForAutoPayEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    container.encode("isAutopay", isAutopay);
    // Three states are possible: unset, true and false. An optional holding false still counts as
    // present, so test has_value() rather than the flag itself.
    container.encodeIfPresent("isCardAOOwned", isCardAOOwned);
    return container.json();
}

} // namespace rizirara
