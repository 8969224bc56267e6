#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>

namespace platform {
class StackView;
}

namespace veltro {

class AppBasePresenter;

// What the device product pages' screens share: a scrolled content stack
// that the page's layout fills, above the base's bottom button area, and the
// start of the page's presenter once the view has loaded. Which device a page
// shows comes from the shopping session, never from the screen.
class PDPBaseViewController : public SalesBaseViewController {
public:
    // Read-only, never settable: the screen makes the stack with its scroll
    // view in loadView() (its scene), and the page's layout takes it as its
    // main stack when it is made, so a stack set later would not be the one the
    // layout fills.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }

    void loadView() override;
    void viewDidLoad() override;

protected:
    // The page's own presenter; none when the scene holds no presenter, or
    // one of another page, and then nothing starts.
    virtual std::shared_ptr<AppBasePresenter> pagePresenter() const = 0;

private:
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
