#pragma once

#include "Platform/UI/TextViewDelegate.hpp"
#include "VeltroUICommon/Cells/BaseTableViewCell.hpp"

#include <cstddef>
#include <memory>
#include <optional>

namespace platform {
class ImageView;
class StackView;
class TextView;
} // namespace platform

namespace veltro {

class MessageViewModel;

// The side of a bubble. Nothing turns a number into a side (a line knows
// whose it is), so there is no conversion from a raw value.
enum class MessageType { AgentMessage = 0, SelfMessage = 1 };

// What a cell tells its screen: a tapped link was routed inside the application.
class ChatCellDelegate {
public:
    virtual ~ChatCellDelegate() = default;
    virtual void deepLinkHandled() = 0;
};

// One text line of the conversation as a bubble: the customer's own lines on
// the trailing side in the darker grey, the agent's (and the greeting and
// notices) on the leading side in the lighter grey, each with its tail. A
// tapped link is offered to the application's router first; when the router
// takes it (and it is no sign-in link) the delegate hears of it.
class ChatCell : public veltroui::BaseTableViewCell, public platform::TextViewDelegate {
public:
    static constexpr const char* kNibName = "ChatCell";
    static constexpr const char* kReuseIdentifier = "ChatCell";
    // The longest message text a bubble lays out; beyond it the text is cut
    // and a note says so.
    static constexpr std::size_t kMaximumShownBytes = 8 * 1024;

    ChatCell();
    static std::shared_ptr<ChatCell> make();
    // What a bubble lays out of `text`: at most kMaximumShownBytes, cut where
    // a character starts. Nothing when the whole text fits.
    static std::optional<std::string> cutForBubble(const std::string& text);
    // What a screen reader says of a line that shows `shown`: the agent's
    // line as it reads (the agent's name first), the customer's own as theirs.
    static std::string spokenLine(const MessageViewModel& message, const std::string& shown);
    // The nib "ChatCell".
    static void registerNib();

    std::shared_ptr<platform::TextView> messageTextView() const { return messageTextView_; }
    std::shared_ptr<platform::ImageView> bubbleTailImageView() const { return bubbleTailImageView_; }
    std::shared_ptr<ChatCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<ChatCellDelegate>& delegate) { delegate_ = delegate; }
    // The side the bubble was last placed on, and the tail's trailing distance
    // across a row as wide as the screen. The desktop's layout has no
    // constraints to switch: the `bubbleLeading` and `bubbleTrailing` ties of
    // a bubble are the row's leading and trailing margins here, set on each
    // placing, and the tail stands in the row beside the bubble's foot.
    std::optional<MessageType> shownType() const { return shownType_; }
    double bubbleTailTrailing() const { return bubbleTailTrailing_; }

    virtual void updateCellContentWith(const MessageViewModel& message);
    virtual void arrangeBubblePositionFor(MessageType type);
    virtual void designBubbleFor(MessageType type);

    bool textViewShouldInteractWithURL(platform::TextView& textView, const std::string& url) override;

private:
    std::shared_ptr<platform::StackView> row_;
    std::shared_ptr<platform::TextView> messageTextView_;
    std::shared_ptr<platform::ImageView> bubbleTailImageView_;
    std::weak_ptr<ChatCellDelegate> delegate_;
    std::optional<MessageType> shownType_;
    double bubbleTailTrailing_ = 0;
};

} // namespace veltro
