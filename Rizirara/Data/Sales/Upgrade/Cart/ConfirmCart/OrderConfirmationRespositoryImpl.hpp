#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/Cart/ConfirmCart/OrderConfirmationDataStore.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"

namespace rizirara {

// Places the order of the current cart. Once the gateway has accepted it, the
// sales answers are dropped, also when its answer cannot be read.
class OrderConfirmationRespositoryImpl : public OrderConfirmationRepository {
public:
    // The message of the error reported when the order was placed but its
    // confirmation could not be read.
    static constexpr const char* kConfirmationUnavailable = "order placed, confirmation unavailable";
    static constexpr const char* kConfirmationUnavailableCode = PaymentOutcomeRule::orderPlacedWithoutConfirmation;

    OrderConfirmationRespositoryImpl();
    explicit OrderConfirmationRespositoryImpl(std::shared_ptr<OrderConfirmationDataStore> dataStore)
        : dataStore(std::move(dataStore)) {}

    void postConfirmCart(OrderConfirmationBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;
    virtual std::optional<std::string> getOrderId() const;
    // Both sales groups, the account's reservations and the current line's
    // account and shop calls to action.
    virtual void clearCache();

    std::shared_ptr<OrderConfirmationDataStore> dataStore;
};

} // namespace rizirara
