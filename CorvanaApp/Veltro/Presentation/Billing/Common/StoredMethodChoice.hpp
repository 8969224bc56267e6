#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class PaymentMethodEntity;
}

namespace veltro {

// How the payment screens pick among the account's stored methods (in the
// server's order; empty entries are passed over).
class StoredMethodChoice {
public:
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

    // The first method with the id; none when no method has it.
    static std::shared_ptr<rizirara::PaymentMethodEntity> withId(const MethodList& methods, const std::string& id);
    // The first primary method; none without one.
    static std::shared_ptr<rizirara::PaymentMethodEntity> primary(const MethodList& methods);
    // The primary method, else the list's first entry; none for an empty list.
    static std::shared_ptr<rizirara::PaymentMethodEntity> primaryOrFirst(const MethodList& methods);
};

} // namespace veltro
