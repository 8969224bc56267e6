/*
 * Runs the loads the payment screens share, so that a screen can wait once for all of them. Each
 * load enters the Pass's dispatch group, wraps the screen's callbacks so that the group is also
 * left when a callback is empty, and asks its interactor; whenLoaded waits on that group and ends
 * the pass. Nothing is stored here: results and errors live in the screen, written by `keep` and
 * `failed` and read back through `keptError`. Start the loads first and call whenLoaded last,
 * since a dispatch group that nobody has entered notifies at once.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractor.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractor.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Style/ApplePayManager.hpp"

#include <type_traits>

namespace veltro {

namespace {

// An answer of the Pass's load: filtered by its load pass when it has one;
// `always` runs in every case.
template <typename... Args>
std::function<void(Args...)> paymentFormAnswer(const PaymentFormLoads::Pass& load,
                                               std::type_identity_t<std::function<void(Args...)>> answer,
                                               std::function<void()> always) {
    // With a load pass and a living presenter, answerFor decides whether `answer` still counts. If
    // either is missing, the plain closure below runs `answer` unfiltered, so a callback that
    // touches the screen must hold it weakly and check it itself.
    if (load.pass) {
        if (auto presenter = load.presenter.lock()) {
            return presenter->answerFor<Args...>(*load.pass, std::move(answer), std::move(always));
        }
    }
    // `always` comes after `answer` because it leaves the group: leaving first could let
    // whenLoaded's notification run before the result is kept.
    return [answer = std::move(answer), always = std::move(always)](Args... args) {
        if (answer) answer(args...);
        if (always) always();
    };
}

// The group is entered now and left by the returned closure.
std::function<void()> paymentFormEnter(const PaymentFormLoads::Pass& load) {
    // Entering a copy counts on the Pass's own group. The returned closure has no guard: each call
    // leaves once more, so a load whose callback may come twice has to guard it, as walletNetworks
    // does.
    auto group = load.group;
    group.enter();
    return [group]() mutable { group.leave(); };
}

// A failure answer: `failed` gets the error, error_INTERNAL when there is none.
std::function<void(std::shared_ptr<ErrorEntity>)> paymentFormFailure(const PaymentFormLoads::Pass& load,
                                                                     PaymentFormLoads::Failure failed,
                                                                     std::function<void()> leave) {
    // Stays empty when the screen gave no `failed`; paymentFormAnswer then skips it and only
    // leaves the group. Wrapping an empty function instead would throw std::bad_function_call on
    // the first failure.
    PaymentFormLoads::Failure normalised;
    if (failed) {
        normalised = [failed = std::move(failed)](std::shared_ptr<ErrorEntity> error) {
            failed(error ? std::move(error) : PaymentFormLoads::internalError());
        };
    }
    return paymentFormAnswer<std::shared_ptr<ErrorEntity>>(load, std::move(normalised), std::move(leave));
}

} // namespace

rizirara::ShowStatusBlock PaymentFormLoads::loadingBlock(std::weak_ptr<AppBasePresenter> presenter, bool blockUI) {
    return [presenter = std::move(presenter), blockUI](std::function<void()> work) {
        // The presenter is looked up when the work starts, not when the block is made, so the
        // block may outlive its screen. The work runs even then: if it were dropped, a load
        // waiting on it would never leave its group.
        if (auto shown = presenter.lock()) {
            shown->indicateLoading({}, blockUI, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

std::shared_ptr<ErrorEntity> PaymentFormLoads::internalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

void PaymentFormLoads::storedMethods(const Pass& load,
                                     const std::shared_ptr<rizirara::PaymentMethodInteractor>& interactor,
                                     std::function<void(MethodList)> keep, Failure failed) {
    // Enter before asking: an interactor that answers at once would otherwise leave a group not
    // yet entered. `leave` is copied into both callbacks, and the count comes out even only if the
    // interactor calls one of them, once. The other loads with two callbacks rest on the same
    // rule.
    auto leave = paymentFormEnter(load);
    interactor->getPaymentMethods(paymentFormAnswer<MethodList>(load, std::move(keep), leave),
                                  paymentFormFailure(load, std::move(failed), leave), load.status);
}

void PaymentFormLoads::primaryMethodsAndAutopay(const Pass& load,
                                                const std::shared_ptr<rizirara::PaymentMethodInteractor>& interactor,
                                                std::function<void(MethodList, bool)> keep, Failure failed) {
    auto leave = paymentFormEnter(load);
    // The methods and the autopay flag come in one answer, so the screen keeps both or neither.
    interactor->getPrimaryPaymentMethodsAndAutopay(paymentFormAnswer<MethodList, bool>(load, std::move(keep), leave),
                                                   paymentFormFailure(load, std::move(failed), leave), load.status);
}

void PaymentFormLoads::futurePayments(const Pass& load, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                                      std::function<void(FuturePayments)> keep, Failure failed) {
    auto leave = paymentFormEnter(load);
    // An empty list is still an answer and reaches `keep`; only the failure callback leads to
    // `failed`.
    interactor->getFuturePayments(paymentFormAnswer<FuturePayments>(load, std::move(keep), leave),
                                  paymentFormFailure(load, std::move(failed), leave), load.status);
}

void PaymentFormLoads::billingSummary(const Pass& load,
                                      const std::shared_ptr<rizirara::BillingSummaryInteractor>& interactor,
                                      std::function<void(std::shared_ptr<rizirara::FinancialStatus>)> keep,
                                      Failure failed) {
    auto leave = paymentFormEnter(load);
    interactor->getBillingSummary(
        paymentFormAnswer<std::shared_ptr<rizirara::FinancialStatus>>(load, std::move(keep), leave),
        paymentFormFailure(load, std::move(failed), leave), load.status);
}

void PaymentFormLoads::paymentPolicy(const Pass& load, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                                     std::function<void(std::shared_ptr<rizirara::PaymentPolicyEntity>)> keep) {
    auto leave = paymentFormEnter(load);
    // The empty Failure means that a failed policy load just leaves the group, so it gives
    // whenLoaded no error to stop on.
    interactor->getPaymentPolicy(
        paymentFormAnswer<std::shared_ptr<rizirara::PaymentPolicyEntity>>(load, std::move(keep), leave),
        paymentFormFailure(load, {}, leave), load.status);
}

void PaymentFormLoads::walletNetworks(const Pass& load, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                                      bool isGuest, std::function<void(Networks, bool)> keep) {
    auto leave = paymentFormEnter(load);
    // Shared, not captured by value: std::function copies its closure, and each copy would then
    // have its own flag. With two answers, the first runs `keep` and leaves the group; the second
    // runs `keep` again, possibly after whenLoaded was notified, but does not leave.
    auto left = std::make_shared<bool>(false);
    std::function<void(Networks, bool)> answer;
    if (keep) {
        answer = [keep = std::move(keep)](Networks networks, bool isEligible) {
            // Worked out before `networks` is moved away. The device is asked only if the server
            // said yes: eligible with no usable network gives false, and `keep` still gets the
            // networks.
            const bool supported = isEligible && veltroui::ApplePayManager::canMakePayments(networks);
            keep(std::move(networks), supported);
        };
    }
    interactor->getApplePayNetworksAndEligibility(isGuest,
                                                  paymentFormAnswer<Networks, bool>(load, std::move(answer),
                                                                                    [leave, left]() mutable {
                                                                                        if (*left) return;
                                                                                        *left = true;
                                                                                        leave();
                                                                                    }),
                                                  load.status);
}

void PaymentFormLoads::whenLoaded(const Pass& load, std::function<std::shared_ptr<ErrorEntity>()> keptError,
                                  std::function<void()> loaded) {
    auto group = load.group;
    // On the main queue, because what follows works on the screen. Presenter and pass are captured
    // by themselves, so the caller's Pass need not live until then.
    group.notify(platform::DispatchQueue::main(), [presenter = load.presenter, pass = load.pass, keptError, loaded] {
        auto shown = presenter.lock();
        if (!shown) return;
        shown->indicateNotLoading([presenter, pass, keptError, loaded] {
            // Locked again, since the screen may have closed or a newer pass begun while the
            // indicator was going away.
            auto screen = presenter.lock();
            // An answer of an older pass never builds the screen over a newer one.
            if (!screen || (pass && !screen->isCurrentLoadPass(*pass))) return;
            // Asked only now, when every load has left and its `failed` has had its turn. Example:
            // the stored methods came but the bill summary failed, and the screen kept that error;
            // failLoad gets it and `loaded` does not run. An error stops `loaded` with or without
            // a load pass, but failLoad is reached only with one.
            if (auto error = keptError ? keptError() : nullptr) {
                if (pass) screen->failLoad(*pass, error, true);
                return;
            }
            if (pass) screen->loadSucceeded(*pass);
            if (loaded) loaded();
        });
    });
}

void PaymentFormLoads::ownershipTexts(const Pass& load,
                                      const std::shared_ptr<rizirara::ConfigurationInteractor>& interactor,
                                      std::function<void(OwnershipTexts)> keep, Failure missing, Failure failed) {
    auto leave = paymentFormEnter(load);
    // Holds the interactor, because the texts are read from it only once getData has answered.
    std::function<void()> answer = [configuration = interactor, keep = std::move(keep), missing = std::move(missing)] {
        OwnershipTexts texts{configuration->getString(std::string(rizirara::ConstantKeys::POOFQuestion)),
                             configuration->getString(std::string(rizirara::ConstantKeys::POOFDisclaimer))};
        // Taken before `texts` is moved into `keep`. Example: a question without a disclaimer
        // gives false, so `keep` gets the question alone and `missing` is called after it. Both
        // run within the one answer, so the group is left after the two.
        const bool complete = texts.question && texts.disclaimer;
        if (keep) keep(std::move(texts));
        if (!complete && missing) {
            missing(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt,
                                                  "AEM Content recieved nil", 999));
        }
    };
    interactor->getData(paymentFormAnswer<>(load, std::move(answer), leave),
                        paymentFormFailure(load, std::move(failed), leave), load.status);
}

} // namespace veltro
