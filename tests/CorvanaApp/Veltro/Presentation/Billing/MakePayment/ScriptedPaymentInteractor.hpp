/*
 * Stands in for the payment interactor in tests: each payment post is encoded and recorded, and
 * its blocks are kept until the test calls accept, calls pendingFailure itself or lets go with
 * forget. The overloads of postPayment differ only in the kind they record, and all meet in hold.
 * Refreshing future payments is the one call answered at once.
 */
#pragma once

#include "Rizirara/Domain/Payment/Entities/ApplePayRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace veltro::testing {

using rizirara::FailureBlock;
using rizirara::ShowStatusBlock;

// Records every post's body and holds its answer until the test gives it.
class ScriptedPaymentInteractor : public rizirara::PaymentInteractor {
public:
    void postPayment(std::shared_ptr<rizirara::WalletPaymentRequestEntity> body, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock status) override {
        hold("wallet", body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    void postPayment(std::shared_ptr<rizirara::OneTimePaymentRequestEntity> body, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock status) override {
        hold("card", body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    void postPayment(std::shared_ptr<rizirara::OneTimePaymentCheckingRequestEntity> body, PaymentBlock success,
                     FailureBlock failure, ShowStatusBlock status) override {
        hold("checking", body->encode(), std::move(success), std::move(failure), std::move(status));
    }
    // This overload has no status block, so an empty one is passed on and statusGiven becomes
    // false.
    void postPayment(std::shared_ptr<rizirara::ApplePayRequestEntity> body, PaymentBlock success,
                     FailureBlock failure) override {
        hold("wallet-sheet", body->encode(), std::move(success), std::move(failure), {});
    }
    // Answers within the call, so a refresh adds no step for the test to play. The count shows
    // whether and how often it was asked for.
    void getFuturePayments(FuturePaymentsBlock success, FailureBlock, ShowStatusBlock) override {
        ++futureRefreshes;
        if (success) success({});
    }
    // The payoff overloads and the three calls after them record nothing and call no block, so
    // code waiting for their answer would wait forever.
    void postPayoff(bool, std::shared_ptr<rizirara::WalletPayoffRequestEntity>, PayOffBlock, FailureBlock,
                    ShowStatusBlock) override {}
    void postPayoff(bool, std::shared_ptr<rizirara::OneTimePayoffRequestEntity>, PayOffBlock, FailureBlock,
                    ShowStatusBlock) override {}
    void postPayoff(bool, std::shared_ptr<rizirara::OneTimePayoffCheckingRequestEntity>, PayOffBlock, FailureBlock,
                    ShowStatusBlock) override {}
    void postPayoff(bool, std::shared_ptr<rizirara::ApplePayPayoffRequestEntity>, PayOffBlock, FailureBlock,
                    ShowStatusBlock) override {}
    void downloadBillPDF(FileBlock, FailureBlock, ShowStatusBlock) override {}
    void getPaymentPolicy(PaymentPolicyBlock, FailureBlock, ShowStatusBlock) override {}
    void getApplePayNetworksAndEligibility(bool, NetworksBlock, ShowStatusBlock) override {}

    // Kind and body are pushed together, so an index means the same post in both lists. There is
    // room for one pending answer only: a second post replaces the blocks of the first, which can
    // then no longer be answered.
    void hold(std::string kind, nlohmann::json body, PaymentBlock success, FailureBlock failure,
              ShowStatusBlock status) {
        kinds.push_back(std::move(kind));
        bodies.push_back(std::move(body));
        pendingSuccess = std::move(success);
        pendingFailure = std::move(failure);
        statusGiven = static_cast<bool>(status);
    }
    // Needs a held post. The answer is built as JSON and goes through the decoder, so the success
    // block gets an entity read the way its decoding constructor reads one. The blocks stay held
    // afterwards, until the next post or forget.
    void accept(std::string confirmation) {
        const nlohmann::json answer{{"confirmation", confirmation}, {"paymentId", "P-1"}};
        pendingSuccess(std::make_shared<rizirara::PaymentEntity>(veltro::Decoder(answer)));
    }

    // Lets go of an answer a test never gave, with what its blocks hold.
    void forget() {
        pendingSuccess = nullptr;
        pendingFailure = nullptr;
    }

    std::vector<std::string> kinds;
    // Encoded at the time of the post, so later changes to the request entity don't show here.
    std::vector<nlohmann::json> bodies;
    PaymentBlock pendingSuccess;
    FailureBlock pendingFailure;
    bool statusGiven = false;
    int futureRefreshes = 0;
};

} // namespace veltro::testing
