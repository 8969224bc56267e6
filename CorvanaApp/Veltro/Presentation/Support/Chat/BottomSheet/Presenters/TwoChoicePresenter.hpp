#pragma once

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>
#include <utility>

namespace veltroui {
class ListRowItem;
}

namespace veltro {

// A list of two fixed choices with check marks, then Cancel and Continue.
// Continue is enabled by the first choice; it sends the chosen row's id
// under the panel's key (the same in every language), and shows the id's
// word in the desktop's language as the customer's answer, not the id
// itself: the id is the agent's English word, and a Spanish conversation
// would show the customer answering in English.
//
// The two panels of this kind share this class and one builder: they
// differ only in their rows, key and form id, which their constructors
// pass in.
class TwoChoicePresenter : public ChatBottomSheetBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    struct Choice {
        std::string id;     // what the agent receives
        std::string title;  // the row's title
        std::string label;  // the customer's answer in the conversation
    };

    TwoChoicePresenter(const std::shared_ptr<BottomSheetViewController>& vc, int staticFormId, std::string answerKey,
                       std::pair<Choice, Choice> choices);

    int staticFormId() const { return staticFormId_; }
    const std::pair<Choice, Choice>& choices() const { return choices_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }
    // A getter alone: the chosen row is set only by the table's tap, which
    // also turns Continue on.
    std::shared_ptr<veltroui::ListRowItem> selectedItem() const { return selectedItem_; }

    void presentScene() override;
    // The sheet's single-choice table chose a row.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    virtual void submitClicked();

private:
    int staticFormId_;
    std::string answerKey_;
    std::pair<Choice, Choice> choices_;
    std::shared_ptr<platform::Button> rightButton_;
    std::shared_ptr<veltroui::ListRowItem> selectedItem_;
};

} // namespace veltro
