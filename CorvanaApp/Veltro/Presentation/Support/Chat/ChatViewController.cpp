#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"

#include <algorithm>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Platform/UI/Keyboard.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextRange.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {

const platform::EdgeInsets kChatTableInsets{10, 0, 10, 0};

} // namespace

std::shared_ptr<ChatViewController> ChatViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ChatViewController>();
    screen->setPresenterObject(std::make_shared<ChatPresenter>());
    return screen;
}

std::shared_ptr<ChatPresenter> ChatViewController::presenter() const {
    return std::dynamic_pointer_cast<ChatPresenter>(presenterObject());
}

std::shared_ptr<ChatViewController> ChatViewController::self() {
    return std::static_pointer_cast<ChatViewController>(shared_from_this());
}

void ChatViewController::setMessagesArray(std::vector<std::shared_ptr<MessageViewModel>> messages) {
    messagesArray_ = std::move(messages);
    // Room for the lines still to come: the next ones copy none of these.
    messagesArray_.reserve(messagesArray_.size() + messagesArray_.size() / 4 + 16);
    rebuildTextLines();
}

void ChatViewController::rebuildTextLines() {
    textLines_.clear();
    textLines_.reserve(messagesArray_.capacity());
    for (const auto& line : messagesArray_) {
        if (line && line->isTextMessage) textLines_.push_back(line);
    }
}

// --- Life cycle ---------------------------------------------------------------

void ChatViewController::viewDidLoad() {
    messageTextViewDefaultText_ = getLocalizedString("Message");
    AppBaseViewController::viewDidLoad();
    setUpView();
    view()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    ChatUtil::sendChatWindowStatus(std::string(CHAT_WINDOW_RESTORE_STATUS));
    temporaryDataSetup();
    registerObservers();
    rizirara::ChatInteractorImpl().setCanModify(true);
}

void ChatViewController::setUpView() {
    // The form controls come from the interface files of the kit's and the application's cells.
    veltroui::ListRowCellRegistry::shared();
    ApplicationListRowCells::registerAll();
    ChatCell::registerNib();
    tableView_ = std::make_shared<platform::TableView>();
    tableView_->registerNib(ChatCell::kNibName, ChatCell::kReuseIdentifier);
    std::weak_ptr<ChatViewController> weak = self();
    auto tap = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto screen = weak.lock()) screen->hideKeyboard();
    });
    tableView_->addGestureRecognizer(tap);
    tableView_->setTableFooterView(std::make_shared<platform::View>());
    tableView_->setContentInset(kChatTableInsets);
    tableView_->setEstimatedRowHeight(84);
    tableView_->setDataSource(self());
    tableView_->setDelegate(self());

    agentTypingLabel_ = ornamentable::StyledLabel::make();
    agentTypingView_ = std::make_shared<platform::View>();
    agentTypingView_->addSubview(agentTypingLabel_);
    agentTypingView_->setLayoutMargins({4, 12, 4, 12});
    agentTypingView_->setHidden(true);

    messageTextView_ = std::make_shared<platform::TextView>();
    messageTextView_->setDelegate(self());
    // The placeholder is not written into the box as light grey text,
    // cleared as editing begins and written back when it ends on an empty
    // box: the text view here shows a placeholder of its own while it is
    // empty, so the box never holds those words as its text.
    messageTextView_->setPlaceholder(messageTextViewDefaultText_);
    messageTextView_->setCornerRadius(15);
    messageTextView_->setBorderColor(platform::Color::lightGray());
    messageTextView_->setBorderWidth(1);
    messageTextView_->setTextContainerInset({8, 10, 8, 10});
    messageTextView_->setAccessibilityLabel(messageTextViewDefaultText_);
    applyMessageViewHeight();
    sendButton_ = std::make_shared<platform::Button>();
    sendButton_->setTitle(getLocalizedString("Chat.Send"));
    sendButton_->setCornerRadius(5);
    // At least as wide as "Send" needs, and wider for a longer word ("Enviar").
    auto sendHints = sendButton_->layoutHints();
    sendHints.minimumWidth = 64;
    sendButton_->setLayoutHints(sendHints);
    sendButton_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto screen = weak.lock()) screen->sendAction();
    });
    // Said once the message is as long as a line can be, above the bar.
    lengthNote_ = std::make_shared<platform::Label>();
    lengthNote_->setNumberOfLines(0);
    lengthNote_->setFont(platform::Font::systemFont(13));
    lengthNote_->setText(getLocalizedString("Chat.Message.Longest"));
    lengthNoteView_ = std::make_shared<platform::View>();
    lengthNoteView_->addSubview(lengthNote_);
    lengthNoteView_->setLayoutMargins({4, 12, 0, 12});
    lengthNoteView_->setHidden(true);
    auto bar = std::make_shared<platform::StackView>();
    bar->setAxis(platform::StackView::Axis::horizontal);
    bar->setSpacing(8);
    bar->setLayoutMargins({8, 12, 8, 12});
    bar->addArrangedSubview(messageTextView_);
    bar->addArrangedSubview(sendButton_);
    bottomView_ = bar;
    bottomView_->setHidden(false);
    messageChanged();

    auto buttons = std::make_shared<platform::StackView>();
    buttons->setAxis(platform::StackView::Axis::vertical);
    buttons->setLayoutMargins({8, 12, 8, 12});
    buttonsView_ = buttons;
    buttonsView_->setHidden(true);

    // The lines take the room above the typing notice and the bars, and scroll there.
    tableView_->setFillsScreen(true);
    view()->addSubview(tableView_);
    view()->addSubview(agentTypingView_);
    view()->addSubview(lengthNoteView_);
    view()->addSubview(bottomView_);
    view()->addSubview(buttonsView_);
}

