#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"

#include "VeltroUICommon/Views/CardView.hpp"

namespace veltro {

void SubscriberCardsManager::getSubscriberCards(bool, const std::shared_ptr<platform::ViewController>&,
                                                const std::shared_ptr<BaseLandingPresenter>&,
                                                Completion completionBlock) {
    if (completionBlock) completionBlock(std::vector<std::shared_ptr<veltroui::CardView>>{});
}

std::string SubscriberCardsManager::getContractType(rizirara::ContractType) { return "No Contract"; }
std::string SubscriberCardsManager::getTimeRemainingInMonths() const { return "0"; }
std::string SubscriberCardsManager::getDurationInMonths() const { return "0"; }
std::string SubscriberCardsManager::getContractTermInMonths() const { return "0"; }
std::optional<std::string> SubscriberCardsManager::getAgreementContractType() const { return std::nullopt; }

} // namespace veltro
