#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Payment/OpenPaymentRepository.hpp"

namespace rizirara {

class PastPaymentsRepository;

// Tells what became of an account's bill payments left open
// (`OpenPaymentLedger`) from the account's payment history, read afresh. A
// payment counts as made only when exactly one line can be it
// (`OpenPaymentEntity::couldBe`: not in the history read just before it left,
// of its amount and way of paying, not a payment this device saw accepted, nor
// one already taken for an older open payment); with none, several, or one
// that cannot be told from the lines that were there before (that read
// failed), it stays open, however long ago it left, and the person is told
// what the history shows. A history that does not answer leaves it open. A
// payment found made makes the account's balance, payments and Billing banner
// stale, so the screens read them (and the thanks for it) afresh.
class OpenPaymentRepositoryImpl : public OpenPaymentRepository {
public:
    OpenPaymentRepositoryImpl();
    explicit OpenPaymentRepositoryImpl(std::shared_ptr<PastPaymentsRepository> history);

    void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) override;
    OpenPaymentResolution openPayments() override;
    void payAgainDespiteOpen(const OpenPaymentResolution& resolution) override;
    // The same for `accountId`.
    void resolve(const std::string& accountId, ResolutionBlock done, ShowStatusBlock showStatusBlock);
    // What the ledger holds of `accountId`, without asking the history.
    static OpenPaymentResolution asKept(const std::string& accountId);

private:
    std::shared_ptr<PastPaymentsRepository> history_;
};

} // namespace rizirara
