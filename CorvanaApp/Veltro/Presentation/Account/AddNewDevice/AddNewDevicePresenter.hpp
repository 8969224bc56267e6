#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AddNewDevice/AddNewDeviceDelegate.hpp"

#include <memory>
#include <utility>
#include <vector>

namespace veltro {

class AddDeviceViewModel;
class AddNewDeviceViewBuilder;
class AddNewDeviceViewController;
class ErrorEntity;

// Loads the kinds of device of the shop content for the add-a-device sheet
// and hands the user's pick on to the sheet's opener once the sheet has
// closed. While the shopping session runs the reservation campaign only the
// reservation kinds are offered, and a single one is picked at once.
class AddNewDevicePresenter : public AppBasePresenter, public AddNewDeviceDelegate {
public:
    std::shared_ptr<AddNewDeviceViewController> viewController() const;
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    void setErrorEntity(std::shared_ptr<ErrorEntity> error) { errorEntity_ = std::move(error); }
    const std::vector<std::shared_ptr<const AddDeviceViewModel>>& newDevicesArray() const { return newDevicesArray_; }
    void setNewDevicesArray(std::vector<std::shared_ptr<const AddDeviceViewModel>> devices) {
        newDevicesArray_ = std::move(devices);
    }
    // Made on first use, then kept.
    std::shared_ptr<AddNewDeviceViewBuilder> viewBuilder();
    void setViewBuilder(std::shared_ptr<AddNewDeviceViewBuilder> builder) { viewBuilder_ = std::move(builder); }

    // Loads the kinds; the sheet calls it once its view has loaded.
    void presentScene() override;
    // Closes the sheet, then tells the sheet's delegate. Nothing without the
    // sheet, its delegate or its action sheet; a second pick while the first
    // one closes the sheet is ignored.
    void newDeviceSelected(const std::shared_ptr<const AddDeviceViewModel>& deviceModel) override;

private:
    std::shared_ptr<AddNewDevicePresenter> self();
    void callAPI();
    void getShopContentEntity(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // Shows what the load brought: its error, or the kinds.
    void loadFinished(LoadPass pass);
    void buildQuorvelDevices();
    void reset();

    std::shared_ptr<ErrorEntity> errorEntity_;
    std::vector<std::shared_ptr<const AddDeviceViewModel>> newDevicesArray_;
    std::shared_ptr<AddNewDeviceViewBuilder> viewBuilder_;
};

} // namespace veltro
