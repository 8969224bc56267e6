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
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStoreNetwork.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentCaches.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/EphemeralTokenResponseEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntityList.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Platform/Text/StringTable.hpp"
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
// after a sign-out). The buyout figures are kept per lease (the line and
// the lease's sequence number), and the payoff's answer does not say which
// lease it paid, so every one of them is dropped, not the line's key alone
// (which names no entry).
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

namespace {

// The last four digits of a card or account number, as the history names it.
std::optional<std::string> lastFour(const std::string& number) {
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') digits += c;
    }
    if (digits.size() < 4) return std::nullopt;
    return digits.substr(digits.size() - 4);
}

// A bill payment about to be decided: its account is filled in when it goes.
OpenPaymentEntity paying(double amount, std::optional<PaymentType> type, std::optional<std::string> lastDigits,
                         std::optional<std::string> nickname = std::nullopt) {
    OpenPaymentEntity payment;
    payment.amount = amount;
    payment.type = type;
    payment.lastDigits = std::move(lastDigits);
    payment.nickname = std::move(nickname);
    return payment;
}

// A stored method as the account's cached list names it (the form that pays
// with it read the list), so the history's line of the payment can be known.
OpenPaymentEntity payingWithStored(double amount, const std::string& paymentMethodId) {
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    // Its name and number outlive the list's cache time: an expired list still tells them.
    const auto body = account ? GatewayCache::loadIncludingExpired(CacheNames::paymentMethods, account->accountId(),
                                                                   std::nullopt)
                              : std::nullopt;
    const auto list = body ? veltro::BaseEntity::parse<PaymentMethodEntityList>(*body) : nullptr;
    if (list) {
        for (const auto& method : list->paymentMethods) {
            if (!method || method->id != paymentMethodId) continue;
            return paying(amount, method->type, method->number ? lastFour(*method->number) : std::nullopt,
                          method->nickname && !method->nickname->empty() ? method->nickname : std::nullopt);
        }
    }
    return paying(amount, std::nullopt, std::nullopt);
}

// The account's stored methods and a bank account typed for one payment pay
// for the account's owner or an authorised user, signed in: a line's user
// (or a device session) pays by card or with the wallet. Such a payment is
// refused here, before anything is sent, rather than sent as a guest payment:
// the stored methods and the account's bank details are the account holder's
// to spend, and a line's user's one road to pay (express payment) offers a
// card and the wallet alone, so no screen of theirs relies on sending one.
std::shared_ptr<ErrorEntity> unlessAccountHolder() {
    const auto session = veltro::SessionRepository::sharedInstance();
    const auto account = session->currentAccountData();
    const bool holder = session->isLoggedIn() && account &&
                        (account->role() == veltro::AccountRoleType::account_owner ||
                         account->role() == veltro::AccountRoleType::account_authorized);
    if (holder) return nullptr;
    return std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_FORBIDDEN,
                                         std::string(PaymentRepositoryImpl::accountHolderOnly),
                                         platform::StringTable::text("Billing.DeviceUser.PaysByCard"));
}

} // namespace

void PaymentRepositoryImpl::postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto data = paymentEntity ? jsonOf(*paymentEntity) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    if (auto refused = unlessAccountHolder()) {
        if (failure) failure(std::move(refused));
        return;
    }
    auto payment = payingWithStored(paymentEntity->amount, paymentEntity->paymentMethodId);
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), data, payment, success, failure] {
        self->postPaymentMain(data, payment, false, success, failure);
    });
}

void PaymentRepositoryImpl::postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity,
                                        PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // A body that cannot be written ends here, before the card's number goes
    // to the tokenizer for a payment that would never be sent.
    if (!oneTimePaymentEntity || !jsonOf(*oneTimePaymentEntity)) {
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
                        self->postPaymentMain(jsonOf(tokenized),
                                              paying(entity->amount, entity->type, lastFour(entity->number)), true,
                                              success, failure);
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
    if (auto refused = unlessAccountHolder()) {
        if (failure) failure(std::move(refused));
        return;
    }
    auto payment = paying(oneTimeCheckingPaymentEntity->amount, oneTimeCheckingPaymentEntity->type,
                          lastFour(oneTimeCheckingPaymentEntity->accountNumber));
    runThroughStatusBlock(showStatusBlock, [self = shared_from_this(), data, payment, success, failure] {
        self->postPaymentMain(data, payment, false, success, failure);
    });
}

void PaymentRepositoryImpl::postPayment(std::shared_ptr<ApplePayRequestEntity> applePaypaymentEntity,
                                        PaymentBlock success, FailureBlock failure) {
    postPaymentMain(applePaypaymentEntity ? jsonOf(*applePaypaymentEntity) : std::nullopt,
                    paying(applePaypaymentEntity ? applePaypaymentEntity->amount : 0, PaymentType::ApplePay,
                           std::nullopt),
                    false, std::move(success), std::move(failure));
}

