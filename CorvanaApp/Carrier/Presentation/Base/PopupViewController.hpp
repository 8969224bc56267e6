#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <any>
#include <functional>
#include <memory>

namespace veltro {

class ActionController;

// The base of screens shown as the content of the bottom action sheet. It
// knows the sheet that hosts it and the screen that opened it (both weakly:
// the sheet holds this screen, and the opening screen presents the sheet),
// and runs its show and dismiss callbacks on request.
class PopupViewController : public AppBaseViewController {
public:
    using Callback = std::function<void()>;

    // The `show` and `dismiss` callbacks. Named for what they hold: a member
    // called `dismiss` would hide the screen's own dismissal, which every
    // presented screen and alert is closed with.
    const Callback& showCallback() const { return show_; }
    void setShowCallback(Callback callback) { show_ = std::move(callback); }
    const Callback& dismissCallback() const { return dismiss_; }
    void setDismissCallback(Callback callback) { dismiss_ = std::move(callback); }
    // What the opener handed the sheet for this content, as the opener typed
    // it: a screen takes it only as its own kind of model (std::any_cast).
    const std::any& viewModelBuilder() const { return viewModelBuilder_; }
    void setViewModelBuilder(std::any builder) { viewModelBuilder_ = std::move(builder); }
    std::shared_ptr<platform::ViewController> parentUIViewController() const { return parent_.lock(); }
    void setParentUIViewController(const std::shared_ptr<platform::ViewController>& parent) { parent_ = parent; }
    std::shared_ptr<ActionController> actionController() const { return actionController_.lock(); }
    void setActionController(const std::shared_ptr<ActionController>& sheet) { actionController_ = sheet; }

    // Runs the show callback (by default nothing).
    virtual void showActionController();
    // Runs the dismiss callback (by default nothing).
    virtual void dismissActionController();

private:
    Callback show_ = [] {};
    Callback dismiss_ = [] {};
    std::any viewModelBuilder_;
    std::weak_ptr<platform::ViewController> parent_;
    std::weak_ptr<ActionController> actionController_;
};

} // namespace veltro