void ChatViewController::temporaryDataSetup() {
    // The greeting is the opening line the chat service was sent with the
    // engagement: the configured text addressed to the customer by name.
    const auto format = ConfigManager().getStringValueForKey("chat_default_message");
    const auto name = rizirara::ChatInteractorImpl().getCustomerName();
    const auto greeting = StringFormatting::format(format, {StringFormatting::FormatArgument(name)});
    messagesArray_.push_back(MessageViewModel::make(greeting, false));
    rebuildTextLines();
}

void ChatViewController::registerObservers() {
    std::weak_ptr<ChatViewController> weak = self();
    resignObservation_ = platform::NotificationCenter::defaultCenter()->addObserver(
        platform::Application::kWillResignActiveNotification, [weak](const platform::Notification&) {
            if (auto screen = weak.lock()) screen->resigningActive();
        });
}

void ChatViewController::deRegisterObservers() {
    if (resignObservation_) platform::NotificationCenter::defaultCenter()->removeObserver(*resignObservation_);
    resignObservation_.reset();
}

void ChatViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    setUpNavBar();
    if (auto chat = presenter()) {
        chat->loadChatFromMemory();
        chat->checkForForms();
    }
}

void ChatViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    resetInset();
    scrollChatToBottom();
    if (auto chat = presenter()) {
        chat->reportTrackStartAChatPage(std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT));
    }
    // Going back never returns to the set-up form beneath.
    if (auto navigation = navigationController()) {
        auto stack = navigation->viewControllers();
        if (stack.size() >= 2 && std::dynamic_pointer_cast<ChatSurveyViewController>(stack[stack.size() - 2])) {
            stack.erase(stack.end() - 2);
            navigation->setViewControllers(std::move(stack), false);
        }
    }
}

void ChatViewController::viewWillDisappear(bool animated) {
    deRegisterObservers();
    hideKeyboard();
    if (auto chat = presenter()) chat->saveTranscript(messagesArray_);
    AppBaseViewController::viewWillDisappear(animated);
}

void ChatViewController::resigningActive() {
    if (auto chat = presenter()) chat->saveTranscript(messagesArray_);
}

std::optional<std::string> ChatViewController::navigationTitle() { return getLocalizedString("Chat.Title"); }

