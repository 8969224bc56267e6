#pragma once

#include <functional>
#include <memory>
#include <string>

namespace veltro {

class ActionHolderView;

// Builds a call-to-action view from the interface file "CallToAction": its
// message, title and icon, and the action a tap on it runs.
class CallToActionViewBuilder {
public:
    static constexpr const char* kNibName = "CallToAction";
    static constexpr double kViewHeight = 68;
    // The parts of the interface file, by accessibility identifier.
    static constexpr const char* kTitleId = "callToAction.title";
    static constexpr const char* kMessageId = "callToAction.message";
    static constexpr const char* kIconId = "callToAction.icon";

    CallToActionViewBuilder(std::string message, std::string title, std::string icon,
                            std::function<void()> action = {});
    virtual ~CallToActionViewBuilder() = default;

    // The call-to-action view, laid out; none when the interface file holds no
    // call-to-action view.
    virtual std::shared_ptr<ActionHolderView> buildView();

    const std::string& message() const { return message_; }
    const std::string& title() const { return title_; }
    const std::string& icon() const { return icon_; }
    const std::function<void()>& action() const { return action_; }

    static void registerNib();

private:
    std::string message_;
    std::string title_;
    std::string icon_;
    std::function<void()> action_;
};

} // namespace veltro
