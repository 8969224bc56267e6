/*
 * Fills one shared document with the components of the requested tests. The public getComponent
 * starts a load for each one still absent, all in one dispatch group, and answers when the group
 * is empty.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestManager.hpp"

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestInteractorImpl.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"

namespace veltro {

ABTestManager& ABTestManager::shared() {
    static ABTestManager manager;
    return manager;
}

ABTestManager::ABTestManager()
    : abTestEntity_(std::make_shared<ABTestEntity>()), interactor_(std::make_shared<ABTestInteractorImpl>()) {}

void ABTestManager::getComponent(const std::vector<TestNames>& tests, ABTestEntityBlock success, ABTestFailureBlock) {
    platform::DispatchGroup group;
    for (auto test : tests) {
        // Only finished loads count as held: if an absent test is listed twice, it is loaded twice
        // and the later answer overwrites the earlier.
        if (!isComponentAvailable(*abTestEntity_, test)) getComponent(group, test);
    }
    // Registered after the loop, when every load has entered the group. If nothing had to be
    // loaded, success still comes through the main queue.
    group.notify(platform::DispatchQueue::main(), [document = abTestEntity_, success = std::move(success)] {
        if (success) success(document);
    });
}

void ABTestManager::getComponent(platform::DispatchGroup group, TestNames name) {
    // Entered before the request starts, and left once on either answer; a missed leave would hold
    // back success for good.
    group.enter();
    interactor_->getABTestItem(
        name,
        [document = abTestEntity_, group, name](std::shared_ptr<ABTestEntity> entity) mutable {
            if (entity) assignComponent(*document, name, *entity);
            group.leave();
        },
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); });
}

bool ABTestManager::isComponentAvailable(const ABTestEntity& document, TestNames name) {
    switch (name) {
    case TestNames::ctaTestName: return document.ctaComponent.has_value();
    case TestNames::buttonTestName: return document.buttonComponent.has_value();
    case TestNames::subscriberHeaderTestName: return document.subscriberHeaderComponent.has_value();
    }
    return false;
}

// Copies just the component asked for: an answer to ctaTestName that also carries a
// buttonComponent leaves the document's button alone. If the asked component is absent, the field
// stays empty and the next call loads it again.
void ABTestManager::assignComponent(ABTestEntity& document, TestNames name, const ABTestEntity& entity) {
    switch (name) {
    case TestNames::ctaTestName: document.ctaComponent = entity.ctaComponent; break;
    case TestNames::buttonTestName: document.buttonComponent = entity.buttonComponent; break;
    case TestNames::subscriberHeaderTestName:
        document.subscriberHeaderComponent = entity.subscriberHeaderComponent;
        break;
    }
}

} // namespace veltro
