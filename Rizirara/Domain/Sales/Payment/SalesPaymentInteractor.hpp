#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Payment/SalesPaymentRepository.hpp"

namespace rizirara {

// What the checkout screens call: the repository's requirements, the same
// operations in the same order, so one declaration serves both layers.
using SalesPaymentInteractor = SalesPaymentRepository;

// Hands each call to its repository, which lives until the call has answered.
class SalesPaymentInteractorImpl : public SalesPaymentInteractor {
public:
    SalesPaymentInteractorImpl();
    explicit SalesPaymentInteractorImpl(std::shared_ptr<SalesPaymentRepository> repository)
        : repository(std::move(repository)) {}

    void getCartPaymentEntity(PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->getCartPaymentEntity(keepingAlive(repository, std::move(success)),
                                         keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }
    void getCartPaymentOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->getCartPaymentOptions(keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }
    void postCartsPayment(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity, VoidBlock success,
                          FailureBlock failure, ShowStatusBlock showStatusBlock) override {
        repository->postCartsPayment(std::move(paymentEntity), keepingAlive(repository, std::move(success)),
                                     keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
    }

    const std::shared_ptr<SalesPaymentRepository> repository;
};

} // namespace rizirara
