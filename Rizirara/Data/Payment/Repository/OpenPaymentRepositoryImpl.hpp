#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Payment/OpenPaymentRepository.hpp"

namespace rizirara {

class PastPaymentsRepository;

// Tells what became of an account's bill payment left open
// (`OpenPaymentLedger`) from the account's payment history, read afresh:
// an entry that can be it means it was made; none, two minutes after it
// left, means it was not (the gateway lists a payment as soon as it takes
// it); a history that does not answer leaves it open. A payment made makes
// the account's balance, payments and Billing banner stale, so the screens
// read them (and the thanks for it) afresh.
class OpenPaymentRepositoryImpl : public OpenPaymentRepository {
public:
    // How long after it left a payment the history does not hold may still be on its way.
    static constexpr double kSettlesWithinSeconds = 120;

    OpenPaymentRepositoryImpl();
    explicit OpenPaymentRepositoryImpl(std::shared_ptr<PastPaymentsRepository> history);

    void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) override;
    // The same for `accountId`.
    void resolve(const std::string& accountId, ResolutionBlock done, ShowStatusBlock showStatusBlock);

private:
    std::shared_ptr<PastPaymentsRepository> history_;
};

} // namespace rizirara
