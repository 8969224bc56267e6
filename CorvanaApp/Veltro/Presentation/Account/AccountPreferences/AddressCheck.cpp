/*
 * Decides from the server's suggestions alone whether an address counts as confirmed.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressCheck.hpp"

#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"

namespace veltro {

std::shared_ptr<rizirara::BillingAddressEntity> AddressCheck::confirmed(
    const std::shared_ptr<rizirara::AddressValidationEntity>& validation) {
    if (!validation || validation->addressSuggestions.empty()) return nullptr;
    auto first = validation->addressSuggestions.front();
    // A missing confidence counts as 0 and fails; later suggestions are not tried, however
    // confident they are.
    if (!first || first->confidence.value_or(0) < 1) return nullptr;
    return first;
}

} // namespace veltro
