#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/Cart/CartRepository.hpp"

namespace platform {
class DispatchGroup;
}

namespace rizirara {

class CartInteractorProtocol {
public:
    virtual ~CartInteractorProtocol() = default;
    virtual void updateCart(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void addPackage(CartRepository::AddedBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    virtual void deletepackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartDetails(CartRepository::DetailsBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartSummary(CartRepository::SummaryBlock success, FailureBlock failure) = 0;
    virtual void itemsInCart(std::function<void(bool)> isAvailable) = 0;
};

// The cart of the sales flows: fills, reads, changes and counts the current
// cart, keeps its ZIP code on the billing address's, and loads the content of
// its devices and services into the current cart holder.
class CartInteractor : public CartInteractorProtocol, public std::enable_shared_from_this<CartInteractor> {
public:
    CartInteractor();
    explicit CartInteractor(std::shared_ptr<CartRepository> repository);

    // The error of the last failed content load of getCartDetails. Read only:
    // the content loads alone set it and getCartDetails clears it, and an
    // error put in from outside would end a load it does not belong to.
    std::shared_ptr<ErrorEntity> errorEntity() const { return state_->errorEntity; }

    // Reads the cart summary through this service's own getCartSummary. A
    // service held by a shared pointer is kept until the update is done; one
    // that is not lends a copy of itself (a subclass that reads the summary
    // its own way is held by a shared pointer).
    void updateCart(VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void addPackage(CartRepository::AddedBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;
    // Part of the cart's interface, but no screen calls it yet: the review
    // cart edits a package by removing it (deletepackage) and choosing anew.
    void updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void deletepackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void getCartDetails(CartRepository::DetailsBlock success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) override;
    void getCartSummary(CartRepository::SummaryBlock success, FailureBlock failure) override;
    void itemsInCart(std::function<void(bool)> isAvailable) override;

    const std::shared_ptr<CartRepository> cartRepository;

private:
    struct State {
        std::shared_ptr<ErrorEntity> errorEntity;
    };

    void getContent(const std::shared_ptr<CartDetailsEntity>& cartDetailsEntity, VoidBlock success,
                    FailureBlock failure);
    void getDeviceDetailContent(const std::vector<std::string>& itemIDs,
                                const std::shared_ptr<platform::DispatchGroup>& group);
    void getServiceContent(const std::vector<std::string>& serviceSOCSKUs,
                           const std::shared_ptr<platform::DispatchGroup>& group);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace rizirara
