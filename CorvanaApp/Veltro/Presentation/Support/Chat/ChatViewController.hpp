#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"
#include "Platform/UI/TableViewDelegate.hpp"
#include "Platform/UI/TextViewDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
class Label;
class TableView;
class TextView;
class View;
} // namespace platform

namespace veltro {

class ChatPresenter;
class MessageViewModel;

// The conversation of a live chat: the lines as bubbles, the message box
// and send button (or, while the agent asks for a form, the form's control in
// their place), the agent-typing notice. The down-arrow hides the chat while
// it goes on in the background; "End" ends it; "Done" and "Cancel" leave.
//
// Only text lines become rows; the screen keeps them in a list of its own,
// rebuilt when the lines change, so row counts and cells are answered from it.
class ChatViewController : public AppBaseViewController,
                           public ChatCellDelegate,
                           public platform::TextViewDelegate,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate {
public:
    static constexpr double messageTextViewHeightLimit = 100;
    static constexpr double messageTextViewHeightIncrement = 8;
    static constexpr double messageTextViewDefaultHeight = 38;

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ChatViewController> makeScene();

    std::shared_ptr<ChatPresenter> presenter() const;

    const std::string& messageTextViewDefaultText() const { return messageTextViewDefaultText_; }
    const std::optional<std::string>& chatReason() const { return chatReason_; }
    void setChatReason(std::optional<std::string> reason) { chatReason_ = std::move(reason); }
    std::shared_ptr<platform::TableView> tableView() const { return tableView_; }
    std::shared_ptr<platform::View> bottomView() const { return bottomView_; }
    std::shared_ptr<platform::Button> sendButton() const { return sendButton_; }
    std::shared_ptr<platform::TextView> messageTextView() const { return messageTextView_; }
    std::shared_ptr<platform::View> buttonsView() const { return buttonsView_; }
    std::shared_ptr<platform::View> agentTypingView() const { return agentTypingView_; }
    std::shared_ptr<ornamentable::StyledLabel> agentTypingLabel() const { return agentTypingLabel_; }
    std::shared_ptr<platform::View> buttonsViewSubview() const { return buttonsViewSubview_; }
    void setButtonsViewSubview(std::shared_ptr<platform::View> view) { buttonsViewSubview_ = std::move(view); }
    double containerViewHeight() const { return containerViewHeight_; }
    double messageViewHeight() const { return messageViewHeight_; }
    double messageViewBottom() const { return messageViewBottom_; }
    const std::vector<std::shared_ptr<MessageViewModel>>& messagesArray() const { return messagesArray_; }
    void setMessagesArray(std::vector<std::shared_ptr<MessageViewModel>> messages);
    // The text lines, the rows' lines in order.
    const std::vector<std::shared_ptr<MessageViewModel>>& textLines() const { return textLines_; }
    bool isKeyboardShown() const { return isKeyboardShown_; }

    // --- Life cycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    void keyBoardWillShow(const platform::Notification& notification) override;
    void keyBoardWillHide(const platform::Notification& notification) override;
    void keyBoardDidHide(const platform::Notification& notification) override;
    // A touch on the screen's own view (not on a line or a bar) closes the
    // keyboard and gives the lines their usual insets back.
    void touchesBegan() override;

    // --- What the presenter drives ---
    // Adds one line: nothing once the chat has ended; an agent line that repeats
    // the previous line is dropped (the connecting notice never is).
    virtual void appendChatWith(const std::shared_ptr<MessageViewModel>& message);
    // The lines changed in place (a line marked not delivered): rows again.
    virtual void reloadTable();
    virtual void scrollChatToBottom();
    virtual void enableMessageControls();
    virtual void disableMessageControls();
    virtual void hideKeyboard();
    virtual void addDoneButton();
    virtual void endButtonTapped();

    // --- The person's actions ---
    virtual void hideButtonTapped();
    virtual void takeChatToBackground();
    virtual void dismissChatScreen();
    virtual void sendAction();
    virtual void resigningActive();
    void deepLinkHandled() override;

    // --- Message box, table ---
    bool textViewShouldBeginEditing(platform::TextView& textView) override;
    // The message holds no more than a chat line carries: an edit past that
    // (a long text pasted) keeps what fits, and a note says why.
    bool textViewShouldChangeText(platform::TextView& textView, platform::TextRange range,
                                  const std::string& replacement) override;
    void textViewDidChange(platform::TextView& textView) override;
    // The note shown once the message is as long as a line can be.
    std::shared_ptr<platform::Label> lengthNote() const { return lengthNote_; }
    int numberOfRowsInSection(platform::TableView& table, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView& table,
                                                          const platform::IndexPath& indexPath) override;
    // A tap on an undelivered line of the customer sends it again.
    void didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) override;

private:
    // Private, and the placeholder text has no setter: each is one step of
    // loading, appearing or the keyboard's coming and going, run by those in
    // its place, and run alone it would set insets, bar buttons or observers
    // twice; the placeholder is the localised "Message", which the box
    // compares its text with before it sends.
    void setUpView();
    void setUpNavBar();
    void temporaryDataSetup();
    void setDefaultInset();
    void applyMessageViewHeight();
    // Send answers only while there is a message; the length note shows
    // (and is said) once the message has reached the longest a line can be,
    // and goes once it is shorter.
    void messageChanged();
    void resetInset();
    void registerObservers();
    void deRegisterObservers();
    void rebuildTextLines();
    // The table reloaded from the text lines as they are, then scrolled to the
    // newest line when `scrollToNewest`.
    void reloadRows(bool scrollToNewest);
    std::shared_ptr<ChatViewController> self();

    std::string messageTextViewDefaultText_;
    std::optional<std::string> chatReason_;
    std::shared_ptr<platform::TableView> tableView_;
    std::shared_ptr<platform::View> bottomView_;
    std::shared_ptr<platform::Button> sendButton_;
    std::shared_ptr<platform::TextView> messageTextView_;
    std::shared_ptr<platform::View> lengthNoteView_;
    std::shared_ptr<platform::Label> lengthNote_;
    std::shared_ptr<platform::View> buttonsView_;
    std::shared_ptr<platform::View> agentTypingView_;
    std::shared_ptr<ornamentable::StyledLabel> agentTypingLabel_;
    std::shared_ptr<platform::View> buttonsViewSubview_;
    double containerViewHeight_ = 54;
    double messageViewHeight_ = messageTextViewDefaultHeight;
    double messageViewBottom_ = 0;
    // The message's length when what was typed or pasted last had to be cut
    // (or refused) to what a line carries; none once it is shorter.
    std::optional<std::size_t> cutAt_;
    std::vector<std::shared_ptr<MessageViewModel>> messagesArray_;
    std::vector<std::shared_ptr<MessageViewModel>> textLines_;
    bool isKeyboardShown_ = false;
    std::optional<std::uint64_t> resignObservation_;
};

} // namespace veltro
