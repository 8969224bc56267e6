#include "VeltroUICommon/Base/BaseViewController.hpp"

#include "VeltroUICommon/Base/BasePresenter.hpp"

namespace veltroui {

void BaseViewController::setPresenterObject(std::shared_ptr<BasePresenter> presenter) {
    presenter_ = std::move(presenter);
    if (presenter_) presenter_->setViewControllerObject(shared_from_this());
}

} // namespace veltroui
