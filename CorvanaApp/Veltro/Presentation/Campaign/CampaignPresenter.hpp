#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>

namespace veltro {

class CampaignViewController;

// Lays the campaign page out from its document, reports it under its key,
// and closes it: the key is stored as the campaign closed last.
class CampaignPresenter : public AppBasePresenter {
public:
    std::shared_ptr<CampaignViewController> viewController() const;

    void presentScene() override;
    // No navigation-bar icons on the campaign page.
    void addGlobalIcons() override {}
    void reportAnalytics();
    // The closing button: stores the campaign's key, then dismisses the page.
    virtual void dismissView();
    // The description's link, opened as a row's outside link is.
    virtual void openLink(const std::string& link);
};

} // namespace veltro
