#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/DocumentDownload.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Payment/DataStore/PaymentDataStoreNetwork.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentRepositoryImpl.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentCaches.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenResponseEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionErrorResponse;
using veltro::ConnectionManager;
using veltro::ConnectionResponse;

namespace {

template <typename T>
std::optional<std::string> jsonOf(const T& record) {
    return veltro::BaseEntity::getJSONData(record);
}

std::shared_ptr<ErrorEntity> acceptedWithoutConfirmationError(const std::shared_ptr<ConnectionResponse>& response) {
    return PaymentOutcomeRule::acceptedUnreadable(response ? response->status : 999);
}

// A payoff changes the line's contract figures and the account's payments,
// as every session kind cached them (the device session reads the same line
// after a sign-out).
void payoffIsStale(const std::string& accountId, const std::string& subscriptionId) {
    GatewayCache::clearAll(CacheNames::buyoutInfo);
    GatewayCache::clearEverySession(CacheNames::upgradeEligibility, subscriptionId);
    GatewayCache::clearEverySession(CacheNames::subscriptionContract, subscriptionId);
    PaymentCaches::paymentsAreStale(accountId);
}

} // namespace

std::shared_ptr<PaymentRepositoryImpl> PaymentRepositoryImpl::make() {
    return std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentDataStoreNetwork>());
}

PaymentRepositoryImpl::PaymentRepositoryImpl(std::shared_ptr<PaymentDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

// ---- Bill payments

void PaymentRepositoryImpl::postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto data = paymentEntity ? jsonOf(*paymentEntity) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), data, amount = paymentEntity->amount, success,
                                            failure] { self->postPaymentMain(data, amount, false, success, failure); });
}

void PaymentRepositoryImpl::postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity,
                                        PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    if (!oneTimePaymentEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(
        showStatusBlock, [self = shared_from_this(), entity = std::move(oneTimePaymentEntity), success, failure] {
            // The card is exchanged for a token only for a payment that may go.
            whenNoPaymentIsOpen(failure, [self, entity, success, failure] {
                self->getEphemeralToken(
                    entity->number,
                    [self, entity, success, failure](std::string token) {
                        const OneTimePaymentRequestEntity tokenized(entity->amount, entity->type, std::move(token),
                                                                    entity->securityCode, entity->expDate,
                                                                    entity->name, entity->zip, entity->isCardAOOwned);
                        self->postPaymentMain(jsonOf(tokenized), entity->amount, true, success, failure);
                    },
                    failure);
            });
        });
}

void PaymentRepositoryImpl::postPayment(
    std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity, PaymentBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto data = oneTimeCheckingPaymentEntity ? jsonOf(*oneTimeCheckingPaymentEntity) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(showStatusBlock,
                          [self = shared_from_this(), data, amount = oneTimeCheckingPaymentEntity->amount, success,
                           failure] { self->postPaymentMain(data, amount, false, success, failure); });
}

void PaymentRepositoryImpl::postPayment(std::shared_ptr<ApplePayRequestEntity> applePaypaymentEntity,
                                        PaymentBlock success, FailureBlock failure) {
    postPaymentMain(applePaypaymentEntity ? jsonOf(*applePaypaymentEntity) : std::nullopt,
                    applePaypaymentEntity ? applePaypaymentEntity->amount : 0, false, std::move(success),
                    std::move(failure));
}

void PaymentRepositoryImpl::whenNoPaymentIsOpen(FailureBlock failure, std::function<void()> pay) {
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    if (!account) {
        pay();
        return;
    }
    const std::string accountId = account->accountId();
    if (!OpenPaymentLedger::open(accountId)) {
        pay();
        return;
    }
    // The history is asked within the caller's progress: no status block of its own.
    OpenPaymentRepositoryImpl().resolve(
        accountId,
        [failure, pay](OpenPaymentResolution resolution) {
            if (auto refused = resolution.refusal()) {
                if (failure) failure(std::move(refused));
                return;
            }
            pay();
        },
        nullptr);
}

void PaymentRepositoryImpl::postPaymentMain(std::optional<std::string> data, double amount, bool oneTimeCard,
                                            PaymentBlock success, FailureBlock failure) {
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    whenNoPaymentIsOpen(failure, [self = shared_from_this(), data, amount, oneTimeCard, success, failure] {
        self->sendPayment(*data, amount, oneTimeCard, success, failure);
    });
}

void PaymentRepositoryImpl::sendPayment(const std::string& data, double amount, bool oneTimeCard,
                                        PaymentBlock success, FailureBlock failure) {
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    if (!account || !account->isGovernmentAccount()) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const std::string accountId = account->accountId();
    const std::string isGuestPay = account->role() == veltro::AccountRoleType::device_user ? "true" : "false";
    // Kept before it leaves: a program that ends before the answer finds it open at its next start.
    OpenPaymentLedger::sending(accountId, amount);
    dataStore->postPayment(
        data, accountId, isGuestPay, *account->isGovernmentAccount(),
        [accountId, oneTimeCard, success, failure](std::shared_ptr<ConnectionResponse> response) {
            // The gateway took the payment: what it changed is stale whether
            // or not its answer reads, and is dropped before anyone is told.
            if (oneTimeCard) {
                PaymentCaches::clearPaymentMethods(accountId);
            }
            PaymentCaches::paymentsAreStale(accountId);
            auto payment = veltro::BaseEntity::parse<PaymentEntity>(response ? response->data : std::string());
            OpenPaymentLedger::settled(accountId, payment ? std::optional<std::string>(payment->confirmation)
                                                          : std::nullopt);
            if (!payment) {
                if (failure) failure(acceptedWithoutConfirmationError(response));
                return;
            }
            if (success) success(payment);
        },
        // Without an answer that can be trusted nobody knows whether the
        // gateway took the payment: the balance and the payments are read
        // afresh, and the payment stays open until the history tells. A
        // refusal changed nothing.
        [accountId, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            auto entity = RepositoryErrors::gateway(error);
            if (PaymentOutcomeRule::ofFailure(entity) == PaymentOutcomeRule::Outcome::unknown) {
                PaymentCaches::paymentsAreStale(accountId);
                OpenPaymentLedger::leftOpen(accountId);
            } else {
                OpenPaymentLedger::settled(accountId, std::nullopt);
            }
            if (failure) failure(std::move(entity));
        });
}

