/*
 * Sets the contract for loading financing offers, recording and reading back a choice, and pricing
 * the cart with one offer. Answers arrive through blocks as shared entities. The calls take no
 * cart id, so the cart they act on is implied.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOfferSelectionEntity.hpp"
#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOffersEntity.hpp"

namespace rizirara {

// The financing offers of the current cart, the recorded choice among them and
// the cart priced with one offer.
class FinancingOffersRepository {
public:
    using OffersBlock = std::function<void(std::shared_ptr<FinancingOffersEntity>)>;
    using SelectionBlock = std::function<void(std::shared_ptr<FinancingOfferSelectionEntity>)>;
    using CartDetailsBlock = std::function<void(std::shared_ptr<CartDetailsEntity>)>;

    virtual ~FinancingOffersRepository() = default;
    virtual void getFinancingOffers(OffersBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Success carries no data, so a caller that wants the recorded choice has to ask for it with
    // getFinancingOfferSelection.
    virtual void setFinancingOffer(const FinancingOfferSelectionEntity& selectedOffer, VoidBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The entity delivered may hold no offer id, so success alone does not mean that an offer has
    // been chosen.
    virtual void getFinancingOfferSelection(SelectionBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) = 0;
    // Delivers a whole CartDetailsEntity and not an offer, unlike getFinancingOffers, which lists
    // the charges of each offer.
    virtual void getFinancingOfferDetails(const std::string& offerID, CartDetailsBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
