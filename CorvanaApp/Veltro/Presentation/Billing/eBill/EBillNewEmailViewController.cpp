/*
 * Supplies the form's container and lifecycle, while the presenter and its view manager supply the
 * content. The stack is created with the screen and put into a scroll view once the view loads,
 * and each appearance asks the presenter to fill it.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

// Created here and not in viewDidLoad, so stackView() is usable as soon as the screen exists.
EBillNewEmailViewController::EBillNewEmailViewController() : stackView_(std::make_shared<platform::StackView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("eBillNewEmail.form");
}

std::shared_ptr<EBillNewEmailViewController> EBillNewEmailViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EBillNewEmailViewController>();
    screen->setPresenterObject(std::make_shared<EBillNewEmailPresenter>());
    return screen;
}

std::shared_ptr<EBillNewEmailPresenter> EBillNewEmailViewController::presenter() const {
    return std::dynamic_pointer_cast<EBillNewEmailPresenter>(presenterObject());
}

void EBillNewEmailViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto scroll = std::make_shared<platform::ScrollView>();
    // The rows sit inside a scroll view, so a form taller than the screen can still be reached.
    scroll->addSubview(stackView_);
    view()->addSubview(scroll);
}

void EBillNewEmailViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Runs after the base class has handled the appearance; with no presenter the stack simply
    // stays empty.
    if (auto loader = presenter()) loader->presentScene();
}

std::optional<std::string> EBillNewEmailViewController::navigationTitle() { return std::string(); }

} // namespace veltro
