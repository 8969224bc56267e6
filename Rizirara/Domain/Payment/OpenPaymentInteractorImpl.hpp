/*
 * Declares the forwarding implementation of the open-payment interface, with its repository either
 * made by default or passed in.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Payment/OpenPaymentInteractor.hpp"

namespace rizirara {

class OpenPaymentInteractorImpl : public OpenPaymentInteractor {
public:
    OpenPaymentInteractorImpl();
    explicit OpenPaymentInteractorImpl(std::shared_ptr<OpenPaymentRepository> repository);

    void resolveOpenPayment(ResolutionBlock done, ShowStatusBlock showStatusBlock) override;
    OpenPaymentResolution openPayments() override;
    void payAgainDespiteOpen(const OpenPaymentResolution& resolution) override;

private:
    // Must not be null: the methods dereference it without a check.
    std::shared_ptr<OpenPaymentRepository> repository_;
};

} // namespace rizirara