void PaymentRepositoryImpl::whenNoPaymentIsOpen(FailureBlock failure, std::function<void()> pay) {
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    if (!account) {
        pay();
        return;
    }
    const std::string accountId = account->accountId();
    if (OpenPaymentLedger::open(accountId).empty() && !OpenPaymentLedger::isSending(accountId)) {
        pay();
        return;
    }
    // The history is asked within the caller's progress (no status block of
    // its own), and for the payment: on to its answer whoever stops waiting.
    GatewayWrite::readFirst(nullptr, [&](const ShowStatusBlock& forTheReads) {
        OpenPaymentRepositoryImpl().resolve(
            accountId,
            [accountId, failure, pay](OpenPaymentResolution resolution) {
                if (auto refused =
                        resolution.refusal(OpenPaymentLedger::choseToPayAgain(accountId, resolution.openIds()))) {
                    if (failure) failure(std::move(refused));
                    return;
                }
                pay();
            },
            forTheReads);
    });
}

void PaymentRepositoryImpl::postPaymentMain(std::optional<std::string> data, OpenPaymentEntity payment,
                                            bool oneTimeCard, PaymentBlock success, FailureBlock failure) {
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    whenNoPaymentIsOpen(failure, [self = shared_from_this(), data, payment, oneTimeCard, success, failure] {
        self->sendPayment(*data, payment, oneTimeCard, success, failure);
    });
}

void PaymentRepositoryImpl::sendPayment(const std::string& data, OpenPaymentEntity payment, bool oneTimeCard,
                                        PaymentBlock success, FailureBlock failure) {
    const auto account = veltro::SessionRepository::sharedInstance()->currentAccountData();
    if (!account || !account->isGovernmentAccount()) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    payment.accountId = account->accountId();
    // Decided: another road's payment of the account waits for this one's answer.
    if (!OpenPaymentLedger::reserve(payment)) {
        if (failure) failure(OpenPaymentRepositoryImpl::asKept(payment.accountId).refusal());
        return;
    }
    // The history as it stands just before the payment leaves: a line it
    // shows later that was not there can be this payment's.
    auto self = shared_from_this();
    auto send = [self, data, payment, oneTimeCard, success, failure,
                 isGuestPay = std::string(account->role() == veltro::AccountRoleType::device_user ? "true" : "false"),
                 isUsgBan = *account->isGovernmentAccount()](
                    std::optional<std::vector<std::string>> before) mutable {
        payment.before = std::move(before);
        payment.sentAt = platform::Clock::current()->now();
        const std::string accountId = payment.accountId;
        // Kept before it leaves: a program that ends before the answer finds it open at its next start.
        const std::string id = OpenPaymentLedger::leaving(payment);
        self->dataStore->postPayment(
            data, accountId, isGuestPay, isUsgBan,
            [accountId, id, oneTimeCard, success, failure](std::shared_ptr<ConnectionResponse> response) {
                // The gateway took the payment: what it changed is stale whether
                // or not its answer reads, and is dropped before anyone is told.
                if (oneTimeCard) {
                    PaymentCaches::clearPaymentMethods(accountId);
                }
                PaymentCaches::paymentsAreStale(accountId);
                auto paid = veltro::BaseEntity::parse<PaymentEntity>(response ? response->data : std::string());
                OpenPaymentLedger::answered(accountId, id,
                                            paid ? std::optional<std::string>(paid->confirmation) : std::nullopt,
                                            false);
                if (!paid) {
                    if (failure) failure(acceptedWithoutConfirmationError(response));
                    return;
                }
                if (success) success(paid);
            },
            // Without an answer that can be trusted nobody knows whether the
            // gateway took the payment: the balance and the payments are read
            // afresh, and the payment stays open until the history tells. A
            // refusal changed nothing.
            [accountId, id, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                auto entity = RepositoryErrors::gateway(error);
                if (PaymentOutcomeRule::ofFailure(entity) == PaymentOutcomeRule::Outcome::unknown) {
                    PaymentCaches::paymentsAreStale(accountId);
                    OpenPaymentLedger::leftOpen(accountId, id);
                } else {
                    OpenPaymentLedger::answered(accountId, id, std::nullopt, true);
                }
                if (failure) failure(std::move(entity));
            });
    };
    // Read from the gateway itself, the cached history left as it is: a
    // payment refused changes nothing. The read is the payment's: a screen
    // that stops waiting does not send the payment without it.
    GatewayWrite::readFirst(nullptr, [&](const ShowStatusBlock&) {
        std::make_shared<PastPaymentsDataStoreNetwork>()->getPastPayments(
            payment.accountId,
            [send](std::shared_ptr<ConnectionResponse> response) mutable {
                using Lines = std::vector<std::shared_ptr<PastPaymentEntity>>;
                auto lines = veltro::BaseEntity::parse<Lines>(response ? response->data : std::string());
                if (!lines) {
                    send(std::nullopt);
                    return;
                }
                std::vector<std::string> before;
                for (const auto& line : *lines) {
                    if (line) before.push_back(OpenPaymentEntity::lineKey(*line));
                }
                send(std::move(before));
            },
            // Unread, the history tells nothing of what was there before: the payment still goes.
            [send](std::shared_ptr<veltro::ConnectionErrorResponse>) mutable { send(std::nullopt); });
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
    // An answer that does not decode writes "Could not create entity" to the
    // debug log, as every cached read's does: the developer learns why the
    // limits are missing, and the person is told the same parse error.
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
    // A body that cannot be sent as it stands (an amount JSON cannot hold)
    // fails before the card number leaves the device for its token.
    if (!oneTimepayOffEntity || !jsonOf(*oneTimepayOffEntity)) {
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
