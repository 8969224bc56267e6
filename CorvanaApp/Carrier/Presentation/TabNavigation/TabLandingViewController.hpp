#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class CardView;
class CTACell;
}

namespace veltro {

// The first screen of a tab: it shows the profile icon and the cart, keeps the
// tab bar in sight in every stack, puts the brand image at the left of its
// navigation bar each time it is about to show, and builds the call-to-action
// cards the landing pages place on their pages. It offers the sign-in help
// links (forgot user name, forgot password, create a profile) as the sign-in
// screen does, so a link to one of them opens it from any tab.
class TabLandingViewController : public AppBaseViewController,
                                 public LoginHelper,
                                 public ProfileMarker,
                                 public CartMarker {
public:
    void viewWillAppear(bool animated) override;
    // Always false: whatever a caller sets, before or after the push, the tab
    // bar stays shown under a landing screen.
    bool hidesBottomBarWhenPushed() const override { return false; }

    // The tab bar's notice that this screen's tab was tapped; nothing here.
    virtual void tabSelected();
    // The call-to-action view of an item: its title and text, and the picture
    // at the item's own image path when `image` is given and not empty, else no
    // picture. None when the view cannot be made.
    virtual std::shared_ptr<veltroui::CTACell> populateCTAView(const rizirara::ActionListItem& ctaItem,
                                                               const std::optional<std::string>& image);
    // That view on a card (the item's colour, else black) that runs the action when tapped.
    virtual std::shared_ptr<veltroui::CardView> createCTA(const rizirara::ActionListItem& ctaItem,
                                                          std::function<void()> tapAction);
};

} // namespace veltro
