#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

namespace {

using SalesNames = AnalyticsConstants::SalesConstants;

std::string pageName(std::string_view format) {
    return StringFormatting::format(std::string(format), {SalesPresenter::getShopFlow().value_or("")});
}

} // namespace

std::shared_ptr<DeclineProtectionViewController> DeclineProtectionPresenter::viewController() const {
    return std::dynamic_pointer_cast<DeclineProtectionViewController>(viewControllerObject());
}

bool DeclineProtectionPresenter::isKindOf(std::string_view className) const {
    return className == "DeclineProtectionPresenter" || SalesBasePresenter::isKindOf(className);
}

void DeclineProtectionPresenter::presentScene() {
    buildDeclineProtection();
    reportAnalytics();
}

void DeclineProtectionPresenter::buildDeclineProtection() {
    auto screen = viewController();
    if (!screen || !screen->lookupServicesEntity() || !screen->equipmentProtectionEntity()) return;
    DeclineProtectionViewBuilder(std::static_pointer_cast<DeclineProtectionPresenter>(appBaseWeak().lock()),
                                 *screen->lookupServicesEntity(), screen->equipmentProtectionEntity(),
                                 screen->selectedId())
        .build();
}

// No one step is shared by both buttons: each tap takes one step of its
// own (keeping protection never falls back to the decline step), so a shared
// choice between the two steps would have nothing left to decide.
void DeclineProtectionPresenter::continueWithProtection() {
    auto screen = viewController();
    if (!screen) return;
    const auto& selectedId = screen->selectedId();
    const auto& services = screen->lookupServicesEntity();
    if (!selectedId || !services || !rizirara::SalesServicesInteractorImpl().getServiceFor(*services, *selectedId)) {
        // The pick the page was opened with is not on offer: nothing is
        // written and the flow does not move on as if it had been kept (the
        // accept step with no protection in the session would have the
        // customer who tapped keep order the device unprotected).
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, false);
        return;
    }
    rizirara::ShoppingEntity::shared()->protectionServices.clear();
    setService(*services, *selectedId);
    next(SalesFlowNavigation::acceptEquipmentProtection);
    reportContinueWithProtection();
}

// The page's pick is kept: a person who comes back to this page and then
// keeps the protection after all gets the one picked on the offer, where an
// emptied pick would take the decline step behind the accept button.
void DeclineProtectionPresenter::contiueWithOutProtection() {
    if (!viewController()) return;
    rizirara::ShoppingEntity::shared()->protectionServices.clear();
    next(SalesFlowNavigation::declineEquipmentProtection);
    reportContinueWithoutProtection();
}

void DeclineProtectionPresenter::dismissView() {
    std::weak_ptr<DeclineProtectionPresenter> weak =
        std::static_pointer_cast<DeclineProtectionPresenter>(appBaseWeak().lock());
    runGuardedTap("DeclineProtection.Close", [weak](std::function<void()> done) {
        if (auto presenter = weak.lock()) {
            if (auto screen = presenter->viewController()) screen->popVC(true);
        }
        done();
    });
}

bool DeclineProtectionPresenter::setService(const Services& lookUpService, const std::string& serviceSOCSKU) {
    const rizirara::SalesServicesInteractorImpl services;
    auto service = services.getServiceFor(lookUpService, serviceSOCSKU);
    if (!service) return false;
    rizirara::ShoppingEntity::shared()->chooseProtection(service->serviceSOCSKU,
                                                         services.getTopSellingSOCSKU(lookUpService));
    return true;
}

void DeclineProtectionPresenter::reportAnalytics() {
    upperFunnelPageDisplayedAnalytics(std::nullopt, pageName(SalesNames::PAGE_NAME_PROTECTION_OPTION_REMINDER));
}

void DeclineProtectionPresenter::reportContinueWithProtection() {
    reportProtectionAction(SalesNames::PAGE_NAME_CLIKED_CONTINUE_WITH_PROTECTION,
                           SalesNames::ACTION_NAME_CLIKED_CONTINUE_WITH_PROTECTION);
}

void DeclineProtectionPresenter::reportContinueWithoutProtection() {
    reportProtectionAction(SalesNames::PAGE_NAME_CLIKED_CONTINUE_WITHOUT_PROTECTION,
                           SalesNames::ACTION_NAME_CLIKED_CONTINUE_WITHOUT_PROTECTION);
}

void DeclineProtectionPresenter::reportProtectionAction(std::string_view pageFormat, std::string_view actionName) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const AnalyticsDictionary data{
        {std::string(Keys::KEY_APP_SITE_SUBSUBSECTION),
         std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSUBSECTION_SALES_DEVICE)},
        {std::string(Keys::KEY_APP_PRODVIEW), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
        {std::string(Keys::KEY_APP_WIDGETINTERACTION), std::string(actionName)},
    };
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SALES_UPGRADE_E_STORE),
                std::string(actionName), pageName(pageFormat), data);
}

} // namespace veltro
