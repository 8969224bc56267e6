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
    for (const auto& row : actionButtons_) sheet->addArrangedSubview(row);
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
    // The hosted screen loads now, so it can prepare its content before the sheet shows.
    auto hosted = controller->view();
    if (content_) content_->addArrangedSubview(hosted);
    controller->didMoveToParent(shared_from_this());
}

void ActionController::showInViewController(const std::shared_ptr<platform::ViewController>& controller) {
    if (controller) controller->present(shared_from_this(), true);
}

void ActionController::addActionWithTitle(const std::string& title, bool enabled,
                                          std::function<void()> completionBlock) {
    auto row = std::make_shared<platform::Button>();
    row->setTitle(title);
    row->setEnabled(enabled);
    std::weak_ptr<ActionController> weak = std::static_pointer_cast<ActionController>(shared_from_this());
    row->addAction(platform::ControlEvent::touchUpInside, [weak, block = std::move(completionBlock)] {
        if (auto self = weak.lock()) self->popActionController(block);
    });
    actionButtons_.push_back(row);
    if (isViewLoaded()) {
        auto sheet = std::dynamic_pointer_cast<platform::StackView>(view());
        if (sheet) sheet->insertArrangedSubview(row, sheet->arrangedSubviews().size() - 1);
    }
}

void ActionController::popActionController(std::function<void()> completion) {
    if (presentingViewController()) {
        dismiss(true, std::move(completion));
    } else if (completion) {
        completion();
    }
}

const std::vector<std::shared_ptr<platform::Button>>& ActionController::actionButtons() {
    loadViewIfNeeded();
    return actionButtons_;
}

std::shared_ptr<platform::Button> ActionController::cancelButton() {
    loadViewIfNeeded();
    return cancelButton_;
}

} // namespace veltro
