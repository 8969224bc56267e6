/*
 * Picks one stored payment method from a list by scanning from the front, so the first match wins
 * among duplicates; callers must expect null.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Common/StoredMethodChoice.hpp"

#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"

namespace veltro {

std::shared_ptr<rizirara::PaymentMethodEntity> StoredMethodChoice::withId(const MethodList& methods,
                                                                          const std::string& id) {
    for (const auto& method : methods) {
        if (method && method->id == id) return method;
    }
    return nullptr;
}

std::shared_ptr<rizirara::PaymentMethodEntity> StoredMethodChoice::primary(const MethodList& methods) {
    for (const auto& method : methods) {
        // A method whose isPrimary is unset counts as not primary.
        if (method && method->isPrimary.value_or(false)) return method;
    }
    return nullptr;
}

std::shared_ptr<rizirara::PaymentMethodEntity> StoredMethodChoice::primaryOrFirst(const MethodList& methods) {
    // Example: for A, B (primary), C (primary) this gives B; with no primary, A.
    if (auto chosen = primary(methods)) return chosen;
    return methods.empty() ? nullptr : methods.front();
}

} // namespace veltro
