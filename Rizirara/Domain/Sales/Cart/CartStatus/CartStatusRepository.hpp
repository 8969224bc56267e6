#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"

namespace rizirara {

class CartStatusRepository {
public:
    using StatusBlock = std::function<void(std::shared_ptr<CartStatusEntity>)>;
    virtual ~CartStatusRepository() = default;
    virtual void getCartStatus(StatusBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
