#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

#include <atomic>

namespace rizirara {

namespace {

std::shared_ptr<ShoppingCartEntity>& cartHolder() {
    static std::shared_ptr<ShoppingCartEntity> cart = std::make_shared<ShoppingCartEntity>();
    return cart;
}

} // namespace

std::shared_ptr<ShoppingCartEntity> ShoppingCartEntity::shared() {
    return std::atomic_load(&cartHolder());
}

void ShoppingCartEntity::setShared(std::shared_ptr<ShoppingCartEntity> cart) {
    std::atomic_store(&cartHolder(), std::move(cart));
}

void ShoppingCartEntity::clear() {
    setShared(std::make_shared<ShoppingCartEntity>());
}

} // namespace rizirara
