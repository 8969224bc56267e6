#pragma once

#include <memory>

namespace veltroui {
class ListRowTableViewCell01;
}

namespace veltro {

class ListRowTextField01TableViewCell;
class SecurityInfoPresenter;
class TwoButtonsTableViewCell;

// Lays the security question form into the screen's stack: the header; when
// the account has a question, the current question and its answer (and on a
// phone the text-me-my-answer row); the new question (tapped to open the
// picker) and its answer; Cancel beside Save (disabled). Both answers are
// hidden as typed. Every build starts from an empty stack.
class SecurityInfoViewManager {
public:
    explicit SecurityInfoViewManager(const std::shared_ptr<SecurityInfoPresenter>& presenter);

    // Made on first use and kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> oldQuestion();
    std::shared_ptr<veltroui::ListRowTableViewCell01> textAnswer();
    std::shared_ptr<veltroui::ListRowTableViewCell01> newQuestion();
    // The answer rows and the buttons are bound where the build sets them, with
    // no observed setters: each is a cell of this build's stack, and one set
    // from outside would hand the presenter a field not on screen.
    std::shared_ptr<ListRowTextField01TableViewCell> oldAnswer() const { return oldAnswer_; }
    std::shared_ptr<ListRowTextField01TableViewCell> newAnswer() const { return newAnswer_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }

    void buildUI(bool oldQuestionRequired);

private:
    std::shared_ptr<veltroui::ListRowTableViewCell01> oldQuestion_;
    bool oldQuestionMade_ = false;
    std::shared_ptr<ListRowTextField01TableViewCell> oldAnswer_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> textAnswer_;
    bool textAnswerMade_ = false;
    std::shared_ptr<veltroui::ListRowTableViewCell01> newQuestion_;
    bool newQuestionMade_ = false;
    std::shared_ptr<ListRowTextField01TableViewCell> newAnswer_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
    // The presenter owns this manager.
    std::weak_ptr<SecurityInfoPresenter> presenter_;
};

} // namespace veltro
