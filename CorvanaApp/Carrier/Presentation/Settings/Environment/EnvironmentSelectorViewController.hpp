#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class PickerView;
}

namespace veltro {

class EnvironmentSelectorPickerController;
class EnvironmentSelectorPresenter;
class EnvironmentSelectorTableViewManager;

// The environment selector (storyboard "Environment", pushed from the
// developer settings): the active environment's links, and below them the
// picker of environments while it is shown. Back returns to the settings it
// was pushed from (backBtnClk says why). The list is rebuilt every time the
// page comes on screen.
class EnvironmentSelectorViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "Environment";
    // The picker's priority while it is hidden and while it is shown.
    static constexpr int kPickerHidden = 800;
    static constexpr int kPickerShown = 990;

    // The storyboard's scene: the page, its presenter, table manager and picker controller.
    static std::shared_ptr<EnvironmentSelectorViewController> makeScene();

    std::shared_ptr<EnvironmentSelectorPresenter> presenter() const;
    std::shared_ptr<EnvironmentSelectorTableViewManager> environmentSelectorTableViewManager() const;
    std::shared_ptr<platform::PickerView> pickerView() const { return pickerView_; }
    // The priority of the picker's showing constraint: the page lays
    // itself out in code (no constraint outlet), so the priority is kept here
    // and the picker is shown while it is kPickerShown.
    int pickerDisplayingPriority() const { return pickerPriority_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

    virtual void backBtnClk();
    // Opens the picker of environments through the presenter (as the change
    // row of the list does); nothing without a presenter. It is the action of
    // a button of the page's own layout, and the page has none: the change
    // row's button opens the picker, so nothing calls this yet.
    virtual void changeEnvironmentAction();
    void showEnvironmentPicker();
    void hideEnvPicker();
    void setSelectedRow(int row);

private:
    std::shared_ptr<platform::PickerView> pickerView_;
    std::shared_ptr<EnvironmentSelectorPickerController> pickerController_;
    int pickerPriority_ = kPickerHidden;
};

} // namespace veltro
