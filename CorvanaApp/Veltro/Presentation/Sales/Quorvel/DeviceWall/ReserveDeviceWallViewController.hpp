#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ListRowTableViewManager;
class ReserveDeviceWallPresenter;

// The reservation wall (storyboard "ReserveDeviceWall"): one table of the
// devices the programme lets the session's flow and device type reserve.
// The presenter loads once, when the view has loaded; coming back to the
// wall shows it as it was built.
class ReserveDeviceWallViewController : public SalesBaseViewController {
public:
    static constexpr const char* kStoryboard = "ReserveDeviceWall";
    // The storyboard's scene: the screen, its presenter and its table manager.
    static std::shared_ptr<ReserveDeviceWallViewController> makeScene();
    // The storyboard and the wall's cell.
    static void registerScene();

    ReserveDeviceWallViewController();

    std::shared_ptr<ReserveDeviceWallPresenter> presenter() const;
    std::shared_ptr<ListRowTableViewManager> tableViewManager() const;

    void loadView() override;
    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<ListRowTableViewManager> sceneTableManager_;
};

} // namespace veltro
