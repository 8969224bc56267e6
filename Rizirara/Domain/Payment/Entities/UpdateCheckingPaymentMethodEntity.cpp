/*
 * Builds the body for changing a stored checking method: the base entity encodes its part first,
 * then the nickname and the primary flag are added to the same container.
 */
#include "Rizirara/Domain/Payment/Entities/UpdateCheckingPaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

#include "VeltroCommon/Domain/Entities/KeyedEncodingContainer.hpp"

namespace rizirara {

// Inside the parentheses nickname names the parameter, not the member, so the move takes from the
// argument.
UpdateCheckingPaymentMethodEntity::UpdateCheckingPaymentMethodEntity(PaymentType type,
                                                                     std::optional<std::string> nickname,
                                                                     bool isPrimary)
    : BasePaymentMethodRequestEntity(type), nickname(std::move(nickname)), isPrimary(isPrimary) {}

nlohmann::json UpdateCheckingPaymentMethodEntity::encode() const {
    veltro::KeyedEncodingContainer container(BasePaymentMethodRequestEntity::encode());
    // The nickname may be unset, whereas isPrimary is written on each encode, false included.
    container.encodeIfPresent("nickname", nickname);
    container.encode("isPrimary", isPrimary);
    return container.json();
}

} // namespace rizirara