// ---- Policy and future payments

void PaymentRepositoryImpl::getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<PaymentPolicyEntity>> read;
    read.name = CacheNames::paymentPolicy;
    read.keySuffix = "";
    read.requiresSession = false;
    read.function = "getPaymentPolicy(success:failure:showStatusBlock:)";
    read.decode = decodedEntity<PaymentPolicyEntity>;
    read.send = [store = dataStore](ConnectionManager::SuccessBlock sent, ConnectionManager::FailureBlock failed) {
        store->getPaymentPolicy(actorId, actorChannel, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PaymentRepositoryImpl::getFuturePayments(FuturePaymentsBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    // Kept per account: each account has its own scheduled payments.
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    using List = std::vector<std::shared_ptr<FuturePayment>>;
    CachedGatewayRead<List> read;
    read.name = CacheNames::futurePayments;
    read.keySuffix = accountId;
    read.requiresSession = false;
    read.function = "getFuturePayments(success:failure:showStatusBlock:)";
    read.decode = decodedEntity<List>;
    read.send = [store = dataStore, accountId](ConnectionManager::SuccessBlock sent,
                                               ConnectionManager::FailureBlock failed) {
        store->getFuturePayments(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

// ---- Payoffs

void PaymentRepositoryImpl::postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto data = payOffEntity ? jsonOf(*payOffEntity) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), partialPayment, data, success, failure] {
        self->postPayoffMain(partialPayment, data, success, failure);
    });
}

void PaymentRepositoryImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    if (!oneTimepayOffEntity) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), partialPayment,
                                            entity = std::move(oneTimepayOffEntity), success, failure] {
        self->getEphemeralToken(
            entity->number,
            [self, partialPayment, entity, success, failure](std::string token) {
                const OneTimePayoffRequestEntity tokenized(
                    entity->amount, entity->sequenceNumber, entity->type, std::move(token), entity->securityCode,
                    entity->expDate, entity->creditCardType, entity->name, entity->zip, entity->isCardAOOwned);
                self->postPayoffMain(partialPayment, jsonOf(tokenized), success, failure);
            },
            failure);
    });
}

void PaymentRepositoryImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), partialPayment,
                                            entity = std::move(oneTimeCheckingpayOffEntity), success, failure] {
        self->postPayoffMain(partialPayment, entity ? jsonOf(*entity) : std::nullopt, success, failure);
    });
}

void PaymentRepositoryImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock) {
    postPayoffMain(partialPayment, applePayPayoffEntity ? jsonOf(*applePayPayoffEntity) : std::nullopt,
                   std::move(success), std::move(failure));
}

void PaymentRepositoryImpl::postPayoffMain(bool partialPayment, std::optional<std::string> postData,
                                           PayOffBlock success, FailureBlock failure) {
    if (!postData) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriptionId = SubscriberRepositoryImpl().getCurrentSubscriberId();
    dataStore->postPayoff(
        partialPayment, accountId, subscriptionId, *postData,
        [accountId, subscriptionId, success, failure](std::shared_ptr<ConnectionResponse> response) {
            // The gateway took the payoff: what it changed is stale whether
            // or not its answer reads.
            payoffIsStale(accountId, subscriptionId);
            auto payoff = veltro::BaseEntity::parse<PayOffEntity>(response ? response->data : std::string());
            if (!payoff) {
                if (failure) failure(acceptedWithoutConfirmationError(response));
                return;
            }
            if (success) success(payoff);
        },
        GatewayWrite::moneyFailure(failure, [accountId, subscriptionId] { payoffIsStale(accountId, subscriptionId); }));
}

// ---- Bill and card token

void PaymentRepositoryImpl::downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriptionId = SubscribersInteractorImpl().getCurrentSubscriberId();
    DocumentDownload::run(
        veltro::FileNames::bill, accountId,
        [store = dataStore, accountId, subscriptionId](ConnectionManager::SuccessBlock sent,
                                                       ConnectionManager::FailureBlock failed) {
            store->downloadBillPDF(accountId, subscriptionId, std::move(sent), std::move(failed));
        },
        std::move(success), std::move(failure), showStatusBlock, ErrorReader::gateway, DocumentDownload::Body::pdf);
}

void PaymentRepositoryImpl::getEphemeralToken(const std::string& cardNumber, TokenBlock success, FailureBlock failure) {
    auto data = jsonOf(EphemeralTokenRequestEntity(cardNumber));
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    dataStore->getEphemeralToken(
        *data,
        [success, failure](std::shared_ptr<ConnectionResponse> response) {
            auto answer =
                veltro::BaseEntity::parse<EphemeralTokenResponseEntity>(response ? response->data : std::string());
            if (!answer) {
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(std::move(answer->token));
        },
        GatewayWrite::failureFromGateway(failure));
}

} // namespace rizirara
