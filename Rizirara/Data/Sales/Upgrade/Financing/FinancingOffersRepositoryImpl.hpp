#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersDataStore.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersRepository.hpp"

namespace rizirara {

// Every operation reads the current cart id when called; without one it fails
// with error_INTERNAL at once. The offers, the recorded choice and the cart
// priced with one offer are kept per cart (and offer); recording a choice
// drops every kept choice and cart details once the gateway has it, before
// `success`.
class FinancingOffersRepositoryImpl : public FinancingOffersRepository {
public:
    FinancingOffersRepositoryImpl();
    explicit FinancingOffersRepositoryImpl(std::shared_ptr<FinancingOffersDataStore> dataStore)
        : dataStore(std::move(dataStore)) {}

    void getFinancingOffers(OffersBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void setFinancingOffer(const FinancingOfferSelectionEntity& selectedOffer, VoidBlock success,
                           FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getFinancingOfferSelection(SelectionBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override;
    void getFinancingOfferDetails(const std::string& offerID, CartDetailsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<FinancingOffersDataStore> dataStore;
};

} // namespace rizirara
