#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"

#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <vector>

namespace veltro {

namespace {

constexpr double kBubbleMargin = 12;
// The room left beside a bubble on the side it does not sit on.
constexpr double kBubbleFreeSide = 60;
constexpr double kBubbleTailWidth = 10;

} // namespace

ChatCell::ChatCell()
    : veltroui::BaseTableViewCell(platform::TableViewCell::CellStyle::standard, kReuseIdentifier),
      row_(std::make_shared<platform::StackView>()), messageTextView_(std::make_shared<platform::TextView>()),
      bubbleTailImageView_(std::make_shared<platform::ImageView>()) {
    messageTextView_->setEditable(false);
    messageTextView_->setScrollEnabled(false);
    messageTextView_->setCornerRadius(10);
    bubbleTailImageView_->setFixedWidth(kBubbleTailWidth);
    bubbleTailImageView_->setFixedHeight(kBubbleTailWidth);
    // The bubble fills the row between its margins; the tail hangs at the side it sits on.
    row_->setAxis(platform::StackView::Axis::vertical);
    row_->addArrangedSubview(messageTextView_);
    row_->addSubview(bubbleTailImageView_);
    if (auto content = std::dynamic_pointer_cast<platform::StackView>(contentView())) {
        content->addArrangedSubview(row_);
    } else {
        contentView()->addSubview(row_);
    }
}

std::shared_ptr<ChatCell> ChatCell::make() {
    auto cell = std::make_shared<ChatCell>();
    cell->messageTextView_->setDelegate(cell);
    return cell;
}

void ChatCell::registerNib() {
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void ChatCell::updateCellContentWith(const MessageViewModel& message) {
    std::optional<platform::AttributedString> text;
    if (message.displayText) {
        // The customer's own text shows as typed; the agent's through the chat's markup subset.
        if (message.isSelfMsg) {
            // A line that did not reach the agent says so; a tap sends it again.
            const auto shown = message.notDelivered
                                   ? *message.displayText + "\n" + getLocalizedString("Chat.Message.NotDelivered")
                                   : *message.displayText;
            text = StyledText::getAttributedTextForChatTypedByUser(shown);
        } else {
            text = StyledText::getAttributedTextForChat(*message.displayText);
        }
        // Text the markup reader does not take shows as it came, never as the
        // line this cell showed before.
        if (!text) {
            platform::TextAttributes plain;
            plain.font = platform::Font::systemFont(VeltroConstants::CHAT_TEXT_SIZE);
            text = platform::AttributedString(*message.displayText, plain);
        }
        text = StyledText::isolatingDirectionControls(*text);
    }
    messageTextView_->setAttributedText(text);
    const auto type = message.isSelfMsg ? MessageType::SelfMessage : MessageType::AgentMessage;
    designBubbleFor(type);
    arrangeBubblePositionFor(type);
}

void ChatCell::designBubbleFor(MessageType type) {
    const double grey = type == MessageType::SelfMessage ? 195.0 / 255.0 : 239.0 / 255.0;
    messageTextView_->setBackgroundColor(platform::Color{grey, grey, grey, 1.0});
    messageTextView_->setTextColor(platform::Color::black());
    bubbleTailImageView_->setImageNamed(type == MessageType::SelfMessage ? "RightBubble_Mediumgrey"
                                                                          : "LeftBubble_Lightgrey");
}

void ChatCell::arrangeBubblePositionFor(MessageType type) {
    const bool self = type == MessageType::SelfMessage;
    row_->setLayoutMargins(self ? platform::EdgeInsets{6, kBubbleFreeSide, 6, kBubbleMargin}
                                : platform::EdgeInsets{6, kBubbleMargin, 6, kBubbleFreeSide});
    bubbleTailTrailing_ = self ? 7 : platform::Screen::main()->bounds().width - 29;
    const double width = platform::Screen::main()->bounds().width;
    bubbleTailImageView_->setFrame({width - bubbleTailTrailing_ - kBubbleTailWidth, 6, kBubbleTailWidth, kBubbleTailWidth});
    shownType_ = type;
    setNeedsLayout();
}

bool ChatCell::textViewShouldInteractWithURL(platform::TextView&, const std::string& url) {
    if (!DeepLinkHandler::handleDeepLinking(url)) return true;
    if (DeepLinkHandler::getActionURI(url) != std::optional<std::string>("LOGIN")) {
        if (auto told = delegate()) told->deepLinkHandled();
    }
    return false;
}

} // namespace veltro
