#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "Platform/UI/TextViewDelegate.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class LocationPreferencePresenter;

// The one-time question whether the carrier may collect location and customer
// data: a title, the explanation with its privacy-policy link, one switch and
// "Continue", the only way out (no back or right navigation button).
//
// The first scene of the storyboard "LocationPreference" (kStoryboard). The
// start-up puts it at the root of a navigation stack, sets completionBlock to
// the next step and presents the stack; "Continue" stores and sends the
// answer, runs the block, then dismisses the stack. The content is rebuilt
// every time the screen appears; the switch keeps the user's setting. It
// never shows a campaign and never asks whether the chat is offered.
class LocationPreferenceViewController : public AppBaseViewController,
                                         public platform::TextViewDelegate,
                                         public CampaignMarker,
                                         public ChatMarker {
public:
    static constexpr const char* kStoryboard = "LocationPreference";

    // The scene: the screen with its presenter and its content stack.
    static std::shared_ptr<LocationPreferenceViewController> makeScene();

    // The content stack. A getter alone where a scene's outlet is settable: the
    // stack is made with the view (loadView) and lives in it, and a stack set
    // from outside would be filled but never shown.
    std::shared_ptr<platform::StackView> stackView() const { return stackView_.lock(); }
    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }
    std::shared_ptr<LocationPreferencePresenter> presenter() const;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // Rebuilds the content and reports the page.
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    virtual void reportLocationPreferenceAnalytics();

    // Any link of the explanation opens the privacy policy in the in-app web
    // page, pushed on this stack; the text view itself opens nothing.
    bool textViewShouldInteractWithURL(platform::TextView& textView, const std::string& url) override;

protected:
    void loadView() override;

private:
    std::weak_ptr<platform::StackView> stackView_;
    std::function<void()> completionBlock_;
};

} // namespace veltro
