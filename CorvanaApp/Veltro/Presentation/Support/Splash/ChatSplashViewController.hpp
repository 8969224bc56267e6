#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class ChatSplashPresenter;

// Why chat cannot start. It carries no texts ("offline", "busy"): the set-up
// form sets it from the service's answer, and nothing reads one from a text.
enum class SplashScreenType { OFFLINE, BUSY };

// The splash shown instead of the chat when the chat service is offline, or
// busy without an agent (storyboard "ChatSplash"): the mascot, the message and
// Done, which goes back to the screen the chat was asked from. Once shown it
// takes the set-up form beneath it out of the stack.
class ChatSplashViewController : public ListRowViewController {
public:
    static constexpr const char* kStoryboard = "ChatSplash";

    // The storyboard's scene: the screen with its presenter and table.
    static std::shared_ptr<ChatSplashViewController> makeScene();

    std::shared_ptr<ChatSplashPresenter> presenter() const;
    // Absent shows the busy message.
    std::optional<SplashScreenType> splashScreenType() const { return splashScreenType_; }
    void setSplashScreenType(std::optional<SplashScreenType> type) { splashScreenType_ = type; }

    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;

private:
    std::optional<SplashScreenType> splashScreenType_;
};

} // namespace veltro