void ChatViewController::setUpNavBar() {
    std::weak_ptr<ChatViewController> weak = self();
    auto hide = platform::BarButtonItem::withImage(platform::Image::named("down-arrow"), [weak] {
        if (auto screen = weak.lock()) screen->hideButtonTapped();
    });
    hide->setAccessibilityLabel(getLocalizedString("Chat.Hide"));
    navigationItem().setLeftBarButtonItem(hide);
    std::shared_ptr<platform::BarButtonItem> right;
    if (rizirara::ChatInteractorImpl().isChatSessionAlive()) {
        right = platform::BarButtonItem::withTitle(getLocalizedString("End"), [weak] {
            if (auto screen = weak.lock()) screen->endButtonTapped();
        });
    } else {
        right = platform::BarButtonItem::withTitle(getLocalizedString("Cancel"), [weak] {
            if (auto screen = weak.lock()) screen->dismissChatScreen();
        });
    }
    right->setTintColor(veltroui::Colors::appBlueColor());
    navigationItem().setRightBarButtonItem(right);
}

// --- Lines ----------------------------------------------------------------------

void ChatViewController::appendChatWith(const std::shared_ptr<MessageViewModel>& message) {
    if (!message || !rizirara::ChatInteractorImpl().canModifyUI()) return;
    if (!message->isSelfMsg) {
        const std::optional<std::string> last = messagesArray_.empty() ? std::nullopt : messagesArray_.back()->displayText;
        if (message->displayText == last && message->displayText != getLocalizedString("Chat.Connecting.Title")) return;
    }
    // A person reading earlier lines keeps their place when the agent writes;
    // their own line always comes into sight, and so does the next line after
    // one taller than the room that was brought into sight by its top.
    const bool follow =
        message->isSelfMsg || !tableView_ || tableView_->isScrolledToEnd() || tableView_->followsLastRow();
    messagesArray_.push_back(message);
    // The agent's line (a notice, the greeting) is said wherever the person is: in the field, writing.
    // It is said as its bubble reads: through the chat's markup, never by its tags, and no more
    // of a very long line than its bubble shows.
    if (!message->isSelfMsg && message->isTextMessage && message->displayText) {
        const auto cut = ChatCell::cutForBubble(*message->displayText);
        const std::string& shown = cut ? *cut : *message->displayText;
        const auto read = StyledText::getAttributedTextForChat(shown);
        platform::AccessibilityNotice::postAnnouncement(message->spokenText ? *message->spokenText
                                                        : read                ? read->string()
                                                                              : shown);
    }
    if (!message->isTextMessage || !tableView_) return reloadRows(follow);
    // A new line is one row more at the end: the rows above keep their cells
    // and heights, so a long conversation costs no more than a short one.
    textLines_.push_back(message);
    setDefaultInset();
    tableView_->insertRows({{0, static_cast<int>(textLines_.size()) - 1}});
    if (follow) scrollChatToBottom();
}

void ChatViewController::reloadTable() {
    rebuildTextLines();
    reloadRows(true);
}

void ChatViewController::reloadRows(bool scrollToNewest) {
    setDefaultInset();
    if (tableView_) tableView_->reloadData();
    if (scrollToNewest) scrollChatToBottom();
}

void ChatViewController::scrollChatToBottom() {
    if (!tableView_ || messagesArray_.size() <= 2 || textLines_.empty()) return;
    if (tableView_->numberOfRows(0) != static_cast<int>(textLines_.size())) return;
    // The table scrolls only as far as the newest line needs to be in sight,
    // and keeps it there while its rows are measured: a line taller than the
    // room therefore shows its end, not its top, and the person scrolls up to
    // its first words (a screen reader says it whole as it comes in). Put by
    // its top, the line is no longer the one the table follows, and the window
    // measuring its rows takes the offset back, so the agent's next line
    // would stay out of sight.
    tableView_->scrollToRow({0, static_cast<int>(textLines_.size()) - 1}, true);
}

int ChatViewController::numberOfRowsInSection(platform::TableView&, int) { return static_cast<int>(textLines_.size()); }

std::shared_ptr<platform::TableViewCell> ChatViewController::cellForRowAt(platform::TableView& table,
                                                                          const platform::IndexPath& indexPath) {
    auto cell = std::dynamic_pointer_cast<ChatCell>(table.dequeueReusableCell(ChatCell::kReuseIdentifier));
    if (!cell || indexPath.row < 0 || indexPath.row >= static_cast<int>(textLines_.size())) {
        return std::make_shared<veltroui::BaseTableViewCell>();
    }
    cell->updateCellContentWith(*textLines_[indexPath.row]);
    cell->setDelegate(self());
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::none);
    return cell;
}

