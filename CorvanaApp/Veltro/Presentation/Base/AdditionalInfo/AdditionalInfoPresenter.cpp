/*
 * Fills the lease details screen from two requests that share one dispatch group, and handles the
 * taps on its store and chat rows. Each request enters the group before it starts and leaves it in
 * whichever callback answers, after storing its result or error in a member. When the count is
 * back at zero, a block on the main queue reads those members and either reports the error or has
 * a fresh builder turn the contracts into rows. The builder fetches the chat eligibility itself,
 * through the presenter it is given.
 */
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/AdditionalInfo/AdditionalInfoViewModelBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractInteractor.hpp"

namespace veltro {

std::shared_ptr<AdditionalInfoViewController> AdditionalInfoPresenter::viewController() const {
    return std::dynamic_pointer_cast<AdditionalInfoViewController>(viewControllerObject());
}

// Without this, an error kept from an earlier presentation would send the next one down the error
// path even if both of its requests succeed.
void AdditionalInfoPresenter::reset() {
    errorEntity_.reset();
    eligibilityEntity_.reset();
    contractEntity_.reset();
}

void AdditionalInfoPresenter::presentScene() {
    reset();
    platform::DispatchGroup group;
    std::weak_ptr<AdditionalInfoPresenter> weak = std::static_pointer_cast<AdditionalInfoPresenter>(appBaseWeak().lock());
    // Shows the indicator and runs the load; a cached answer never calls it.
    rizirara::ShowStatusBlock status = [weak](std::function<void()> work) {
        if (auto self = weak.lock()) {
            self->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            // The work must run even when the presenter has gone: it is the load itself, and a
            // load that never starts never answers, so its group.leave() would be missing and the
            // count would stay above zero.
            work();
        }
    };
    getContractInfo(group, status);
    getChatEligibility(group, status);
    auto self = std::static_pointer_cast<AdditionalInfoPresenter>(appBaseWeak().lock());
    // Registered after both loads have entered the group; on an empty group the block would be due
    // at once, before any answer. It holds the presenter strongly, so the presenter lives until
    // the block has run, while the request callbacks hold it only weakly.
    group.notify(platform::DispatchQueue::main(), [self] {
        self->indicateNotLoading([self] {
            // One failed request is enough to show no rows: if the contracts arrive but the
            // eligibility request fails, the contracts are stored and not displayed.
            if (self->errorEntity_) {
                self->handleError(self->errorEntity_, self->viewController(), true);
                return;
            }
            auto sections = AdditionalInfoViewModelBuilder(self).build(self->contractEntity_);
            if (auto screen = self->viewController()) screen->displayActionList(sections);
        });
    });
}

void AdditionalInfoPresenter::getContractInfo(platform::DispatchGroup group, rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request is made, so that an answer given during the call itself still
    // finds its enter already counted.
    group.enter();
    std::weak_ptr<AdditionalInfoPresenter> weak = std::static_pointer_cast<AdditionalInfoPresenter>(appBaseWeak().lock());
    rizirara::SubscriptionContractInteractor().getSubscriptionContract(
        [weak, group](std::shared_ptr<rizirara::SubscriptionContractEntity> contracts) mutable {
            if (auto self = weak.lock()) self->contractEntity_ = std::move(contracts);
            // Outside the check on the presenter, so that each enter gets its leave whether or not
            // there is still somewhere to store the answer.
            group.leave();
        },
        [weak, group](std::shared_ptr<ErrorEntity> error) mutable {
            if (auto self = weak.lock()) self->errorEntity_ = std::move(error);
            group.leave();
        },
        std::move(showStatusBlock));
}

void AdditionalInfoPresenter::getChatEligibility(platform::DispatchGroup group,
                                                 rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<AdditionalInfoPresenter> weak = std::static_pointer_cast<AdditionalInfoPresenter>(appBaseWeak().lock());
    rizirara::ChatInteractorImpl().isEligible(
        [weak, group](std::shared_ptr<rizirara::EligibleEntity> eligibility) mutable {
            // A null answer without an error is stored as it is; the builder's addChatOption()
            // then still offers the chat.
            if (auto self = weak.lock()) self->eligibilityEntity_ = std::move(eligibility);
            group.leave();
        },
        [weak, group](std::shared_ptr<ErrorEntity> error) mutable {
            // Both requests write the same member, so when both fail the error that arrives later
            // replaces the earlier one and is the one shown.
            if (auto self = weak.lock()) self->errorEntity_ = std::move(error);
            group.leave();
        },
        std::move(showStatusBlock));
}

void AdditionalInfoPresenter::chatWithAgent() {
    // Reported before the screen is looked up, so the tap counts even if there is no screen left
    // to open the chat.
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                std::string(AnalyticsConstants::ZuvaConstants::LEASE_INFO_CLICKED_CHAT),
                std::string(AnalyticsConstants::ZuvaConstants::PAGE_NAME_LEASE_INFO_PAGE));
    if (auto screen = viewController()) screen->openChatSurvey(std::string(VeltroConstants::FMV_CHAT_REASON_CODE));
}

void AdditionalInfoPresenter::findStore() {
    std::weak_ptr<AdditionalInfoPresenter> weak = std::static_pointer_cast<AdditionalInfoPresenter>(appBaseWeak().lock());
    runGuardedTap("AdditionalInfo.FindStore", [weak](std::function<void()> done) {
        auto presenter = weak.lock();
        auto screen = presenter ? presenter->viewController() : nullptr;
        auto navigation = screen ? screen->navigationController() : nullptr;
        auto locator = std::dynamic_pointer_cast<FindStoreViewController>(
            Utils::getStoryboardInitialViewController(FindStoreViewController::kStoryboard));
        if (navigation && locator) {
            // Opened filtered to the stores that take payments.
            locator->setFilters({FindStoreViewController::StoreFilter::payment});
            navigation->pushViewController(locator, true);
        }
        // Reached on each path, also when the presenter, screen, navigation controller or locator
        // is missing, so that the guarded tap is ended even though nothing was pushed.
        done();
    });
}

} // namespace veltro
