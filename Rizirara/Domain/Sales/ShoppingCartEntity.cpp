#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

#include <atomic>

namespace rizirara {

namespace {

std::shared_ptr<ShoppingCartEntity>& cartHolder() {
    static std::shared_ptr<ShoppingCartEntity> cart = std::make_shared<ShoppingCartEntity>();
    return cart;
}

} // namespace

// The holder itself is loaded and stored atomically: `clear()` replaces it
// from the completion of a network call while a screen may be reading it,
// and a shared pointer read and written at once is otherwise undefined. The
// holder's fields are not guarded; each write to them is a single store.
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