void ChatViewController::didSelectRowAt(platform::TableView&, const platform::IndexPath& indexPath) {
    if (indexPath.row < 0 || indexPath.row >= static_cast<int>(textLines_.size())) return;
    const auto& line = textLines_[indexPath.row];
    if (line->isSelfMsg && line->notDelivered && !line->refused) {
        if (auto chat = presenter()) chat->resend(line);
    }
}

// --- Controls -------------------------------------------------------------------

void ChatViewController::enableMessageControls() {
    if (messageTextView_) messageTextView_->setEditable(true);
    messageChanged();
}

void ChatViewController::disableMessageControls() {
    if (messageTextView_) messageTextView_->setEditable(false);
    if (sendButton_) sendButton_->setEnabled(false);
}

void ChatViewController::hideKeyboard() {
    if (messageTextView_) messageTextView_->resignFirstResponder();
}

void ChatViewController::endButtonTapped() {
    disableMessageControls();
    if (auto chat = presenter()) {
        chat->endChat();
        chat->reportTrackEndChatPage(std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_END));
    }
    addDoneButton();
}

void ChatViewController::addDoneButton() {
    if (messageTextView_) messageTextView_->setText("");
    navigationItem().setLeftBarButtonItem(nullptr);
    navigationItem().setHidesBackButton(true);
    std::weak_ptr<ChatViewController> weak = self();
    auto done = platform::BarButtonItem::withTitle(getLocalizedString("Done"), [weak] {
        if (auto screen = weak.lock()) screen->dismissChatScreen();
    });
    done->setTintColor(veltroui::Colors::appBlueColor());
    navigationItem().setRightBarButtonItem(done);
}

void ChatViewController::dismissChatScreen() {
    popVC(false);
    rizirara::ChatInteractorImpl().setChatStatus(false);
}

void ChatViewController::hideButtonTapped() {
    ChatUtil::sendChatWindowStatus(std::string(CHAT_WINDOW_MINIMIZE_STATUS));
    if (auto chat = presenter()) chat->reportChatHide();
    takeChatToBackground();
}

void ChatViewController::takeChatToBackground() {
    if (auto chat = presenter()) chat->keepCheckingForMessagesInBackground();
    auto navigation = navigationController();
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    auto me = shared_from_this();
    auto found = std::find(stack.begin(), stack.end(), me);
    if (found == stack.end()) return;
    stack.erase(found);
    navigation->setViewControllers(std::move(stack), false);
}

void ChatViewController::deepLinkHandled() { takeChatToBackground(); }

// --- Message box ----------------------------------------------------------------

bool ChatViewController::textViewShouldBeginEditing(platform::TextView&) {
    setDefaultInset();
    return true;
}

bool ChatViewController::textViewShouldChangeText(platform::TextView& textView, platform::TextRange range,
                                                  const std::string& replacement) {
    const std::string text = textView.text();
    const std::string changed = platform::TextRanges::replacingGraphemes(text, range, replacement);
    if (rizirara::SendMessageRequestEntity::fits(changed)) return true;
    // What fits of the replacement, cut where a character starts.
    const std::size_t others = changed.size() - replacement.size();
    const std::size_t room =
        rizirara::SendMessageRequestEntity::kLongestMessageBytes > others
            ? rizirara::SendMessageRequestEntity::kLongestMessageBytes - others
            : 0;
    std::size_t keep = 0;
    for (const std::size_t boundary : platform::Graphemes::boundaries(replacement)) {
        if (boundary > room) break;
        keep = boundary;
    }
    // Nothing of it fits: the message stays as it was (it is at its longest).
    const std::string kept = keep > 0 ? platform::TextRanges::replacingGraphemes(text, range, replacement.substr(0, keep)) : text;
    cutAt_ = kept.size();
    if (keep > 0) {
        textView.setText(kept);
        textViewDidChange(textView);
    } else {
        messageChanged();
    }
    return false;
}

