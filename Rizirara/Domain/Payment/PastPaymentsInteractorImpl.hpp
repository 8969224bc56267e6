#pragma once

#include <cstddef>
#include <memory>

#include "Rizirara/Domain/Payment/PastPaymentsInteractor.hpp"

namespace rizirara {

// The account's payment history as the payment-activity screen shows it: the
// first payments in the server's order.
class PastPaymentsInteractorImpl : public PastPaymentsInteractor {
public:
    static constexpr std::size_t shownPayments = 13;

    PastPaymentsInteractorImpl();
    explicit PastPaymentsInteractorImpl(std::shared_ptr<PastPaymentsRepository> pastPaymentsRepository);

    void getPastPayments(PastPaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    std::shared_ptr<PastPaymentsRepository> pastPaymentsRepository_;
};

} // namespace rizirara
