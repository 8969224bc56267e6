#pragma once

namespace veltroui {

// Receives a screen's four appearance events.
class ViewControllerState {
public:
    virtual ~ViewControllerState() = default;
    virtual void viewWillAppear() = 0;
    virtual void viewDidAppear() = 0;
    virtual void viewWillDisappear() = 0;
    virtual void viewDidDisappear() = 0;
};

} // namespace veltroui
