#pragma once

#include "Platform/UI/ViewController.hpp"

#include <memory>

namespace veltroui {

class BasePresenter;

// The base of every screen: it holds its presenter.
class BaseViewController : public platform::ViewController {
public:
    std::shared_ptr<BasePresenter> presenterObject() const { return presenter_; }
    // Also links the presenter back to this screen (weakly).
    void setPresenterObject(std::shared_ptr<BasePresenter> presenter);

private:
    std::shared_ptr<BasePresenter> presenter_;
};

} // namespace veltroui
