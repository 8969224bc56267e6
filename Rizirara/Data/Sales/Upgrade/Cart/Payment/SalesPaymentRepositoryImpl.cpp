/*
 * Links the payment use cases to the payment data store. The two reads set up an orderSectionRead
 * with a cache entry and a decoder and run it. The write sorts the payment by what it holds: a
 * card entered for the order goes through a token exchange first, an account card or Apple Pay
 * goes straight on, and both paths end in postCartsPaymentMain. The repository must be owned by a
 * shared_ptr, because the write calls shared_from_this.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Payment/SalesPaymentRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"

namespace rizirara {

using veltro::CacheNames;

// The interactor's default constructor is defined here, where the concrete repository is visible.
// make_shared also gives the ownership that postCartsPayment relies on.
SalesPaymentInteractorImpl::SalesPaymentInteractorImpl()
    : repository(std::make_shared<SalesPaymentRepositoryImpl>()) {}

SalesPaymentRepositoryImpl::SalesPaymentRepositoryImpl()
    : SalesPaymentRepositoryImpl(std::make_shared<SalesPaymentDataStoreNetwork>()) {}

namespace {

using PaymentStore = SalesPaymentDataStore;

// The payment answer without the security codes of its cards, so none is
// ever stored.
std::string withoutSecurityCodes(std::string body) {
    auto json = veltro::BaseEntity::parseJSON(body);
    if (!json || !json->is_object()) return body;
    bool changed = false;
    for (const auto& key : {CartSummaryPaymentEntity::ORDER_CREDIT_CARD_INFO,
                            CartSummaryPaymentEntity::ACCOUNT_CREDIT_CARD_INFO}) {
        // A card may be absent or null, and erasing by key works on objects only, so anything else
        // is passed over. The |= still runs the erase when changed is already true, so the second
        // card is handled as well.
        auto card = json->find(key);
        if (card != json->end() && card->is_object()) changed |= card->erase("securityCode") > 0;
    }
    // If one card holds a code, erase returns 1, changed becomes true and the JSON is written out
    // again. If neither does, the original text is returned untouched.
    return changed ? json->dump() : body;
}

} // namespace

void SalesPaymentRepositoryImpl::getCartPaymentEntity(PaymentBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto read = orderSectionRead<std::shared_ptr<CartSummaryPaymentEntity>>(
        dataStore, &PaymentStore::getCartPaymentEntity, CacheNames::cartPaymentInfo,
        "getCartPaymentEntity(success:failure:showStatusBlock:)");
    // The codes are taken out of the raw text, ahead of storing; removing them in decode would be
    // too late for the cache.
    read.prepare = withoutSecurityCodes;
    read.decode = [](const std::string& body) { return presentEntity(CartSummaryPaymentEntity::parse(body)); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesPaymentRepositoryImpl::getCartPaymentOptions(OptionsBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    // One entry for every cart, looked up once there is a cart.
    auto read = orderSectionRead<std::shared_ptr<CartPaymentOptionsEntity>>(
        dataStore, &PaymentStore::getCartPaymentOptions, CacheNames::cartPaymentOptions,
        "getCartPaymentOptions(success:failure:showStatusBlock:)");
    read.keyedByCart = false;
    read.decode = [](const std::string& body) { return decodedEntity<CartPaymentOptionsEntity>(body); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesPaymentRepositoryImpl::postCartsPayment(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity,
                                                  VoidBlock success, FailureBlock failure,
                                                  ShowStatusBlock showStatusBlock) {
    // self keeps the repository alive until the token answer arrives, even if the caller has let
    // go of it by then.
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), paymentEntity, success, failure] {
        if (!paymentEntity) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        // A card entered for the order never goes out with its number: the
        // number is exchanged for its token whatever else the payment holds.
        if (auto card = paymentEntity->orderCreditCardInfo) {
            if (!card->cardNumber) {
                if (failure) failure(RepositoryErrors::internal());
                return;
            }
            // Both blocks capture payments, so the payment repository lives for as long as the
            // exchange can still answer.
            auto payments = PaymentRepositoryImpl::make();
            payments->getEphemeralToken(
                *card->cardNumber,
                [self, payments, paymentEntity, card, success, failure](std::string token) {
                    // card is the same object that paymentEntity holds, so the token must replace
                    // the number before the payment is sent on.
                    card->cardNumber = std::move(token);
                    self->postCartsPaymentMain(paymentEntity, success, failure);
                },
                [payments, failure](std::shared_ptr<veltro::ErrorEntity> error) { if (failure) failure(error); });
            // Without this return, a payment that also holds an account card or Apple Pay would
            // fall through to the direct send below as well.
            return;
        }
        if (paymentEntity->accountCreditCardInfo || paymentEntity->applePayInfo) {
            self->postCartsPaymentMain(paymentEntity, success, failure);
            return;
        }
        if (failure) failure(RepositoryErrors::internal());
    });
}

// Shared last step of both paths. It dereferences the payment unchecked, relying on the null test
// in postCartsPayment.
void SalesPaymentRepositoryImpl::postCartsPaymentMain(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity,
                                                      VoidBlock success, FailureBlock failure) {
    OrderSectionWrite write;
    write.clears = {CacheNames::cartPaymentOptions, CacheNames::cartPaymentInfo, CacheNames::salesShippingOptions,
                    CacheNames::salesShipping, CacheNames::cartStatus};
    write.send = [store = dataStore, paymentEntity](const std::string& id, auto sent, auto failed) {
        store->postCartsPayment(id, *paymentEntity, std::move(sent), std::move(failed));
    };
    // No status block is passed, because postCartsPayment already runs this work inside the
    // caller's one.
    write.run(std::move(success), std::move(failure), nullptr);
}

} // namespace rizirara