void ChatViewController::textViewDidChange(platform::TextView& textView) {
    messageChanged();
    // Emptied, the field is one line high again, as after a send.
    if (textView.text().empty() && messageViewHeight_ != messageTextViewDefaultHeight) {
        messageViewHeight_ = messageTextViewDefaultHeight;
        applyMessageViewHeight();
        textView.setScrollEnabled(true);
        return;
    }
    if (messageViewHeight_ >= messageTextViewHeightLimit) return;
    const double width = textView.frame().width > 0 ? textView.frame().width : 240;
    const double fitted = textView.contentFittingHeight(width);
    if (messageTextViewHeightLimit >= fitted + messageTextViewHeightIncrement && fitted > messageViewHeight_) {
        containerViewHeight_ += messageTextViewHeightIncrement;
        messageViewHeight_ = fitted + messageTextViewHeightIncrement;
        applyMessageViewHeight();
        textView.setScrollEnabled(false);
    } else {
        textView.setScrollEnabled(true);
    }
}

void ChatViewController::sendAction() {
    if (!messageTextView_) return;
    const std::string text = messageTextView_->text();
    if (text != messageTextViewDefaultText_ && !text.empty()) {
        if (auto chat = presenter()) chat->sendRegularMessage(text);
    }
    messageTextView_->setText("");
    messageViewHeight_ = messageTextViewDefaultHeight;
    applyMessageViewHeight();
    messageChanged();
}

void ChatViewController::messageChanged() {
    const std::string text = messageTextView_ ? messageTextView_->text() : std::string();
    if (sendButton_) sendButton_->setEnabled(messageTextView_ && messageTextView_->isEditable() && !text.empty());
    if (!lengthNoteView_) return;
    // What was typed or pasted was cut to what a line carries, and the
    // message is no shorter since; or no room is left for one more character.
    if (cutAt_ && text.size() < *cutAt_) cutAt_.reset();
    const bool longest = cutAt_ || !rizirara::SendMessageRequestEntity::fits(text + " ");
    if (longest == !lengthNoteView_->isHidden()) return;
    lengthNoteView_->setHidden(!longest);
    if (longest) platform::AccessibilityNotice::postAnnouncement(lengthNote_->text());
}

// The field is as tall as the height it has grown to, whatever its text: past
// the limit the text scrolls inside it, and the conversation above keeps its room.
void ChatViewController::applyMessageViewHeight() {
    if (!messageTextView_) return;
    auto hints = messageTextView_->layoutHints();
    hints.height = messageViewHeight_;
    messageTextView_->setLayoutHints(hints);
}

// --- Keyboard and insets --------------------------------------------------------

void ChatViewController::setDefaultInset() {
    if (!tableView_) return;
    tableView_->setContentInset(kChatTableInsets);
    tableView_->setScrollIndicatorInsets(kChatTableInsets);
}

void ChatViewController::resetInset() {
    if (tableView_) tableView_->setContentInset(kChatTableInsets);
}

void ChatViewController::keyBoardWillShow(const platform::Notification& notification) {
    if (isKeyboardShown_) return;
    isKeyboardShown_ = true;
    auto height = notification.userInfo.find(platform::Keyboard::kHeightKey);
    if (height == notification.userInfo.end() || !height->is_number() || !tableView_) return;
    const double k = height->get<double>();
    const platform::EdgeInsets insets{10, 0, k, 0};
    tableView_->setContentInset(insets);
    messageViewBottom_ = k;
    if (!textLines_.empty()) tableView_->scrollToRow({0, static_cast<int>(textLines_.size()) - 1}, true);
    tableView_->setScrollIndicatorInsets(insets);
}

void ChatViewController::keyBoardWillHide(const platform::Notification&) {
    if (!isKeyboardShown_) return;
    isKeyboardShown_ = false;
    messageViewBottom_ = 0;
}

void ChatViewController::keyBoardDidHide(const platform::Notification&) {
    setDefaultInset();
    scrollChatToBottom();
}

void ChatViewController::touchesBegan() {
    AppBaseViewController::touchesBegan();
    setDefaultInset();
}

} // namespace veltro
