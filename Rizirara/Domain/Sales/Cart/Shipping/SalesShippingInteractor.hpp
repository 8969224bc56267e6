/*
 * Gives callers the order's shipping choice and the methods on offer through an abstract protocol,
 * with one implementation that forwards each call to a shared repository. No shipping rule is
 * applied here: arguments are moved straight through, and results come back through the callbacks.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingRepository.hpp"

namespace rizirara {

class SalesShippingInteractorProtocol {
public:
    virtual ~SalesShippingInteractorProtocol() = default;
    virtual void updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity, VoidBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getShippingAddress(ShippingBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

// The shipping choice of the current order and the shipping methods on offer.
class SalesShippingInteractor : public SalesShippingInteractorProtocol {
public:
    SalesShippingInteractor();
    // The pointer must not be null, because each method dereferences it without a check.
    explicit SalesShippingInteractor(std::shared_ptr<SalesShippingRepository> repository)
        : repository(std::move(repository)) {}

    // Set isShippingAddressAlterable on the entity before calling: its postDictionary leaves the
    // address out only when that flag is explicitly false.
    void updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override {
        repository->updateShippingAddress(std::move(shippingEntity), keepingAlive(repository, std::move(success)),
                                          std::move(failure), std::move(showStatusBlock));
    }
    void getShippingAddress(ShippingBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        // The callbacks are moved, but the repository is not, so the member stays usable for later
        // calls.
        repository->getShippingAddress(keepingAlive(repository, std::move(success)), std::move(failure),
                                       std::move(showStatusBlock));
    }
    void getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override {
        repository->getShippingOptions(keepingAlive(repository, std::move(success)), std::move(failure),
                                       std::move(showStatusBlock));
    }

    // Shared ownership lets the repository serve other holders and outlive this object.
    std::shared_ptr<SalesShippingRepository> repository;
};

} // namespace rizirara
