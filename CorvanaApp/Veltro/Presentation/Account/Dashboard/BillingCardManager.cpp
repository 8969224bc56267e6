#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/BillingCardManager.hpp"

#include "VeltroUICommon/Views/CardView.hpp"

namespace veltro {

void BillingCardManager::getBillingCard(const std::shared_ptr<platform::ViewController>&,
                                        const std::shared_ptr<BaseLandingPresenter>&, Completion completionBlock) {
    if (completionBlock) completionBlock(std::shared_ptr<veltroui::CardView>());
}

} // namespace veltro
