/*
 * Turns the payment screen's choice into one request body and sends it through a single attempt,
 * which owns the in-flight and closed state. submit first settles the kind, method name, amount
 * and type in a result, then wraps the matching body in a send function and starts the attempt
 * with it. The attempt's answer is written into that same result before the caller sees it.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"

#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// The interactor is copied into the member, not moved, because the attempt's initialiser reads the
// parameter again; a move would hand it a null pointer.
MakePaymentSubmission::MakePaymentSubmission(std::shared_ptr<rizirara::PaymentInteractor> interactor,
                                             Refresh refreshHistory)
    : interactor_(interactor),
      attempt_(std::make_shared<PaymentAttempt>(
          PaymentAttempt::inTurn(PaymentAttempt::futurePayments(interactor), std::move(refreshHistory)))) {}

// A held bank account wins over a held card, and both win over a stored id. A choice with nothing
// set also counts as a stored method, and submit then finds its id missing.
MakePaymentSubmission::Kind MakePaymentSubmission::kindOf(const Choice& choice) {
    if (choice.oneTimeChecking) return Kind::oneTimeChecking;
    if (choice.oneTimeCredit) return Kind::oneTimeCard;
    return Kind::storedMethod;
}

bool MakePaymentSubmission::submit(const Choice& choice, ShowStatusBlock showStatus, Done done) {
    // A null interactor is refused in the same way as a running or closed attempt, so done is not
    // called for it either.
    if (attempt_->inFlight() || attempt_->isClosed() || !interactor_) return false;
    Result result;
    result.kind = kindOf(choice);
    result.methodName = choice.nickName && !choice.nickName->empty()
                            ? *choice.nickName
                            : getLocalizedString("Billing.MakePayment.DefaultMethodName");
    // Nothing is sent; the screen shows the internal error.
    const auto invalid = [&] {
        // The outcome keeps its default, invalid. The attempt has not been started here, so a
        // completed choice can still be submitted later.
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
        // The id is dereferenced when the body is built below, so it has to be proved present
        // here.
        if (!choice.paymentMethodId || !choice.storedMethodType) return invalid();
        result.type = choice.storedMethodType;
        break;
    }

    // The post of one body; the confirmation number goes on as read.
    const auto postOf = [interactor = interactor_, showStatus](auto body) -> PaymentAttempt::Send {
        // Everything is captured by value, so the send does not depend on the caller's choice
        // still existing when it runs.
        return [interactor, body, showStatus](PaymentAttempt::Accepted accepted, PaymentAttempt::Failed failed) {
            interactor->postPayment(
                body,
                [accepted](std::shared_ptr<rizirara::PaymentEntity> payment) {
                    // An accepted post without a payment object is passed on as accepted with no
                    // confirmation, not as a failure.
                    accepted(payment ? std::optional<std::string>(payment->confirmation) : std::nullopt);
                },
                failed, showStatus);
        };
    };
    PaymentAttempt::Send send;
    switch (result.kind) {
    case Kind::oneTimeChecking: {
        // A new body is built so that the amount is the one in the choice; the held entity
        // supplies only the account details.
        const auto& held = *choice.oneTimeChecking;
        send = postOf(std::make_shared<rizirara::OneTimePaymentCheckingRequestEntity>(
            *choice.amount, held.type, held.accountNumber, held.routingNumber));
        break;
    }
    case Kind::oneTimeCard: {
        const auto& held = *choice.oneTimeCredit;
        send = postOf(std::make_shared<rizirara::OneTimePaymentRequestEntity>(
            *choice.amount, held.type, held.number, held.securityCode, held.expDate, held.name, held.zip,
            held.isCardAOOwned));
        break;
    }
    case Kind::storedMethod:
        send = postOf(std::make_shared<rizirara::WalletPaymentRequestEntity>(*choice.amount, *choice.paymentMethodId,
                                                                             choice.isAOOwned, choice.expiryDate));
        break;
    }
    // The lambda owns a copy of the result and is mutable because writeInto changes that copy.
    return attempt_->start(send, [result, done](const PaymentAttempt::Answer& answer) mutable {
        answer.writeInto(result);
        if (done) done(result);
    });
}

} // namespace veltro
