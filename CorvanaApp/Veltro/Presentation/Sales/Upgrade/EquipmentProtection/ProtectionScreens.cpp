/*
 * Builds a screen's scrolled page and bottom bar, turns service prices into text, and routes
 * button taps through a presenter's guard. The functions are static and keep no state: what
 * layOutPage makes goes to the screen and comes back to the caller in a Page. The lookup form of
 * priceText finds the service and leaves the wording to the form that takes a price.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

ProtectionScreens::Page ProtectionScreens::layOutPage(AppBaseViewController& screen) {
    Page page;
    page.scrollView = std::make_shared<platform::ScrollView>();
    page.stackView = std::make_shared<platform::StackView>();
    page.stackView->setAxis(platform::StackView::Axis::vertical);
    page.stackView->setSpacing(12);
    page.stackView->setLayoutMargins({12, 16, 12, 16});
    page.scrollView->addSubview(page.stackView);
    page.bottomStackView = std::make_shared<platform::StackView>();
    page.bottomStackView->setAxis(platform::StackView::Axis::vertical);
    screen.view()->addSubview(page.scrollView);
    screen.view()->addSubview(page.bottomStackView);
    screen.setBottomStackView(page.bottomStackView);
    screen.setContentscrollView(page.scrollView);
    return page;
}

std::string ProtectionScreens::priceText(float price) {
    std::string text = veltroui::Formatters::formatForCurrencyDisplay(static_cast<double>(price));
    // After an erase the rest of the text slides to the same position, so the search goes on from
    // there: "$15.00" becomes "$15", while "$15.99" has no match and stays.
    for (auto at = text.find(".00"); at != std::string::npos; at = text.find(".00", at)) text.erase(at, 3);
    return text;
}

std::string ProtectionScreens::priceText(const Services& services, const std::optional<std::string>& serviceSOCSKU) {
    if (!serviceSOCSKU) return {};
    for (const auto& service : services) {
        // Null entries are skipped, and with duplicate SKUs the first one decides. A missing SKU
        // and an unmatched one both give empty text, so a caller can't tell them apart.
        if (service && service->serviceSOCSKU == *serviceSOCSKU) return priceText(service->socFinalPrice);
    }
    return {};
}

void ProtectionScreens::onGuardedTap(platform::Button& button, std::weak_ptr<AppBasePresenter> presenter,
                                     const std::string& action, std::function<void()> tap) {
    // The action is stored on the button itself, so a strong pointer here would make the button
    // keep itself alive. shared_from_this needs the button to be owned by a shared_ptr already.
    std::weak_ptr<platform::Button> weakButton =
        std::static_pointer_cast<platform::Button>(button.shared_from_this());
    button.addAction(platform::ControlEvent::touchUpInside, [presenter, weakButton, action, tap] {
        auto guarded = presenter.lock();
        if (!guarded) return;
        guarded->runGuardedTap(
            action,
            [tap](std::function<void()> done) {
                if (tap) tap();
                // The guard is released as soon as tap returns, or at once when tap is empty. Work
                // that tap starts and leaves running is not covered by it.
                done();
            },
            weakButton.lock());
    });
}

} // namespace veltro
