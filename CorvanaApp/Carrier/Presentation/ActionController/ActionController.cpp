#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"

#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

ActionController::ActionController(std::optional<std::string> title, std::string cancelTitle,
                                   std::optional<std::string> cancelID)
    : title_(std::move(title)), cancelTitle_(std::move(cancelTitle)), cancelID_(std::move(cancelID)) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
}

std::shared_ptr<ActionController> ActionController::make(std::optional<std::string> title, std::string cancelTitle,
                                                         std::optional<std::string> cancelID) {
    return std::make_shared<ActionController>(std::move(title), std::move(cancelTitle), std::move(cancelID));
}

void ActionController::loadView() {
    auto sheet = std::make_shared<platform::StackView>();
    sheet->setAxis(platform::StackView::Axis::vertical);
    sheet->setAccessibilityIdentifier("actionController");
    sheet->setBlocksInteractionBelow(true);
    if (title_) {
        auto label = std::make_shared<platform::Label>();
        label->setText(*title_);
        sheet->addArrangedSubview(label);
    }
    content_ = std::make_shared<platform::StackView>();
    content_->setAxis(platform::StackView::Axis::vertical);
    sheet->addArrangedSubview(content_);
    for (const auto& child : children()) content_->addArrangedSubview(child->view());
    cancelButton_ = std::make_shared<platform::Button>();
    cancelButton_->setTitle(cancelTitle_);
    if (cancelID_) cancelButton_->setAccessibilityIdentifier(*cancelID_);
    std::weak_ptr<ViewController> weak = weak_from_this();
    cancelButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto self = weak.lock()) self->dismiss(true);
    });
    sheet->addArrangedSubview(cancelButton_);
    setView(sheet);
}

void ActionController::addCustomViewControllerAction(const std::shared_ptr<platform::ViewController>& controller) {
    if (!controller) return;
    addChild(controller);
    hasCustomContent_ = true;
    if (content_) content_->addArrangedSubview(controller->view());
    controller->didMoveToParent(shared_from_this());
}

void ActionController::showInViewController(const std::shared_ptr<platform::ViewController>& controller) {
    if (controller) controller->present(shared_from_this(), true);
}

std::shared_ptr<platform::Button> ActionController::cancelButton() {
    loadViewIfNeeded();
    return cancelButton_;
}

} // namespace veltro
