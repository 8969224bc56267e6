#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

// A checkout form: a scrolled stack that the presenter's view manager fills
// with the list-row cells of the form, above the base's bottom button area.
// Subclasses start their presenter once the view has loaded.
class SalesFormViewController : public SalesBaseViewController {
public:
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    // The scroll view that holds the stack; the base moves it for the keyboard.
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    void loadView() override;
    // The base's set-up, the rows' interface files and the page background.
    void viewDidLoad() override;

private:
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    // The outlet; the scroll view holds the stack.
    std::weak_ptr<platform::StackView> stackView_;
};

} // namespace veltro
