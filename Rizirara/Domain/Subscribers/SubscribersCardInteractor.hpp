#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityInteractor.hpp"
#include "Rizirara/Domain/Common/DomainResult.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractor.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractorProtocol.hpp"

namespace rizirara {


// The dashboard's cards: for every line that is not suspended three loads at
// once (contracts, upgrade eligibility, device content), joined into one card;
// a suspended line gets a card with the line alone and no load. The status
// block is handed to every load the caches cannot answer, so one assembly may
// call it several times.
class SubscribersCardInteractor {
public:
    using Cards = std::vector<std::shared_ptr<SubscribersCardViewModel>>;
    using CardResult = DomainResult<std::shared_ptr<SubscribersCardViewModel>>;
    using CardsResult = DomainResult<Cards>;
    using CardCompletion = std::function<void(CardResult)>;
    using CardsCompletion = std::function<void(CardsResult)>;

    SubscribersCardInteractor();
    SubscribersCardInteractor(std::shared_ptr<SubscribersInteractor> subscriberInteractor,
                              std::shared_ptr<UpgradeEligibilityInteractor> upgradeEligibilityInteractor,
                              std::shared_ptr<SubscriptionContractInteractorProtocol> subscriptionContractInteractor);
    virtual ~SubscribersCardInteractor() = default;

    // The current line's card: on a global user-initiated queue after the
    // loads; at once for a suspended line or when the line cannot be loaded.
    virtual void getCurrentSubscriberInfo(CardCompletion completion, ShowStatusBlock showStatusBlock);
    // Every line's card, on the main queue: the bare cards of suspended lines
    // first, then the others as they come. One failing line fails the whole
    // answer (the error of the last failing line to reach the main queue). A
    // device-content failure leaves the card without content.
    virtual void getAllSubscribersInfo(CardsCompletion completion, ShowStatusBlock showStatusBlock);

private:
    // The three interactors, shared with every assembly under way: a screen
    // may drop this interactor before the loads answer, so the assembly
    // (static, holding no `this`) keeps them alive itself.
    struct Loaders {
        std::shared_ptr<SubscribersInteractor> subscriberInteractor;
        std::shared_ptr<UpgradeEligibilityInteractor> upgradeEligibilityInteractor;
        std::shared_ptr<SubscriptionContractInteractorProtocol> subscriptionContractInteractor;
    };

    static void getSubscriberInfo(const std::shared_ptr<Loaders>& loaders, std::shared_ptr<SubscriberEntity> subscriber,
                                  CardCompletion completion, const ShowStatusBlock& showStatusBlock);

    template <typename T>
    using LoadCompletion = std::function<void(DomainResult<std::shared_ptr<T>>)>;

    // The three loads of one line. Each enters `group`, starts its load,
    // calls `completion` with the outcome and then leaves the group; the
    // device content's completion is called on success only, a failure
    // only leaving the group.
    static void getSubscriberContractDetails(const std::shared_ptr<Loaders>& loaders, platform::DispatchGroup group,
                                             const std::string& subscriptionId,
                                             LoadCompletion<SubscriptionContractEntity> completion,
                                             const ShowStatusBlock& showStatusBlock);
    static void getUpgradeEligibilityDetails(const std::shared_ptr<Loaders>& loaders, platform::DispatchGroup group,
                                             const std::string& subscriptionId,
                                             LoadCompletion<UpgradeEligibilityEntity> completion,
                                             const ShowStatusBlock& showStatusBlock);
    static void getDeviceDetailsContent(platform::DispatchGroup group, const std::string& ensembleId,
                                        LoadCompletion<DevicesContentEntity> completion,
                                        const ShowStatusBlock& showStatusBlock);

    std::shared_ptr<Loaders> loaders_;
};

} // namespace rizirara
