#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

class DevicesContentEntity;
class ServiceContentEntity;
class OrderConfirmationEntity;

// The customer's current cart between the screens of the sales flows: the
// cart id, the last cart details, the content of the cart's devices and
// services, the placed order and its payment and shipping texts. Held in
// memory only.
class ShoppingCartEntity : public veltro::BaseEntity {
public:
    // Payment and shipping texts of a placed order. An aggregate in place of
    // a member-wise initialiser, and its texts, meant to be read-only, are
    // plain members: the order summary settles them one by one
    // (the shipping text and charge depend on the delivery chosen) before it
    // hands the holder the whole Order.
    struct Order {
        std::string paymentMethod;
        std::string shippingMethod;
        std::string shippingCharges;
    };

    ShoppingCartEntity() = default;

    // The current holder, created empty on first use.
    static std::shared_ptr<ShoppingCartEntity> shared();
    static void setShared(std::shared_ptr<ShoppingCartEntity> cart);

    // Puts a new empty holder in place of `shared`; the holder it is called on
    // keeps its values.
    virtual void clear();

    std::optional<std::string> cartID;
    std::shared_ptr<CartDetailsEntity> cartDetailsEntity;
    // Absent after a failed load.
    std::shared_ptr<DevicesContentEntity> deviceDetailsContent;
    std::shared_ptr<ServiceContentEntity> serviceContentEntity;
    std::shared_ptr<OrderConfirmationEntity> confirmCartEntity;
    std::optional<Order> order;
};

} // namespace rizirara
