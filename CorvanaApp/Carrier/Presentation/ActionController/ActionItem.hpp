#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class View;
class ViewController;
} // namespace platform

namespace veltro {

// The kind of a row of the action sheet.
enum class ActionItemType {
    text = 0,    // a title and an action that runs once the sheet is gone
    custom = 1,  // a caller's view, or a caller's screen embedded in the sheet
};

// One row of the action sheet.
class ActionItem {
public:
    // A text row, as high as a text cell.
    ActionItem(std::string title, std::function<void()> completionBlock);
    // A custom row showing the view, 20 points higher than the view.
    explicit ActionItem(std::shared_ptr<platform::View> customView);
    // A custom row embedding the screen (its view loads now), 20 points higher than its view.
    explicit ActionItem(std::shared_ptr<platform::ViewController> customViewController);

    std::optional<std::string> titleStr;
    // The row's action, run after the sheet is gone when this row was chosen.
    std::function<void()> completionBlock = [] {};
    std::function<void(bool)> switchCompletionBlock = [](bool) {};
    std::function<void(int)> sliderCompletionBlock = [](int) {};
    std::function<void(const std::string&)> textviewCompletionBlock = [](const std::string&) {};
    std::optional<ActionItemType> type;
    std::string val;
    std::shared_ptr<platform::View> customView;
    std::shared_ptr<platform::ViewController> customViewController;
    bool enabled = true;
    std::optional<std::string> className;
    double cellHt = 0.0;

    // The height a custom row gives its content: the view's frame height, or,
    // for a view laid out by its content, the height that content asks for.
    // Views here are built in code and stand at no height until laid out, so
    // the frame alone would give such a view's row the 20 points of padding
    // and cut its content off.
    static double contentHeight(const platform::View& view);
};

} // namespace veltro
