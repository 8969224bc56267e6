#pragma once

#include "Platform/UI/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class StackView;
}

namespace veltro {

// The application's bottom action sheet: an optional title, its content
// (screens added as custom content) and a cancel button that closes it.
class ActionController : public platform::ViewController {
public:
    ActionController(std::optional<std::string> title, std::string cancelTitle,
                     std::optional<std::string> cancelID = std::nullopt);
    static std::shared_ptr<ActionController> make(std::optional<std::string> title, std::string cancelTitle,
                                                  std::optional<std::string> cancelID = std::nullopt);

    // Adds the screen to the sheet as content of its own.
    void addCustomViewControllerAction(const std::shared_ptr<platform::ViewController>& controller);
    bool hasCustomContent() const { return hasCustomContent_; }
    // Shows the sheet over the screen, anchored at the bottom.
    void showInViewController(const std::shared_ptr<platform::ViewController>& controller);

    // Appends a text row; tapping it closes the sheet, then runs the block.
    void addActionWithTitle(const std::string& title, bool enabled = true, std::function<void()> completionBlock = {});
    // Closes the sheet, then runs the closure.
    void popActionController(std::function<void()> completion = {});
    // The text rows, in order.
    const std::vector<std::shared_ptr<platform::Button>>& actionButtons();

    const std::optional<std::string>& sheetTitle() const { return title_; }
    std::shared_ptr<platform::Button> cancelButton();

protected:
    void loadView() override;

private:
    std::optional<std::string> title_;
    std::string cancelTitle_;
    std::optional<std::string> cancelID_;
    bool hasCustomContent_ = false;
    std::shared_ptr<platform::StackView> content_;
    std::shared_ptr<platform::Button> cancelButton_;
    std::vector<std::shared_ptr<platform::Button>> actionButtons_;
};

} // namespace veltro
