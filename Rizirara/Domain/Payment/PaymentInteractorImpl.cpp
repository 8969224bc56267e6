/*
 * Passes payment operations to the repository and works out the wallet networks from the payment
 * policy. In the forwarding methods the success and failure callbacks are bound to the repository
 * pointer, so a request can finish after the interactor that started it is gone; the status
 * callback is moved through as it is. The networks question goes through getPaymentPolicy, and so
 * gets the same binding, and then turns either outcome into one answer.
 */
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"

namespace rizirara {

// The default repository comes from its own factory function, not from a plain make_shared as in
// the sibling interactors.
PaymentInteractorImpl::PaymentInteractorImpl() : PaymentInteractorImpl(PaymentRepositoryImpl::make()) {}

// The pointer must not be null, since the methods use it unchecked.
PaymentInteractorImpl::PaymentInteractorImpl(std::shared_ptr<PaymentRepository> paymentRepository)
    : paymentRepository(std::move(paymentRepository)) {}

void PaymentInteractorImpl::postPayment(std::shared_ptr<WalletPaymentRequestEntity> paymentEntity, PaymentBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // keepingAlive is given the pointer itself, not a move of it, because the member is needed
    // again for the failure callback and for later calls.
    paymentRepository->postPayment(std::move(paymentEntity), keepingAlive(paymentRepository, std::move(success)),
                                   keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayment(std::shared_ptr<OneTimePaymentRequestEntity> oneTimePaymentEntity,
                                        PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    paymentRepository->postPayment(std::move(oneTimePaymentEntity), keepingAlive(paymentRepository, std::move(success)),
                                   keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayment(
    std::shared_ptr<OneTimePaymentCheckingRequestEntity> oneTimeCheckingPaymentEntity, PaymentBlock success,
    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    paymentRepository->postPayment(std::move(oneTimeCheckingPaymentEntity),
                                   keepingAlive(paymentRepository, std::move(success)),
                                   keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

// With no status callback to pass, this selects the three-argument overload of the repository.
void PaymentInteractorImpl::postPayment(std::shared_ptr<ApplePayRequestEntity> applePayPaymentEntity,
                                        PaymentBlock success, FailureBlock failure) {
    paymentRepository->postPayment(std::move(applePayPaymentEntity),
                                   keepingAlive(paymentRepository, std::move(success)),
                                   keepingAlive(paymentRepository, std::move(failure)));
}

// Worked case for a guest: a first record with only a nonWallet part is skipped; a second with
// both guest and nonWallet parts is chosen, and its nonWallet methods give the networks. If that
// second record had no nonWallet part, the answer would be empty and false, even if a third record
// were complete.
void PaymentInteractorImpl::getApplePayNetworksAndEligibility(bool isGuest, NetworksBlock success,
                                                              ShowStatusBlock showStatusBlock) {
    // Holds its own copy of the callback, so it can be used from both the success and the failure
    // path below.
    auto none = [success] {
        if (success) success({}, false);
    };
    // Neither lambda captures this, so the interactor may be destroyed before the policy arrives.
    getPaymentPolicy(
        [isGuest, success, none](std::shared_ptr<PaymentPolicyEntity> policy) {
            // A successful reply can still lack the policy or its amounts, and both are checked
            // before the loop dereferences them.
            if (!policy || !policy->minMaxAmounts) {
                return none();
            }
            for (const auto& entry : *policy->minMaxAmounts) {
                // The caller's kind only chooses the record; the methods are read from nonWallet
                // in both cases.
                const bool qualifies = isGuest ? entry.guest.has_value() : entry.nonWallet.has_value();
                if (!qualifies) {
                    continue;
                }
                // For a non-guest nonWallet is already known to be present, but a guest record may
                // lack it. The search ends here instead of trying a later record.
                if (!entry.nonWallet || !entry.nonWallet->allowedPaymentMethods) {
                    return none();
                }
                std::vector<platform::PKPaymentNetwork> networks;
                bool eligible = false;
                for (PaymentMethods method : *entry.nonWallet->allowedPaymentMethods) {
                    // A method without a card network adds nothing to the list. Networks keep the
                    // order of the methods, and repeats are not removed.
                    if (auto network = paymentNetwork(method)) {
                        networks.push_back(*network);
                    }
                    // Eligibility depends on ApplePay being listed, not on the networks found: a
                    // list holding only other methods can yield networks together with false.
                    eligible = eligible || method == PaymentMethods::ApplePay;
                }
                if (success) success(std::move(networks), eligible);
                // Ends the search at the first matching record; going on could call success a
                // second time.
                return;
            }
            // Reached when no record matched, which includes an empty list.
            none();
        },
        [none](std::shared_ptr<ErrorEntity>) { none(); }, std::move(showStatusBlock));
}

void PaymentInteractorImpl::getPaymentPolicy(PaymentPolicyBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    // Both callbacks are bound to the repository here, which also covers the networks question
    // above.
    paymentRepository->getPaymentPolicy(keepingAlive(paymentRepository, std::move(success)),
                                        keepingAlive(paymentRepository, std::move(failure)),
                                        std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayoff(bool partialPayment, std::shared_ptr<WalletPayoffRequestEntity> payOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The partial flag is passed on untouched beside the entity; nothing here compares it with the
    // amount.
    paymentRepository->postPayoff(partialPayment, std::move(payOffEntity),
                                  keepingAlive(paymentRepository, std::move(success)),
                                  keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<OneTimePayoffRequestEntity> oneTimepayOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    paymentRepository->postPayoff(partialPayment, std::move(oneTimepayOffEntity),
                                  keepingAlive(paymentRepository, std::move(success)),
                                  keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<OneTimePayoffCheckingRequestEntity> oneTimeCheckingpayOffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    paymentRepository->postPayoff(partialPayment, std::move(oneTimeCheckingpayOffEntity),
                                  keepingAlive(paymentRepository, std::move(success)),
                                  keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::postPayoff(bool partialPayment,
                                       std::shared_ptr<ApplePayPayoffRequestEntity> applePayPayoffEntity,
                                       PayOffBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Unlike the payment counterpart for Apple Pay, this one does carry a status callback.
    paymentRepository->postPayoff(partialPayment, std::move(applePayPayoffEntity),
                                  keepingAlive(paymentRepository, std::move(success)),
                                  keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

void PaymentInteractorImpl::getFuturePayments(FuturePaymentsBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    paymentRepository->getFuturePayments(keepingAlive(paymentRepository, std::move(success)),
                                         keepingAlive(paymentRepository, std::move(failure)),
                                         std::move(showStatusBlock));
}

void PaymentInteractorImpl::downloadBillPDF(FileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    paymentRepository->downloadBillPDF(keepingAlive(paymentRepository, std::move(success)),
                                       keepingAlive(paymentRepository, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
