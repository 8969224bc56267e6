#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TableView;
class View;
struct IndexPath;
} // namespace platform

namespace veltroui {
class SubscriberSelectTableViewCell;
}

namespace veltro {

class AccountLandingPresenter;
class TargetCarrierAlertView;
class CustomSectionHeightLRTVM;

// The account landing page: three areas above a table of rows (the line's
// header, the call-to-action banner, the contract area). The page builder
// fills the areas and the presenter hands the table its sections; the screen
// forwards its appearance to the presenter and opens and closes the banner.
class AccountLandingViewController : public TabLandingViewController {
public:
    enum class Action { show, hide };

    // Laid-out heights of the areas.
    static constexpr double kSubscriberHeight = 64;
    static constexpr double kContractCarouselHeight = 320;

    // The storyboard's scene: the page with its presenter and its table manager.
    static std::shared_ptr<AccountLandingViewController> makeScene();

    // The areas, made with the view. They, the banner's height and the
    // contract area's first height have getters alone: the banner's height
    // changes only through CTAPresentation(), which lays the areas out with
    // it, and the first height is taken once, as the view loads, so the
    // carousel's reset goes back to what was laid out. No view is kept for
    // the contract tile: the carousel goes straight into its area.
    std::shared_ptr<platform::View> subscriberContainer() const { return subscriberContainer_.lock(); }
    std::shared_ptr<platform::View> CTAContainer() const { return CTAContainer_.lock(); }
    std::shared_ptr<platform::View> contractCarouselContainer() const { return contractCarouselContainer_.lock(); }
    // 0 while the banner is closed.
    double CTAContainerHeight() const { return CTAContainerHeight_; }
    double contractTileCarouselHeight() const { return contractTileCarouselHeight_; }
    void setContractTileCarouselHeight(double height);
    // The contract area's height as laid out, taken when the view has loaded.
    std::optional<double> initialContractCarouselHeight() const { return initialContractCarouselHeight_; }

    // The header cell and the banner, made once by the page builder and kept.
    std::shared_ptr<veltroui::SubscriberSelectTableViewCell> subscriberView() const { return subscriberView_; }
    void setSubscriberView(std::shared_ptr<veltroui::SubscriberSelectTableViewCell> cell) {
        subscriberView_ = std::move(cell);
    }
    std::shared_ptr<TargetCarrierAlertView> CTAView() const { return CTAView_; }
    void setCTAView(std::shared_ptr<TargetCarrierAlertView> banner) { CTAView_ = std::move(banner); }

    // The page's table manager, which draws a named section's heading.
    std::shared_ptr<CustomSectionHeightLRTVM> tableViewManager() const;
    std::shared_ptr<AccountLandingPresenter> presenter() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // A tap on the tab while it shows: back to the top at once; nothing reloads.
    void tabSelected() override;
    std::optional<std::string> navigationTitle() override;

    // Opens the banner area to the banner's height (animated over half a
    // second, or at once) or closes it at once.
    virtual void CTAPresentation(Action action, bool animate = true);
    virtual void displayActionListRow(const std::vector<veltroui::ListRowSection>& sections);
    // Puts one row into the table at the index path. No screen calls it yet:
    // the page's call to action shows in its banner area above the table
    // (CTAPresentation), not as a row of it.
    virtual void displayCTAActionListRow(const std::shared_ptr<veltroui::ListRowItem>& item,
                                         const platform::IndexPath& indexPath);

private:
    // Stacks the areas and the table from the top by their current heights.
    void layoutAreas();

    std::weak_ptr<platform::View> subscriberContainer_;
    std::weak_ptr<platform::View> CTAContainer_;
    std::weak_ptr<platform::View> contractCarouselContainer_;
    double CTAContainerHeight_ = 0;
    double contractTileCarouselHeight_ = kContractCarouselHeight;
    std::optional<double> initialContractCarouselHeight_;
    std::shared_ptr<veltroui::SubscriberSelectTableViewCell> subscriberView_;
    std::shared_ptr<TargetCarrierAlertView> CTAView_;
    // No field for the contract carousel: the page assembly puts it straight
    // into contractCarouselContainer, which holds it.
    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<CustomSectionHeightLRTVM> tableManager_;
};

} // namespace veltro
