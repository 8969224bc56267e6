#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusRepository.hpp"

namespace rizirara {

class CartStatusInteractorProtocol {
public:
    virtual ~CartStatusInteractorProtocol() = default;
    virtual void getCartStatus(CartStatusRepository::StatusBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
};

// The checkout status of the current cart.
class CartStatusInteractor : public CartStatusInteractorProtocol {
public:
    CartStatusInteractor();
    explicit CartStatusInteractor(std::shared_ptr<CartStatusRepository> repository)
        : cartStatusRepository(std::move(repository)) {}

    void getCartStatus(CartStatusRepository::StatusBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override {
        auto repository = cartStatusRepository;
        repository->getCartStatus([repository, success](auto status) { if (success) success(status); },
                                  std::move(failure), std::move(showStatusBlock));
    }

    std::shared_ptr<CartStatusRepository> cartStatusRepository;
};

} // namespace rizirara
