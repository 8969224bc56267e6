#pragma once

#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"

#include <memory>
#include <optional>

namespace veltro {

// Told of the store chosen on the pickup-store screen, once that screen has
// closed, with the search answer the store came from.
class ChangeStoreDelegate {
public:
    virtual ~ChangeStoreDelegate() = default;
    virtual void seletedStore(const std::shared_ptr<rizirara::FindStoreEntity>& storeEntity,
                              const std::optional<rizirara::FindStoreEntity::Store>& selectedStore) = 0;
};

} // namespace veltro
