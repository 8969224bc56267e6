#include "Rizirara/Data/Payment/Repository/OpenPaymentRepositoryImpl.hpp"

#include <chrono>
#include <utility>
#include <vector>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Payment/Repository/OpenPaymentLedger.hpp"
#include "Rizirara/Data/Payment/Repository/PastPaymentsRepositoryImpl.hpp"
#include "Rizirara/Data/Payment/Repository/PaymentCaches.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Payment/Entities/PastPaymentEntity.hpp"

namespace rizirara {

using Resolved = OpenPaymentResolution::State;

OpenPaymentRepositoryImpl::OpenPaymentRepositoryImpl()
    : OpenPaymentRepositoryImpl(std::make_shared<PastPaymentsRepositoryImpl>()) {}

OpenPaymentRepositoryImpl::OpenPaymentRepositoryImpl(std::shared_ptr<PastPaymentsRepository> history)
    : history_(std::move(history)) {}

void OpenPaymentRepositoryImpl::resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) {
    resolve(AccountsInteractor().getCurrentAccountId(), std::move(done), std::move(showStatusBlock));
}

void OpenPaymentRepositoryImpl::resolve(const std::string& accountId, ResolutionBlock done,
                                        ShowStatusBlock showStatusBlock) {
    OpenPaymentResolution resolution;
    resolution.payment = accountId.empty() ? std::nullopt : OpenPaymentLedger::open(accountId);
    if (!resolution.payment) {
        if (done) done(resolution);
        return;
    }
    if (OpenPaymentLedger::isSending(accountId)) {
        resolution.state = Resolved::sending;
        if (done) done(resolution);
        return;
    }
    // What the history held before the payment left says nothing of it.
    GatewayCache::clearEverySession(veltro::CacheNames::pastPayments, accountId);
    auto kept = history_;
    kept->getPastPayments(
        [kept, accountId, resolution, done](std::vector<std::shared_ptr<PastPaymentEntity>> payments) mutable {
            // The ledger may have changed while the history was asked (another road's answer).
            if (!OpenPaymentLedger::open(accountId) || OpenPaymentLedger::isSending(accountId)) {
                resolution.payment = OpenPaymentLedger::open(accountId);
                resolution.state = resolution.payment ? Resolved::sending : Resolved::none;
                if (done) done(resolution);
                return;
            }
            const auto known = OpenPaymentLedger::knownConfirmations(accountId);
            for (const auto& entry : payments) {
                if (entry && OpenPaymentLedger::couldBe(*resolution.payment, *entry, known)) {
                    resolution.state = Resolved::made;
                    resolution.entry = entry;
                    break;
                }
            }
            if (resolution.state != Resolved::made) {
                const auto waited = std::chrono::duration<double>(platform::Clock::current()->now() -
                                                                  resolution.payment->sentAt)
                                        .count();
                resolution.state = waited < kSettlesWithinSeconds ? Resolved::open : Resolved::notMade;
            }
            if (resolution.state == Resolved::made) {
                OpenPaymentLedger::settled(accountId, resolution.entry->confirmationNumber);
                PaymentCaches::paymentsAreStale(accountId);
            } else if (resolution.state == Resolved::notMade) {
                OpenPaymentLedger::settled(accountId, std::nullopt);
            }
            if (done) done(resolution);
        },
        [kept, resolution, done](std::shared_ptr<ErrorEntity>) mutable {
            resolution.state = Resolved::open;
            if (done) done(resolution);
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
