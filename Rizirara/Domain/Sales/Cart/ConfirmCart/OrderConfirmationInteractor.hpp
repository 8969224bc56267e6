#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"

namespace rizirara {

using OrderConfirmationBlock = std::function<void(std::shared_ptr<OrderConfirmationEntity>)>;

class OrderConfirmationRepository {
public:
    virtual ~OrderConfirmationRepository() = default;
    virtual void postConfirmCart(OrderConfirmationBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
};

class OrderConfirmationInteractor {
public:
    virtual ~OrderConfirmationInteractor() = default;
    virtual void postConfirmCart(OrderConfirmationBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
};

// Confirms the current cart as an order.
class OrderConfirmationInteractorImpl : public OrderConfirmationInteractor {
public:
    OrderConfirmationInteractorImpl();
    explicit OrderConfirmationInteractorImpl(std::shared_ptr<OrderConfirmationRepository> repository)
        : repository(std::move(repository)) {}

    void postConfirmCart(OrderConfirmationBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override {
        auto kept = repository;
        kept->postConfirmCart([kept, success](auto order) { if (success) success(order); }, std::move(failure),
                              std::move(showStatusBlock));
    }

    std::shared_ptr<OrderConfirmationRepository> repository;
};

} // namespace rizirara
