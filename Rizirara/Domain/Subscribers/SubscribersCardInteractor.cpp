#include "Rizirara/Domain/Subscribers/SubscribersCardInteractor.hpp"

#include <mutex>
#include <utility>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"

namespace rizirara {

namespace {

using platform::DispatchGroup;
using platform::DispatchQueue;

bool isSuspended(const std::shared_ptr<SubscriberEntity>& subscriber) {
    return subscriber && subscriber->status == SubscriberEntity::SubscriberStatus::suspended;
}

std::shared_ptr<SubscribersCardViewModel> bareCard(std::shared_ptr<SubscriberEntity> subscriber) {
    return std::make_shared<SubscribersCardViewModel>(nullptr, std::move(subscriber), nullptr, nullptr);
}

// What the three loads of one line gave; written by their completions, read
// once the group is empty. The three completions need not come on one thread
// (a cached answer runs at once on the caller's, a network answer on the
// delivery queue), so their writes take the lock.
struct LineHolders {
    std::mutex mutex;
    std::shared_ptr<SubscriptionContractEntity> contract;
    std::shared_ptr<UpgradeEligibilityEntity> eligibility;
    std::shared_ptr<DevicesContentEntity> deviceContent;
    std::shared_ptr<ErrorEntity> error;
};

// The completion of one load: a success goes into its holder, a failure into
// the error holder. The load leaves the group after it.
template <typename T>
std::function<void(DomainResult<std::shared_ptr<T>>)> keepIn(std::shared_ptr<LineHolders> holders,
                                                             std::shared_ptr<T> LineHolders::*holder) {
    return [holders, holder](DomainResult<std::shared_ptr<T>> result) {
        std::lock_guard lock(holders->mutex);
        if (result.isSuccess()) {
            (*holders).*holder = *result.value();
        } else {
            holders->error = result.error();
        }
    };
}

// The cards made so far and the last error; touched on the main queue only.
struct AllHolders {
    SubscribersCardInteractor::Cards cards;
    std::shared_ptr<ErrorEntity> error;
};

} // namespace

SubscribersCardInteractor::SubscribersCardInteractor()
    : SubscribersCardInteractor(std::make_shared<SubscribersInteractorImpl>(),
                                std::make_shared<UpgradeEligibilityInteractor>(),
                                std::make_shared<SubscriptionContractInteractor>()) {}

SubscribersCardInteractor::SubscribersCardInteractor(
    std::shared_ptr<SubscribersInteractor> subscriberInteractor,
    std::shared_ptr<UpgradeEligibilityInteractor> upgradeEligibilityInteractor,
    std::shared_ptr<SubscriptionContractInteractorProtocol> subscriptionContractInteractor)
    : loaders_(std::make_shared<Loaders>(Loaders{std::move(subscriberInteractor),
                                                 std::move(upgradeEligibilityInteractor),
                                                 std::move(subscriptionContractInteractor)})) {}

void SubscribersCardInteractor::getCurrentSubscriberInfo(CardCompletion completion, ShowStatusBlock showStatusBlock) {
    auto loaders = loaders_;
    loaders->subscriberInteractor->getCurrentSubscriber(
        [loaders, completion, showStatusBlock](std::shared_ptr<SubscriberEntity> subscriber) {
            if (isSuspended(subscriber)) {
                if (completion) completion(CardResult::success(bareCard(std::move(subscriber))));
                return;
            }
            getSubscriberInfo(loaders, std::move(subscriber), completion, showStatusBlock);
        },
        [completion](std::shared_ptr<ErrorEntity> error) {
            if (completion) completion(CardResult::failure(std::move(error)));
        },
        showStatusBlock);
}

void SubscribersCardInteractor::getAllSubscribersInfo(CardsCompletion completion, ShowStatusBlock showStatusBlock) {
    auto loaders = loaders_;
    loaders->subscriberInteractor->getSubscribers(
        [loaders, completion, showStatusBlock](SubscriberEntityList subscribers) {
            DispatchGroup group;
            auto holders = std::make_shared<AllHolders>();
            for (const auto& subscriber : subscribers) {
                if (isSuspended(subscriber)) {
                    holders->cards.push_back(bareCard(subscriber));
                    continue;
                }
                group.enter();
                getSubscriberInfo(loaders, subscriber,
                                  [group, holders](CardResult result) mutable {
                                      DispatchQueue::main()->async([group, holders, result]() mutable {
                                          if (!result.isSuccess()) {
                                              holders->error = result.error();
                                          } else if (*result.value()) {
                                              holders->cards.push_back(*result.value());
                                          }
                                          group.leave();
                                      });
                                  },
                                  showStatusBlock);
            }
            const std::size_t lineCount = subscribers.size();
            group.notify(DispatchQueue::main(), [holders, completion, lineCount] {
                if (!completion) return;
                if (holders->error) {
                    completion(CardsResult::failure(holders->error));
                } else if (holders->cards.size() == lineCount) {
                    completion(CardsResult::success(holders->cards));
                } else {
                    completion(CardsResult::failure(RepositoryErrors::internal()));
                }
            });
        },
        [completion](std::shared_ptr<ErrorEntity> error) {
            if (completion) completion(CardsResult::failure(std::move(error)));
        },
        showStatusBlock);
}

void SubscribersCardInteractor::getSubscriberInfo(const std::shared_ptr<Loaders>& loaders,
                                                  std::shared_ptr<SubscriberEntity> subscriber,
                                                  CardCompletion completion, const ShowStatusBlock& showStatusBlock) {
    if (!subscriber) {
        if (completion) completion(CardResult::failure(RepositoryErrors::internal()));
        return;
    }
    DispatchGroup group;
    auto holders = std::make_shared<LineHolders>();
    getSubscriberContractDetails(loaders, group, subscriber->id, keepIn(holders, &LineHolders::contract),
                                 showStatusBlock);
    getUpgradeEligibilityDetails(loaders, group, subscriber->id, keepIn(holders, &LineHolders::eligibility),
                                 showStatusBlock);
    getDeviceDetailsContent(group, subscriber->itemID, keepIn(holders, &LineHolders::deviceContent),
                            showStatusBlock);

    group.notify(DispatchQueue::global(platform::QualityOfService::userInitiated),
                 [holders, subscriber, completion] {
                     std::unique_lock lock(holders->mutex);
                     if (holders->error) {
                         auto error = holders->error;
                         lock.unlock();
                         if (completion) completion(CardResult::failure(std::move(error)));
                     } else if (holders->contract && holders->eligibility) {
                         auto card = std::make_shared<SubscribersCardViewModel>(
                             holders->contract, subscriber, holders->eligibility, holders->deviceContent);
                         lock.unlock();
                         if (completion) completion(CardResult::success(std::move(card)));
                     } else {
                         lock.unlock();
                         if (completion) completion(CardResult::failure(RepositoryErrors::internal()));
                     }
                 });
}

void SubscribersCardInteractor::getSubscriberContractDetails(
    const std::shared_ptr<Loaders>& loaders, DispatchGroup group, const std::string& subscriptionId,
    std::function<void(DomainResult<std::shared_ptr<SubscriptionContractEntity>>)> completion,
    const ShowStatusBlock& showStatusBlock) {
    using Result = DomainResult<std::shared_ptr<SubscriptionContractEntity>>;
    group.enter();
    loaders->subscriptionContractInteractor->getSubscriptionContract(
        subscriptionId,
        [group, completion](std::shared_ptr<SubscriptionContractEntity> contract) mutable {
            if (completion) completion(Result::success(std::move(contract)));
            group.leave();
        },
        [group, completion](std::shared_ptr<ErrorEntity> error) mutable {
            if (completion) completion(Result::failure(std::move(error)));
            group.leave();
        },
        showStatusBlock);
}

void SubscribersCardInteractor::getUpgradeEligibilityDetails(
    const std::shared_ptr<Loaders>& loaders, DispatchGroup group, const std::string& subscriptionId,
    std::function<void(DomainResult<std::shared_ptr<UpgradeEligibilityEntity>>)> completion,
    const ShowStatusBlock& showStatusBlock) {
    using Result = DomainResult<std::shared_ptr<UpgradeEligibilityEntity>>;
    group.enter();
    loaders->upgradeEligibilityInteractor->getUpgradeEligibility(
        subscriptionId,
        [group, completion](std::shared_ptr<UpgradeEligibilityEntity> eligibility) mutable {
            if (completion) completion(Result::success(std::move(eligibility)));
            group.leave();
        },
        [group, completion](std::shared_ptr<ErrorEntity> error) mutable {
            if (completion) completion(Result::failure(std::move(error)));
            group.leave();
        },
        showStatusBlock);
}

void SubscribersCardInteractor::getDeviceDetailsContent(
    DispatchGroup group, const std::string& ensembleId,
    std::function<void(DomainResult<std::shared_ptr<DevicesContentEntity>>)> completion,
    const ShowStatusBlock& showStatusBlock) {
    using Result = DomainResult<std::shared_ptr<DevicesContentEntity>>;
    group.enter();
    // A failed load only leaves the group: the card goes without content.
    SalesContentInteractorImpl().getDevicesContent(
        {DevicesContentEntity::Filters::ensembleID, DevicesContentEntity::Filters::imagePath}, {ensembleId},
        [group, completion](std::shared_ptr<DevicesContentEntity> content) mutable {
            if (completion) completion(Result::success(std::move(content)));
            group.leave();
        },
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); }, showStatusBlock);
}

} // namespace rizirara
