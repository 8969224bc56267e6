#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"

#include <memory>
#include <optional>

namespace rizirara {
class LumoraContentEntity;
}

namespace veltro {

class QVSplashScreenViewController;

// The reservation programme's information page, the first screen of the
// reservation flow. One load pass asks for the programme's texts and whether
// the account holds a reservation, then lays the page out (or shows the last
// error and closes). Continue leads an upgrade to the reservation wall, any
// other flow to the device-type sheet, after which the sales flow picks the
// next screen. An account that already holds a reservation sees the sheet at
// once; in the upgrade flow with a device type it goes straight to the wall.
class QVSplashScreenPresenter : public SalesBasePresenter,
                                public SalesFlowCoordinator,
                                public AddNewDeviceDelegate {
public:
    std::shared_ptr<QVSplashScreenViewController> viewController() const;

    std::optional<bool> accountHasReservations;
    std::shared_ptr<rizirara::LumoraContentEntity> aemContentEntity;
    std::shared_ptr<ErrorEntity> errorEntity;

    void presentScene() override;
    virtual void callAPI();
    virtual void reset();
    virtual void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void hasReservations(platform::DispatchGroup group, LoadPass pass,
                                 rizirara::ShowStatusBlock showStatusBlock);
    // The Continue button.
    virtual void continueTapped();
    // The reservation wall, pushed, or in the splash's place.
    virtual void pushDeviceWall(bool popCurrent = false);
    // The device-type sheet over the splash, under the reservation campaign.
    virtual void showBottomDeviceSheet();

    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override;

    bool isKindOf(std::string_view className) const override;
    // The sales pages' error report stays beside this page's own (below).
    using SalesPresenter::reportErrorAnalytics;

    void pageDisplayedAnalytics();
    void pageBottomSheetDisplayedAnalytics();
    // The failed reservations check, on the programme's page.
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<QVSplashScreenPresenter> self();
    void loadPassEnded(LoadPass pass);
};

} // namespace veltro
