#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"

#include "Rizirara/Data/Payment/Repository/PaymentRepositoryImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

MakePaymentSubmission::MakePaymentSubmission(std::shared_ptr<rizirara::PaymentInteractor> interactor,
                                             Refresh refreshHistory)
    : interactor_(std::move(interactor)), refreshHistory_(std::move(refreshHistory)) {}

MakePaymentSubmission::Kind MakePaymentSubmission::kindOf(const Choice& choice) {
    if (choice.oneTimeChecking) return Kind::oneTimeChecking;
    if (choice.oneTimeCredit) return Kind::oneTimeCard;
    return Kind::storedMethod;
}

bool MakePaymentSubmission::isOutcomeUnknown(const ErrorEntity& error) {
    // No connection at all means nothing left the device; a time-out or a
    // transport failure after sending may have reached the gateway.
    return error.errorConstant == ErrorConstants::error_NETWORK_TIMEOUT ||
           error.errorConstant == ErrorConstants::error_SYSTEM;
}

bool MakePaymentSubmission::submit(const Choice& choice, ShowStatusBlock showStatus, Done done) {
    if (inFlight_ || !interactor_) return false;
    Result result;
    result.kind = kindOf(choice);
    result.methodName = choice.nickName && !choice.nickName->empty()
                            ? *choice.nickName
                            : getLocalizedString("Billing.MakePayment.DefaultMethodName");
    // Nothing is sent; the screen shows the internal error.
    const auto invalid = [&] {
        result.error = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
        if (done) done(result);
        return true;
    };
    if (!choice.amount) return invalid();
    result.amount = *choice.amount;
    switch (result.kind) {
    case Kind::oneTimeChecking: result.type = choice.oneTimeChecking->type; break;
    case Kind::oneTimeCard: result.type = choice.oneTimeCredit->type; break;
    case Kind::storedMethod:
        if (!choice.paymentMethodId || !choice.storedMethodType) return invalid();
        result.type = choice.storedMethodType;
        break;
    }

    inFlight_ = true;
    auto self = shared_from_this();
    auto success = [self, result, done](std::shared_ptr<rizirara::PaymentEntity> payment) mutable {
        result.outcome = Outcome::paid;
        if (payment) result.confirmation = payment->confirmation;
        self->finish(result, done);
    };
    auto failure = [self, result, done](std::shared_ptr<ErrorEntity> error) mutable {
        result.error = error;
        if (error && error->code == rizirara::PaymentRepositoryImpl::acceptedWithoutConfirmation) {
            result.outcome = Outcome::receivedWithoutConfirmation;
        } else if (error && isOutcomeUnknown(*error)) {
            result.outcome = Outcome::unknown;
        } else {
            result.outcome = Outcome::refused;
        }
        self->finish(result, done);
    };

    switch (result.kind) {
    case Kind::oneTimeChecking: {
        const auto& held = *choice.oneTimeChecking;
        interactor_->postPayment(std::make_shared<rizirara::OneTimePaymentCheckingRequestEntity>(
                                     *choice.amount, held.type, held.accountNumber, held.routingNumber),
                                 std::move(success), std::move(failure), std::move(showStatus));
        break;
    }
    case Kind::oneTimeCard: {
        const auto& held = *choice.oneTimeCredit;
        interactor_->postPayment(std::make_shared<rizirara::OneTimePaymentRequestEntity>(
                                     *choice.amount, held.type, held.number, held.securityCode, held.expDate,
                                     held.name, held.zip, held.isCardAOOwned),
                                 std::move(success), std::move(failure), std::move(showStatus));
        break;
    }
    case Kind::storedMethod:
        interactor_->postPayment(std::make_shared<rizirara::WalletPaymentRequestEntity>(
                                     *choice.amount, *choice.paymentMethodId, choice.isAOOwned, choice.expiryDate),
                                 std::move(success), std::move(failure), std::move(showStatus));
        break;
    }
    return true;
}

void MakePaymentSubmission::finish(Result result, const Done& done) {
    const bool refresh = result.outcome == Outcome::unknown || result.outcome == Outcome::receivedWithoutConfirmation;
    if (!refresh) {
        inFlight_ = false;
        if (done) done(result);
        return;
    }
    // Another try is allowed only once the account's payments are reloaded:
    // the screen then shows whether the payment went through.
    auto self = shared_from_this();
    refreshPayments(interactor_, refreshHistory_, [self, result, done] {
        self->inFlight_ = false;
        if (done) done(result);
    });
}

void MakePaymentSubmission::refreshPayments(const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                                            const Refresh& refreshHistory, std::function<void()> done) {
    auto afterFuture = [refreshHistory, done] {
        if (refreshHistory) {
            refreshHistory(done);
        } else if (done) {
            done();
        }
    };
    if (!interactor) return afterFuture();
    interactor->getFuturePayments([afterFuture](auto) { afterFuture(); },
                                  [afterFuture](std::shared_ptr<ErrorEntity>) { afterFuture(); }, {});
}

} // namespace veltro
