#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class CartContentEntity;
class DeviceListEntity;
class DevicesContentEntity;
class NewDeviceContent;
class NewDeviceInteractor;
class SalesContentInteractor;
}

namespace veltro {

class PhoneWallViewBuilder;
class PhoneWallViewController;

// The phone wall's loads and state, behind the sales flow's gate: the shop content (device types with
// their filters, sort options), the devices of the session's type and
// filter, their catalogue content and the page content, then the wall, the
// empty wall or an error. A wall that has shown devices stays on a failed
// reload, with its rows and the filter of those rows; one that never did
// closes after the error. A device tap records the item in the shopping
// session and moves the sales flow on.
class PhoneWallPresenter : public SalesBasePresenter,
                           public SalesFlowCoordinator,
                           public veltroui::ListRowTableViewManangerDelegate {
public:
    using Filter = rizirara::ShopComponentsEntity::AEMDeviceType::Filter;
    using Sorting = rizirara::ShopComponentsEntity::Sorting;

    // Whether the wall has once shown devices, and the filter of the last load that did.
    struct ContentLoaded {
        bool flag = false;
        std::string filter;
    };

    std::shared_ptr<PhoneWallViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<PhoneWallViewBuilder> viewBuilder();

    std::shared_ptr<rizirara::DeviceListEntity> deviceListEntity;
    std::shared_ptr<rizirara::DevicesContentEntity> deviceDetailsContentEntity;
    std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity;
    std::shared_ptr<rizirara::NewDeviceContent> aemContentEntity;
    std::shared_ptr<rizirara::CartContentEntity> cartContentEntity;
    std::shared_ptr<ErrorEntity> errorEntity;
    std::vector<Filter> filterOptions;
    std::vector<Sorting> sortingOptions;
    Sorting sorting{"", ""};
    ContentLoaded hasContentLoaded;

    // The key of the filter in force. Setting a key also writes it to the
    // shopping session; setting none leaves the session alone.
    const std::optional<std::string>& filter() const { return filter_; }
    void setFilter(std::optional<std::string> filter);
    // The first filter option whose key is the filter in force.
    std::optional<Filter> getFilter() const;

    // The sales flow's gate, then the loads; a refusal only logs.
    void presentScene() override;
    // Loads everything again and rebuilds the wall (also after a filter change).
    virtual void callAPI();

    // A device row: its item into the session, then the sales flow's next
    // step, the device page. Other rows do nothing.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only a device row is answered.
    bool answers(const veltroui::ListRowItem& item) const override;

    void clickedSortDeviceAnalytics(const std::string& sortOption);
    void clickedManufacturerAnalytics(const std::optional<std::string>& selectedFilter);
    void reportPageAnalytics();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    // The name of the device picture's placeholder image: the phone's, whatever the device type.
    std::string getPlaceHolderImage() const;

    bool isKindOf(std::string_view className) const override;

protected:
    // The interactors of one load; tests answer with their own.
    virtual std::shared_ptr<rizirara::SalesContentInteractor> makeSalesContentInteractor() const;
    virtual std::shared_ptr<rizirara::NewDeviceInteractor> makeNewDeviceInteractor() const;

private:
    std::shared_ptr<PhoneWallPresenter> self();
    std::string pageName() const;
    rizirara::ShowStatusBlock loadingBlock();
    void reset();
    // A failure of this load: recorded (the last one wins) and reported.
    void recordFailure(const std::shared_ptr<ErrorEntity>& error);
    // The steps of one load, private and not overridable: they
    // take the load's pass and hold one entry of its group between them, so
    // called on their own they would leave a group no load entered or fill a
    // pass a newer load replaced; every step shows the same loading block.
    void getShopContentEntity(platform::DispatchGroup group, LoadPass pass);
    void getDevices(platform::DispatchGroup group, LoadPass pass, rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys deviceType,
                    const std::string& filter);
    void getDevicesContent(platform::DispatchGroup group, LoadPass pass, const std::vector<std::string>& itemIDs);
    void getAemContent(platform::DispatchGroup group, LoadPass pass);
    void loadCompleted(LoadPass pass);
    // The wall stays when it has shown devices, with the filter of those devices.
    void failWall(LoadPass pass, const std::shared_ptr<ErrorEntity>& error);

    std::shared_ptr<PhoneWallViewBuilder> viewBuilder_;
    std::optional<std::string> filter_;
};

} // namespace veltro
