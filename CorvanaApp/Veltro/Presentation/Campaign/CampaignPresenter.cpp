/*
 * Drives the campaign page from the document its screen holds: presentScene lays it out and
 * reports it, and the handlers the builder leaves on the page come back to dismissView and
 * openLink.
 */
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

std::shared_ptr<CampaignViewController> CampaignPresenter::viewController() const {
    return std::dynamic_pointer_cast<CampaignViewController>(viewControllerObject());
}

void CampaignPresenter::presentScene() {
    auto page = viewController();
    // The screen must have its document before this runs; without one the page is neither laid out
    // nor reported.
    if (!page || !page->aemContent()) return;
    // The builder lives for this statement only. What it leaves on the page holds the presenter
    // weakly and doesn't refer to the builder.
    CampaignViewBuilder(std::static_pointer_cast<CampaignPresenter>(appBaseWeak().lock()), page->aemContent()).build();
    reportAnalytics();
}

void CampaignPresenter::reportAnalytics() {
    auto page = viewController();
    // This method can be called on its own, so it checks again for the document.
    const auto content = page ? page->aemContent() : nullptr;
    trackPage(std::string(AnalyticsConstants::ContextVariables::MARKETING), content ? content->components.key : "");
}

void CampaignPresenter::dismissView() {
    auto page = viewController();
    if (!page || !page->aemContent()) return;
    // One setting holds the key, so closing a second campaign replaces the key of the first.
    platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                  page->aemContent()->components.key);
    page->dismiss(true);
}

void CampaignPresenter::openLink(const std::string& link) {
    // This row goes into no list; it only carries the link to the handler in the form the handler
    // takes.
    auto item = veltroui::ListRowItem::make({.id = "campaign.link", .action = rizirara::Action::APP, .actionURI = link});
    BaseActionHandler::execute(item, viewController());
}

} // namespace veltro
