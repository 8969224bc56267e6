#pragma once

#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class TableView;
struct IndexPath;
} // namespace platform

namespace veltro {

class CustomSectionHeightLRTVM;
class UsageLandingPresenter;

// The first screen of the Usage tab: one list-row table that the presenter
// fills anew each time the screen comes into view.
class UsageLandingViewController : public TabLandingViewController {
public:
    static constexpr const char* kStoryboard = "UsageLanding";

    // The storyboard's scene: the table with its presenter and its table manager.
    static std::shared_ptr<UsageLandingViewController> makeScene();

    virtual std::shared_ptr<CustomSectionHeightLRTVM> tableViewManager() const;
    virtual std::shared_ptr<UsageLandingPresenter> presenter() const;
    virtual void displayActionListRow(const std::vector<veltroui::ListRowSection>& sections);
    virtual void scrollToSelectedListRow(const platform::IndexPath& indexPath);

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    // Every selection of the tab brings the table back to its top.
    void tabSelected() override;

private:
    std::shared_ptr<platform::TableView> table_;
    std::shared_ptr<CustomSectionHeightLRTVM> tableManager_;
};

} // namespace veltro
