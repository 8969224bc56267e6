#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class ChatSurveyPresenter;
class SingleSelectLRTVM;

// The form filled in before a chat (storyboard "ChatSurvey"): a name, an
// optional e-mail address and one chat reason, then Cancel or Start. Every
// appearance empties the stack and has the presenter build the form again; a
// reason may be chosen in advance. It is the chat's own way in, so it asks
// nothing about chat and shows no chat icon.
class ChatSurveyViewController : public AppBaseViewController, public ChatMarker {
public:
    ChatSurveyViewController();

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ChatSurveyViewController> makeScene();

    std::shared_ptr<ChatSurveyPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    const std::optional<std::string>& selectedReasonId() const { return selectedReasonId_; }
    void setSelectedReasonId(std::optional<std::string> reason) { selectedReasonId_ = std::move(reason); }
    // The reasons table's manager; never replaced.
    std::shared_ptr<SingleSelectLRTVM> tableViewmanager() const { return tableViewmanager_; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // The chat's title, not the base's: the form is the chat's first step, and
    // the chat screen that follows it carries the same title, so the person
    // sees one conversation begin.
    std::optional<std::string> navigationTitle() override;
    // The base's keyboard handling moves this form's scroll view.
    void setScrollView();

private:

    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::optional<std::string> selectedReasonId_;
    std::shared_ptr<SingleSelectLRTVM> tableViewmanager_;
};

} // namespace veltro
