/*
 * Defines the interface through which callers fetch past payments, with its result type taken from
 * the repository so both layers agree.
 */
#pragma once

#include "Rizirara/Domain/Payment/PastPaymentsRepository.hpp"

namespace rizirara {

class PastPaymentsInteractor {
public:
    using PastPaymentsBlock = PastPaymentsRepository::PastPaymentsBlock;

    virtual ~PastPaymentsInteractor() = default;
    virtual void getPastPayments(PastPaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
