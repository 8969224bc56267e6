#include "VeltroUICommon/Base/PlansAndServices.hpp"

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesEntity.hpp"
#include "Rizirara/Domain/Accounts/Services/ServicesInteractor.hpp"
#include "Rizirara/Domain/PlansAndServices/PlanEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansAndServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltroui {

void PlansAndServices::getCurrentPlansAndServices() {
    const LoadGeneration::Pass pass = plansLoadGeneration().begin();
    // The fields hold this load's answers only: nothing of another line stays.
    setPlanEntityList(std::nullopt);
    setServiecsEntity(nullptr);
    setErrorEntity(nullptr);
    std::weak_ptr<PlansAndServices> weak = plansAndServicesWeak();
    // Runs `store` on the owner while this load is its latest.
    const auto current = [weak, pass](const std::function<void(PlansAndServices&)>& store) {
        auto owner = weak.lock();
        if (owner && owner->plansLoadGeneration().isCurrent(pass)) store(*owner);
    };
    const auto status = [weak](std::function<void()> work) {
        if (auto owner = weak.lock()) {
            owner->indicatePlansLoading(std::move(work));
        } else if (work) {
            work();
        }
    };
    const auto failed = [current](std::shared_ptr<veltro::ErrorEntity> error) {
        current([&error](PlansAndServices& owner) {
            if (!owner.errorEntity()) {
                owner.setErrorEntity(
                    error ? error : std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL));
            }
        });
    };
    platform::DispatchGroup group;
    group.enter();
    rizirara::PlansAndServicesInteractorImpl().getAllPlans(
        [current, group](PlanList plans) mutable {
            current([&plans](PlansAndServices& owner) { owner.setPlanEntityList(std::move(plans)); });
            group.leave();
        },
        [failed, group](std::shared_ptr<veltro::ErrorEntity> error) mutable {
            failed(std::move(error));
            group.leave();
        },
        status);
    group.enter();
    rizirara::ServicesInteractor().getCurrentServices(
        [current, group](std::shared_ptr<rizirara::ServicesEntity> services) mutable {
            current([&services](PlansAndServices& owner) { owner.setServiecsEntity(std::move(services)); });
            group.leave();
        },
        [failed, group](std::shared_ptr<veltro::ErrorEntity> error) mutable {
            failed(std::move(error));
            group.leave();
        },
        status);
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto owner = weak.lock();
        if (!owner) return;
        owner->indicateNotLoading([weak, pass] {
            auto shown = weak.lock();
            if (shown && shown->plansLoadGeneration().isCurrent(pass)) shown->showPlansAndServices();
        });
    });
}

std::shared_ptr<rizirara::PlanEntity> PlansAndServices::getSubscriberPlan(const PlanList& plans) const {
    const std::string line = rizirara::SubscribersInteractorImpl().getCurrentSubscriberId();
    if (line.empty()) return nullptr;
    for (const auto& plan : plans) {
        if (!plan || !plan->subscribers) continue;
        for (const auto& subscriber : *plan->subscribers) {
            if (subscriber.subscriberId == line) return plan;
        }
    }
    return nullptr;
}

} // namespace veltroui
