#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>

namespace veltroui {

class BasePresenter;

// The base of every screen: it holds its presenter.
class BaseViewController : public platform::ViewController {
public:
    // Typed as the base of every presenter rather than as any object: nothing
    // but a presenter is ever linked here, and a screen narrows it to its own
    // presenter's class (dynamic_pointer_cast), which gives none for another
    // class just as a cast of an untyped link would.
    std::shared_ptr<BasePresenter> presenterObject() const { return presenter_; }
    // Also links the presenter back to this screen (weakly).
    void setPresenterObject(std::shared_ptr<BasePresenter> presenter);

private:
    std::shared_ptr<BasePresenter> presenter_;
};

} // namespace veltroui
