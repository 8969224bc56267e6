/*
 * Puts an interface between callers and the financing repository, and implements it by plain
 * forwarding. Each method copies the shared repository pointer, wraps the success and failure
 * blocks together with that copy, and passes the request on. Nothing is cached or changed on the
 * way, so a choice recorded with setFinancingOffer is known here only by asking the repository
 * again.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/Financing/FinancingOffersRepository.hpp"

namespace rizirara {

// The abstract side of the interactor, with the same four requests as FinancingOffersRepository.
// Code written against it can be given a substitute that needs no repository.
class FinancingOffersInteractorProtocol {
public:
    virtual ~FinancingOffersInteractorProtocol() = default;
    virtual void getFinancingOffers(FinancingOffersRepository::OffersBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void setFinancingOffer(const FinancingOfferSelectionEntity& selectedOffer, VoidBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getFinancingOfferSelection(FinancingOffersRepository::SelectionBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) = 0;
    virtual void getFinancingOfferDetails(const std::string& offerID,
                                          FinancingOffersRepository::CartDetailsBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
};

// Hands every call to its repository, which it keeps until the callbacks have run.
class FinancingOffersInteractor : public FinancingOffersInteractorProtocol {
public:
    FinancingOffersInteractor();
    // Shares ownership of the repository with the caller. The pointer must not be null, because
    // the methods below dereference it without a check.
    explicit FinancingOffersInteractor(std::shared_ptr<FinancingOffersRepository> repository)
        : financingOfferRepository(std::move(repository)) {}

    void getFinancingOffers(FinancingOffersRepository::OffersBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override {
        // The local copy holds the repository for the length of the call, even if the interactor
        // is destroyed or its public field is reassigned meanwhile. It is passed to keepingAlive
        // twice and also used for the call itself, so it must not be moved from.
        auto kept = financingOfferRepository;
        kept->getFinancingOffers(keepingAlive(kept, std::move(success)), keepingAlive(kept, std::move(failure)),
                                 std::move(showStatusBlock));
    }
    void setFinancingOffer(const FinancingOfferSelectionEntity& selectedOffer, VoidBlock success,
                           FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        // selectedOffer is passed through by reference and not stored here, so the wrapped blocks
        // extend the life of the repository but not that of the selection.
        auto kept = financingOfferRepository;
        kept->setFinancingOffer(selectedOffer, keepingAlive(kept, std::move(success)),
                                keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
    }
    void getFinancingOfferSelection(FinancingOffersRepository::SelectionBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override {
        // The status block is moved on without wrapping, so it does not extend the repository's
        // life; the success and failure blocks do that.
        auto kept = financingOfferRepository;
        kept->getFinancingOfferSelection(keepingAlive(kept, std::move(success)),
                                         keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
    }
    void getFinancingOfferDetails(const std::string& offerID, FinancingOffersRepository::CartDetailsBlock success,
                                  FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        // Asks for the cart priced with offerID and does not call setFinancingOffer, so the
        // interactor itself records no choice here.
        auto kept = financingOfferRepository;
        kept->getFinancingOfferDetails(offerID, keepingAlive(kept, std::move(success)),
                                       keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
    }

    // One repository serves all calls of this interactor, so any state it keeps is shared between
    // them. Reassigning the field affects later calls only; calls under way hold their own copy.
    std::shared_ptr<FinancingOffersRepository> financingOfferRepository;
};

} // namespace rizirara
