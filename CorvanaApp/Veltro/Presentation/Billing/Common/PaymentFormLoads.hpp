#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class BillingSummaryInteractor;
class ConfigurationInteractor;
class FinancialStatus;
class FuturePayment;
class PaymentInteractor;
class PaymentMethodEntity;
class PaymentMethodInteractor;
class PaymentPolicyEntity;
} // namespace rizirara

namespace veltro {

// The loads the payment screens share: the stored methods, the future
// payments, the bill summary, the wallet's networks, the payment policy and
// the card-ownership texts. Every load takes the same road:
// 1. it enters the group of the screen's Pass once;
// 2. it asks its interactor, handing it the Pass's status block;
// 3. an answer goes to the screen's `keep` (only while the pass is the current
//    one and the presenter exists; a Pass without a load pass only drops
//    answers once the presenter is gone, as `keep` itself does);
// 4. a failure goes to `failed` with an error, error_INTERNAL when the
//    interactor gave none; a load without `failed` goes on without its answer;
// 5. it leaves the group once, whatever came (the wallet's networks, which
//    may answer again, leave it on their first answer).
// When every load of the Pass has left (whenLoaded), the loading indicator
// goes; then, for the current pass only, the error the screen kept is shown
// (failLoad, the first of the pass), or the pass succeeded and the screen is
// built.
class PaymentFormLoads {
public:
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;
    using FuturePayments = std::vector<std::shared_ptr<rizirara::FuturePayment>>;
    using Networks = std::vector<platform::PKPaymentNetwork>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    // What a screen fills in for one loading pass.
    struct Pass {
        // The screen's presenter (answerFor filters by it).
        std::weak_ptr<AppBasePresenter> presenter;
        platform::DispatchGroup group;
        // None: a screen that runs no load passes.
        std::optional<AppBasePresenter::LoadPass> pass;
        rizirara::ShowStatusBlock status;
    };

    // The card-ownership question and its disclaimer, as configured.
    struct OwnershipTexts {
        std::optional<std::string> question;
        std::optional<std::string> disclaimer;
    };

    // The status block of a load: the loading indicator over the presenter's
    // screen while there is network work (blocking the screen when asked); the
    // work runs at once when the presenter is gone.
    static rizirara::ShowStatusBlock loadingBlock(std::weak_ptr<AppBasePresenter> presenter, bool blockUI = false);
    // The error a load gives that answered without one.
    static std::shared_ptr<ErrorEntity> internalError();

    static void storedMethods(const Pass& pass, const std::shared_ptr<rizirara::PaymentMethodInteractor>& interactor,
                              std::function<void(MethodList)> keep, Failure failed);
    // The stored methods the one-time payment offers, and whether the account pays automatically.
    static void primaryMethodsAndAutopay(const Pass& pass,
                                         const std::shared_ptr<rizirara::PaymentMethodInteractor>& interactor,
                                         std::function<void(MethodList, bool hasAutopay)> keep, Failure failed);
    static void futurePayments(const Pass& pass, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                               std::function<void(FuturePayments)> keep, Failure failed);
    static void billingSummary(const Pass& pass, const std::shared_ptr<rizirara::BillingSummaryInteractor>& interactor,
                               std::function<void(std::shared_ptr<rizirara::FinancialStatus>)> keep, Failure failed);
    // A policy that does not load is dropped: the screen goes on with the one it has.
    static void paymentPolicy(const Pass& pass, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                              std::function<void(std::shared_ptr<rizirara::PaymentPolicyEntity>)> keep);
    // The networks the wallet may pay with (`isGuest` for a device user's
    // express payment), and whether a wallet payment is offered: the server
    // allows it and the device's wallet takes one of the networks.
    static void walletNetworks(const Pass& pass, const std::shared_ptr<rizirara::PaymentInteractor>& interactor,
                               bool isGuest, std::function<void(Networks, bool walletSupported)> keep);
    // The configured texts; when either is missing, `missing` gets the
    // content error after `keep` has the texts.
    // Once every load of the Pass has answered: `keptError` (none: success)
    // is shown, or `loaded` builds the screen.
    static void whenLoaded(const Pass& pass, std::function<std::shared_ptr<ErrorEntity>()> keptError,
                           std::function<void()> loaded);
    static void ownershipTexts(const Pass& pass, const std::shared_ptr<rizirara::ConfigurationInteractor>& interactor,
                               std::function<void(OwnershipTexts)> keep, Failure missing, Failure failed);
};

} // namespace veltro
