#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"

#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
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
// The tail hangs beside the bubble's foot, from the bubble's side to this far
// from the row's edge: the user's tail's trailing distance, the agent's mirrored.
constexpr double kTailEdgeDistance = 7;
constexpr double kBubbleTailWidth = kBubbleMargin - kTailEdgeDistance;
constexpr double kBubbleTailHeight = 12;

} // namespace

std::string ChatCell::spokenLine(const MessageViewModel& message, const std::string& shown) {
    if (shown.empty()) return {};
    // The agent's line starts with the agent's name, as its bubble shows it;
    // the customer's own says it is theirs.
    if (!message.isSelfMsg) return shown;
    return StringFormatting::format(getLocalizedString("Chat.Message.FromYou"), {StringFormatting::FormatArgument(shown)});
}

std::optional<std::string> ChatCell::cutForBubble(const std::string& text) {
    if (text.size() <= kMaximumShownBytes) return std::nullopt;
    std::size_t end = kMaximumShownBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

ChatCell::ChatCell()
    : veltroui::BaseTableViewCell(platform::TableViewCell::CellStyle::standard, kReuseIdentifier),
      row_(std::make_shared<platform::StackView>()), messageTextView_(std::make_shared<platform::TextView>()),
      bubbleTailImageView_(std::make_shared<platform::ImageView>()) {
    messageTextView_->setEditable(false);
    messageTextView_->setScrollEnabled(false);
    messageTextView_->setCornerRadius(10);
    messageTextView_->setClipsToBounds(true);
    // A phone's text view keeps 8 points above and below its text and 5 at its
    // sides; the bubble keeps that room, or its text would touch its edges.
    messageTextView_->setTextContainerInset({8, 5, 8, 5});
    bubbleTailImageView_->setFixedWidth(kBubbleTailWidth);
    bubbleTailImageView_->setFixedHeight(kBubbleTailHeight);
    // The bubble fills the row between its margins, its tail beside it at the
    // side it sits on, both standing on the row's foot: the tail meets the
    // bubble's lower corner however tall the text makes it and however wide
    // the window is.
    row_->setAxis(platform::StackView::Axis::horizontal);
    row_->setAlignment(platform::StackView::Alignment::trailing);
    row_->addArrangedSubview(messageTextView_);
    row_->addArrangedSubview(bubbleTailImageView_);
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
        // A text longer than a bubble lays out in good time shows its start
        // and says that the rest was left out.
        const auto cut = cutForBubble(*message.displayText);
        const std::string cutNote = cut ? "\n" + getLocalizedString("Chat.Message.Cut") : std::string();
        std::string shown = cut ? *cut : *message.displayText;
        // The customer's own text shows as typed; the agent's through the chat's markup subset.
        // What a person types is not markup: read as such, a "<" or "&" they typed
        // would vanish or turn into formatting in their own bubble.
        if (message.isSelfMsg) {
            shown += cutNote;
            // A line that did not reach the agent says so; a tap sends it again,
            // unless the chat service refused it.
            if (message.notDelivered) {
                shown += "\n" + getLocalizedString(message.refused ? "Chat.Message.Refused" : "Chat.Message.NotDelivered");
            }
            text = StyledText::getAttributedTextForChatTypedByUser(shown);
        } else {
            text = StyledText::getAttributedTextForChat(shown);
        }
        platform::TextAttributes plain;
        plain.font = platform::Font::systemFont(VeltroConstants::CHAT_TEXT_SIZE);
        // Text the markup reader does not take shows as it came rather than
        // as an empty bubble: the words are the agent's answer, and a bubble
        // left blank would lose them (and never shows the line this cell showed before).
        if (!text) text = platform::AttributedString(shown, plain);
        text = StyledText::isolatingDirectionControls(*text);
        if (cut && !message.isSelfMsg) text->append(cutNote, plain);
    }
    // A line without text leaves the bubble empty: taking away only the styled
    // text would keep the plain text of the line a reused cell showed before.
    if (text) {
        messageTextView_->setAttributedText(text);
    } else {
        messageTextView_->setText("");
    }
    // A line is read (it was told as it came), not acted on; the keyboard
    // still reaches it, so that a person going back over the conversation
    // hears who said each line and its words. One that did not reach the
    // agent is sent again by a tap.
    const bool resends = message.isSelfMsg && message.notDelivered && !message.refused;
    const auto traits = accessibilityTraits() &
                        ~(platform::AccessibilityTraits::staticText | platform::AccessibilityTraits::readByKeys);
    setAccessibilityTraits(resends ? traits
                                   : traits | platform::AccessibilityTraits::staticText |
                                         platform::AccessibilityTraits::readByKeys);
    setAccessibilityLabel(spokenLine(message, message.spokenText ? *message.spokenText : text ? text->string() : std::string()));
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
    // The bubble keeps its margin of 12 from its side; the tail stands in that
    // margin, between the bubble and kTailEdgeDistance from the row's edge.
    row_->setLayoutMargins(self ? platform::EdgeInsets{6, kBubbleFreeSide, 6, kTailEdgeDistance}
                                : platform::EdgeInsets{6, kTailEdgeDistance, 6, kBubbleFreeSide});
    row_->insertArrangedSubview(bubbleTailImageView_, self ? 1 : 0);
    // The tail's trailing distance as a phone's cell states it, across a row as
    // wide as the screen. It does not place the tail here: the window's rows
    // are as wide as the window, not the screen, and a tail placed by it from
    // the screen's width missed its bubble (the agent's stood inside the
    // bubble's top, the user's short of a wide window's bubble).
    bubbleTailTrailing_ = self ? kTailEdgeDistance : platform::Screen::main()->bounds().width - 29;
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
