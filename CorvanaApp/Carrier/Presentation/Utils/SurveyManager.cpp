/*
 * Hands the current environment's identifiers to the platform's survey service, then relays its
 * targeting answer to a screen; registerSurvey belongs before displaySurvey.
 */
#include "CorvanaApp/Carrier/Presentation/Utils/SurveyManager.hpp"

#include "Platform/System/SurveyService.hpp"
#include "Platform/UI/ViewController.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"

namespace veltro {

SurveyManager& SurveyManager::shared() {
    // Never deleted, so the reference stays valid even during shutdown.
    static auto* manager = new SurveyManager;
    return *manager;
}

void SurveyManager::registerSurvey() {
    const auto ids = EnvironmentsInteractor().getSurveyID();
    platform::SurveyService::shared().initialize(ids.brandID, ids.dizeID, ids.interceptID);
}

void SurveyManager::displaySurvey(const std::shared_ptr<platform::ViewController>& viewController,
                                  std::function<void(bool)> result) {
    // The closure keeps the screen alive until the answer comes.
    platform::SurveyService::shared().evaluateTargetingLogic(
        [viewController, result = std::move(result)](bool passed) {
            if (passed) platform::SurveyService::shared().displaySurvey(viewController);
            if (result) result(passed);
        });
}

} // namespace veltro
