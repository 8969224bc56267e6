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
// once the group is empty.
struct LineHolders {
    std::mutex mutex;
    std::shared_ptr<SubscriptionContractEntity> contract;
    std::shared_ptr<UpgradeEligibilityEntity> eligibility;
    std::shared_ptr<DevicesContentEntity> deviceContent;
    std::shared_ptr<ErrorEntity> error;
};

// The completion of one load: the value goes into its holder, then the load leaves the group.
template <typename T>
std::function<void(std::shared_ptr<T>)> keepIn(std::shared_ptr<LineHolders> holders,
                                               std::shared_ptr<T> LineHolders::*holder, DispatchGroup group) {
    return [holders, holder, group](std::shared_ptr<T> value) mutable {
        {
            std::lock_guard lock(holders->mutex);
            (*holders).*holder = std::move(value);
        }
        group.leave();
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
    const auto failed = keepIn(holders, &LineHolders::error, group);

    // Each load enters the group before it starts and leaves it after its completion.
    group.enter();
    loaders->subscriptionContractInteractor->getSubscriptionContract(
        subscriber->id, keepIn(holders, &LineHolders::contract, group), failed, showStatusBlock);

    group.enter();
    loaders->upgradeEligibilityInteractor->getUpgradeEligibility(
        subscriber->id, keepIn(holders, &LineHolders::eligibility, group), failed, showStatusBlock);

    // A failed device-content load only leaves the group: the card goes without content.
    group.enter();
    SalesContentInteractorImpl().getDevicesContent(
        {DevicesContentEntity::Filters::ensembleID, DevicesContentEntity::Filters::imagePath}, {subscriber->itemID},
        keepIn(holders, &LineHolders::deviceContent, group),
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); }, showStatusBlock);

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

} // namespace rizirara
