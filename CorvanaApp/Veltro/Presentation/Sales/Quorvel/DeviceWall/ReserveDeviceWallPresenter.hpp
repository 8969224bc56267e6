#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class DeviceListEntity;
class DevicesContentEntity;
class LumoraContentEntity;
} // namespace rizirara

namespace veltro {

class ReserveDeviceWallViewController;

// The reservation wall's loads and state: with the session's flow and device
// type, and once the sales flow lets the user shop, the reservable devices of
// that flow and type, their catalogue content (asked for once, for every
// device's default item) and the programme's page texts, all in one load
// pass; then the wall, or the last error and the wall closes. Without a flow
// or a device type the wall shows an internal error and closes; when the
// sales flow refuses, it shows its reason and closes the wall. A device tap
// records the device's item in the shopping session and moves the flow on to
// the reservation product page.
class ReserveDeviceWallPresenter : public SalesBasePresenter,
                                   public SalesFlowCoordinator,
                                   public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kMissingSessionMessage = "No DeviceType or Flow";

    std::shared_ptr<ReserveDeviceWallViewController> viewController() const;

    std::shared_ptr<rizirara::DeviceListEntity> deviceListEntity;
    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity;
    std::shared_ptr<ErrorEntity> errorEntity;
    std::shared_ptr<rizirara::LumoraContentEntity> aemContentEntity;

    void presentScene() override;
    // One load pass of the three loads, then the wall or the error.
    virtual void callAPI();
    virtual void getLumoraDevices(platform::DispatchGroup group, LoadPass pass,
                                  rizirara::ShowStatusBlock showStatusBlock);
    // Run from the device list's answer; leaves the group on that load's behalf.
    virtual void getDevicesContent(platform::DispatchGroup group, LoadPass pass, const std::vector<std::string>& itemIDs,
                                   rizirara::ShowStatusBlock showStatusBlock);
    virtual void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void reset();

    // A device row: its item into the session, then the product page. Other rows do nothing.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only a device row is answered.
    bool answers(const veltroui::ListRowItem& item) const override;

    bool isKindOf(std::string_view className) const override;

    void pageDisplayedAnalytics();

private:
    std::shared_ptr<ReserveDeviceWallPresenter> self();
    std::string pageName() const;
    // Reports through the sales pages' reportErrorAnalytics(pageName, error),
    // not a report of its own taking the error alone: the wall's page name is
    // the flow's, which the sales base already puts beside every error it
    // reports.
    void recordFailure(const std::shared_ptr<ErrorEntity>& error);
};

} // namespace veltro
