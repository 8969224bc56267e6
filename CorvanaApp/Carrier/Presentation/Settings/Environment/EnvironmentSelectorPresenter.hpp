#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class EnvironmentSelectorPickerController;
class EnvironmentSelectorViewController;
class EnvironmentView;

// What the page's button asks for: the picker of environments.
class EnvironmentSelectorPresenterDelegate {
public:
    virtual ~EnvironmentSelectorPresenterDelegate() = default;
    virtual void presentChangeEnvironments() = 0;
};

// The developer settings' environment selector: shows the active
// environment's server links, offers every environment in a picker, and a
// choice switches at once (the choice stored, both sessions ended, the disk
// cache emptied), then signs the device in again under the loading indicator,
// which goes when the sign-in answers, either way.
class EnvironmentSelectorPresenter : public AppBasePresenter, public EnvironmentSelectorPresenterDelegate {
public:
    std::shared_ptr<EnvironmentSelectorViewController> viewController() const;
    std::shared_ptr<EnvironmentSelectorPickerController> pickerController() const { return pickerController_.lock(); }
    void setPickerController(const std::shared_ptr<EnvironmentSelectorPickerController>& picker) {
        pickerController_ = picker;
    }

    virtual void presentEnvironment();
    void presentChangeEnvironments() override;
    virtual void selectNewEnvironment(const EnvironmentView& environment);

private:
    void environmentSelected();

    std::weak_ptr<EnvironmentSelectorPickerController> pickerController_;
};

} // namespace veltro
