/*
 * Matches an account's open bill payments against a freshly read payment history and reports one
 * state for the whole account. `asKept` turns the ledger's content into a resolution; `resolve`
 * starts from it, drops the cached history, asks for a new one and lets `readAgainst` pair lines
 * with payments. Matches go back to the ledger and make the payment caches stale before the caller
 * hears of them. The ledger is the shared state, and it is read a second time once the history has
 * answered.
 */
#include "Rizirara/Data/Payment/Repository/OpenPaymentRepositoryImpl.hpp"

#include <algorithm>
#include <set>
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

namespace {

// The account's state as a person meets it, from its payments'.
Resolved stateOf(const std::vector<OpenPaymentResolution::Payment>& payments) {
    // The order of the checks below is the precedence: one payment on its way outranks the rest,
    // and an open one outranks a made one. States made, open, made therefore give open, so the
    // account counts as settled only when nothing is left open. An empty list gives none.
    const auto any = [&](Resolved wanted) {
        return std::any_of(payments.begin(), payments.end(),
                           [wanted](const OpenPaymentResolution::Payment& p) { return p.state == wanted; });
    };
    if (any(Resolved::sending)) return Resolved::sending;
    if (any(Resolved::open)) return Resolved::open;
    if (any(Resolved::made)) return Resolved::made;
    return Resolved::none;
}

// Reads the history's lines against the account's open payments, the oldest
// first: a line one of them is found made by is no one else's.
std::vector<OpenPaymentResolution::Payment> readAgainst(const std::string& accountId,
                                                        const std::vector<OpenPaymentEntity>& open,
                                                        const std::vector<std::shared_ptr<PastPaymentEntity>>& lines) {
    // Lines of payments already seen accepted are taken from the start, so they cannot settle an
    // open one.
    const auto known = OpenPaymentLedger::knownConfirmations(accountId);
    std::set<std::string> taken(known.begin(), known.end());
    std::vector<OpenPaymentResolution::Payment> payments;
    for (const auto& payment : open) {
        OpenPaymentResolution::Payment found;
        found.payment = payment;
        for (const auto& line : lines) {
            if (line && !taken.count(OpenPaymentEntity::lineKey(*line)) && payment.couldBe(*line)) {
                found.couldBe.push_back(line);
            }
        }
        // Only one line can be it, and it is one that was not there before it left.
        if (found.couldBe.size() == 1 && payment.before) {
            // Taking the line here keeps a younger payment from claiming it too. With two open
            // payments that both fit one line, the older is made and the younger finds nothing.
            // With two lines that fit both, each payment sees two candidates, neither is made, and
            // both keep the pair in `couldBe`.
            found.state = Resolved::made;
            found.entry = found.couldBe.front();
            found.couldBe.clear();
            taken.insert(OpenPaymentEntity::lineKey(*found.entry));
        }
        payments.push_back(std::move(found));
    }
    return payments;
}

} // namespace

OpenPaymentRepositoryImpl::OpenPaymentRepositoryImpl()
    : OpenPaymentRepositoryImpl(std::make_shared<PastPaymentsRepositoryImpl>()) {}

OpenPaymentRepositoryImpl::OpenPaymentRepositoryImpl(std::shared_ptr<PastPaymentsRepository> history)
    : history_(std::move(history)) {}

void OpenPaymentRepositoryImpl::resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) {
    resolve(AccountsInteractor().getCurrentAccountId(), std::move(done), std::move(showStatusBlock));
}

OpenPaymentResolution OpenPaymentRepositoryImpl::openPayments() {
    return asKept(AccountsInteractor().getCurrentAccountId());
}

void OpenPaymentRepositoryImpl::payAgainDespiteOpen(const OpenPaymentResolution& resolution) {
    std::vector<std::string> ids;
    for (const auto& payment : resolution.payments) {
        if (payment.state == Resolved::open) ids.push_back(payment.payment.id);
    }
    // Also guards the `front()` below: an id was collected, so there is a first payment. Its
    // account stands for all, as a resolution is built for a single account.
    if (ids.empty()) return;
    OpenPaymentLedger::choosePayAgain(resolution.payments.front().payment.accountId, ids);
}

OpenPaymentResolution OpenPaymentRepositoryImpl::asKept(const std::string& accountId) {
    OpenPaymentResolution resolution;
    if (accountId.empty()) return resolution;
    const auto open = OpenPaymentLedger::open(accountId);
    const auto sending = OpenPaymentLedger::sending(accountId);
    for (const auto& kept : open) {
        OpenPaymentResolution::Payment payment;
        payment.payment = kept;
        // The payment on its way is in the open list as well, so it is told apart by its id and
        // not listed twice.
        payment.state = sending && kept.id == sending->id ? Resolved::sending : Resolved::open;
        resolution.payments.push_back(std::move(payment));
    }
    // Without an id it matches nothing in the open list, so it is added here, after the older
    // ones.
    if (sending && sending->id.empty()) {
        // Decided and not yet gone: the history is read before it leaves.
        OpenPaymentResolution::Payment payment;
        payment.payment = *sending;
        payment.state = Resolved::sending;
        resolution.payments.push_back(std::move(payment));
    }
    resolution.state = stateOf(resolution.payments);
    return resolution;
}

void OpenPaymentRepositoryImpl::resolve(const std::string& accountId, ResolutionBlock done,
                                        ShowStatusBlock showStatusBlock) {
    auto kept = asKept(accountId);
    // With nothing open there is nothing to look up, and while a payment is on its way its own
    // answer will decide. `done` is then called before `resolve` returns.
    if (kept.state == Resolved::none || kept.state == Resolved::sending) {
        if (done) done(kept);
        return;
    }
    // What the history held before the payment left says nothing of it.
    GatewayCache::clearEverySession(veltro::CacheNames::pastPayments, accountId);
    // The callbacks hold the history and the account by value and use no `this`, so the answer can
    // arrive after this repository is gone.
    auto history = history_;
    history->getPastPayments(
        [history, accountId, done](std::vector<std::shared_ptr<PastPaymentEntity>> lines) {
            // The ledger may have changed while the history was asked (another road's answer).
            auto now = asKept(accountId);
            if (now.state == Resolved::none || now.state == Resolved::sending) {
                if (done) done(now);
                return;
            }
            std::vector<OpenPaymentEntity> open;
            for (const auto& payment : now.payments) open.push_back(payment.payment);
            OpenPaymentResolution resolution;
            resolution.payments = readAgainst(accountId, open, lines);
            bool anyMade = false;
            for (const auto& payment : resolution.payments) {
                if (payment.state != Resolved::made) continue;
                // The ledger forgets the payment here, while the resolution still carries it as
                // made, with its line, for the caller to show.
                OpenPaymentLedger::foundMade(accountId, payment.payment.id, payment.entry->confirmationNumber);
                anyMade = true;
            }
            // Before `done`, so that a screen reading again at once does not meet the old balance.
            if (anyMade) PaymentCaches::paymentsAreStale(accountId);
            resolution.state = stateOf(resolution.payments);
            if (done) done(resolution);
        },
        [history, kept, done](std::shared_ptr<ErrorEntity>) {
            // The caller gets no error, only the payments as they stood before the history was
            // asked.
            if (done) done(kept);
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
