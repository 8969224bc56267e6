#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
class TableView;
class View;
}

namespace veltro {

class ListRowTableViewManager;
class PhoneWallPresenter;

// The phone wall (storyboard "PhoneWall"): the devices offered for the
// session's device type and filter, one card each, under the filter and sort
// bar. It loads again every time it comes into view.
class PhoneWallViewController : public SalesBaseViewController, public CartMarker {
public:
    static constexpr const char* kStoryboard = "PhoneWall";
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<PhoneWallViewController> makeScene();

    PhoneWallViewController();

    std::shared_ptr<PhoneWallPresenter> presenter() const;
    std::shared_ptr<ListRowTableViewManager> tableViewManager() const;
    // Where the builder puts the filter and sort bar.
    std::shared_ptr<platform::View> topBarContainer() const { return topBarContainer_; }
    std::shared_ptr<platform::StackView> bannerStack() const { return bannerStack_.lock(); }

    void loadView() override;
    void viewDidLoad() override;
    // Hands the table's row taps to the presenter, then loads the wall.
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<ListRowTableViewManager> sceneTableManager_;
    std::shared_ptr<platform::View> topBarContainer_;
    std::weak_ptr<platform::StackView> bannerStack_;
};

} // namespace veltro
