#include "ScreenRenderTest.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "Platform/Qt/QtKeyboardFocus.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/support/ChatSandboxTest.hpp"
#include "tests/support/TestPaths.hpp"

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace chat_screens_render_tests {

using platform::UIDriver;

// The support chat's screens in the window, reached as a person reaches them
// through the Sandbox. The grabs are left in the build folder for a person to look at.
class ChatScreensRenderTest : public veltro::testing::RenderedScreenTest<veltro::testing::ChatSandboxTest> {
protected:
    void SetUp() override {
        RenderedScreenTest::SetUp();
        // The application's own pictures: the bubbles' tails among them.
        std::filesystem::create_directory_symlink(std::filesystem::path(VELTRO_SHIPPED_RESOURCES) / "Images",
                                                  resources / "Images");
    }
    static QString text(const std::string& key) { return QString::fromStdString(veltro::getLocalizedString(key)); }

    // The window's rectangle of the widget that shows `view` (empty when none does).
    QRect shownRect(const platform::View& view) {
        QWidget* w = renderer->widgetFor(view);
        if (!w || !w->isVisibleTo(root())) return {};
        return QRect(qttest::placeIn(w, root()), w->size());
    }

    // Whether the bubble of the table's last row shows whole between the top of
    // the lines and the message bar.
    ::testing::AssertionResult lastLineInSight(const veltro::ChatViewController& chat) {
        auto table = chat.tableView();
        const int rows = table->numberOfRows(0);
        auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(table->cellForRow({0, rows - 1}));
        if (!cell) return ::testing::AssertionFailure() << "row " << rows - 1 << " has no cell";
        const QRect bubble = shownRect(*cell->messageTextView());
        const QRect lines = shownRect(*table);
        const QRect bar = shownRect(*chat.messageTextView());
        if (bubble.isEmpty() || bar.isEmpty()) return ::testing::AssertionFailure() << "the bubble or the bar is not shown";
        if (!lines.contains(bubble) || bubble.bottom() > bar.top()) {
            return ::testing::AssertionFailure() << "the last bubble at y " << bubble.top() << "-" << bubble.bottom()
                                                 << ", the lines " << lines.top() << "-" << lines.bottom()
                                                 << ", the bar from " << bar.top();
        }
        return ::testing::AssertionSuccess();
    }

    // Every bubble in sight sits on its speaker's side: the customer's lines
    // nearer the right edge of the lines, the agent's nearer the left, each
    // with its tail against its foot on that side.
    ::testing::AssertionResult everyBubbleOnItsSide(const veltro::ChatViewController& chat) {
        const QRect lines = shownRect(*chat.tableView());
        std::vector<std::shared_ptr<veltro::MessageViewModel>> rows;
        for (const auto& line : chat.messagesArray()) {
            if (line->isTextMessage) rows.push_back(line);
        }
        int seen = 0;
        for (const auto& shown : chat.tableView()->visibleCells()) {
            auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(shown);
            auto path = cell ? chat.tableView()->indexPathForCell(*cell) : std::nullopt;
            if (!path || path->row >= static_cast<int>(rows.size())) continue;
            const QRect bubble = shownRect(*cell->messageTextView());
            if (bubble.isEmpty() || !bubble.intersects(lines)) continue;
            const auto& line = rows[path->row];
            const int leftGap = bubble.left() - lines.left();
            const int rightGap = lines.right() - bubble.right();
            if (line->isSelfMsg ? leftGap <= rightGap : leftGap >= rightGap) {
                return ::testing::AssertionFailure() << "\"" << line->displayText.value_or("") << "\" ("
                                                     << (line->isSelfMsg ? "customer" : "agent") << ") shows "
                                                     << leftGap << " from the left, " << rightGap << " from the right";
            }
            const QRect tail = shownRect(*cell->bubbleTailImageView());
            const bool touches = line->isSelfMsg ? tail.left() == bubble.right() + 1 : tail.right() == bubble.left() - 1;
            if (tail.isEmpty() || !touches || tail.bottom() != bubble.bottom()) {
                return ::testing::AssertionFailure()
                       << "\"" << line->displayText.value_or("") << "\": the bubble " << bubble.left() << "-"
                       << bubble.right() << " by " << bubble.top() << "-" << bubble.bottom() << ", its tail "
                       << tail.left() << "-" << tail.right() << " by " << tail.top() << "-" << tail.bottom();
            }
            ++seen;
        }
        if (seen == 0) return ::testing::AssertionFailure() << "no bubble in sight";
        return ::testing::AssertionSuccess();
    }

    // The scroll bar a person drags to move through the lines.
    QScrollBar* linesBar(const veltro::ChatViewController& chat) {
        QWidget* table = renderer->widgetFor(*chat.tableView());
        return table ? table->findChild<QScrollBar*>() : nullptr;
    }
};

TEST_F(ChatScreensRenderTest, TheSetUpFormShowsTheFieldsTheReasonsAndStart) {
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    fillForm(*survey, {});
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), text("Chat.Connect.Specialist")));
    EXPECT_TRUE(qttest::showsLabel(root(), "My bill"));
    EXPECT_GT(qttest::saveGrab(root(), "chat-set-up-form"), 0u);
}

TEST_F(ChatScreensRenderTest, TheChatShowsItsLinesAndAFormButton) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "hi"));
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->advance(1);
    draw();
    EXPECT_TRUE(formButton(*chat));
    EXPECT_GT(qttest::saveGrab(root(), "chat-lines-and-form-button"), 0u);
}

// The send button shows its whole word however long: the Spanish "Enviar"
// showed as ":nvia" in a button as wide as "Send" needs.
TEST_F(ChatScreensRenderTest, TheSendButtonShowsAWordLongerThanSend) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    for (const char* word : {"Send", "Enviar", "Reenviar"}) {
        SCOPED_TRACE(word);
        chat->sendButton()->setTitle(word);
        draw();
        auto* button = qobject_cast<QPushButton*>(renderer->widgetFor(*chat->sendButton()));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text().toStdString(), word);
        EXPECT_GE(button->width(), button->sizeHint().width()) << "the whole word on its line";
        EXPECT_GE(button->width(), 64);
        EXPECT_LE(shownRect(*chat->sendButton()).right(), root()->width()) << "the bar stays in the window";
    }
}

// The lines fill the room above the message bar and the newest comes into
// sight as it arrives; a person who scrolled up to read keeps their place until
// they send a line themselves.
TEST_F(ChatScreensRenderTest, TheNewestLineComesIntoSightUnlessThePersonScrolledUp) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    draw();
    const QRect bar = shownRect(*chat->messageTextView());
    ASSERT_FALSE(bar.isEmpty());
    EXPECT_GT(bar.bottom(), root()->height() - 80) << "the message bar sits at the foot of the window";
    for (int i = 1; i <= 12; ++i) {
        chat->appendChatWith(veltro::MessageViewModel::make(
            "Line " + std::to_string(i) + " of what the agent has to say about the bill, long enough to wrap.", false));
        draw();
        ASSERT_TRUE(lastLineInSight(*chat)) << "after agent line " << i;
    }
    EXPECT_EQ(shownRect(*chat->messageTextView()), bar) << "the bar stays where it was";
    qttest::saveGrab(root(), "chat-newest-line-in-sight");

    auto* scroll = linesBar(*chat);
    ASSERT_TRUE(scroll && scroll->isVisible());
    scroll->setValue(0);
    draw();
    chat->appendChatWith(veltro::MessageViewModel::make("A line while the person reads the first ones.", false));
    draw();
    EXPECT_EQ(scroll->value(), 0) << "reading earlier lines, the person keeps their place";
    EXPECT_FALSE(lastLineInSight(*chat));

    chat->appendChatWith(veltro::MessageViewModel::make("My own line", true));
    draw();
    EXPECT_TRUE(lastLineInSight(*chat)) << "the person's own line comes into sight";
}

// Each line of the conversation is a stop of the keyboard, said by who said
// it and its words, so that a person can go back over what was said: read,
// not pressed. A line of the customer's that did not reach the agent is a
// button (a tap sends it again), and is read once more when it is delivered.
TEST_F(ChatScreensRenderTest, EachLineIsAStopSaidByWhoSaidItAndItsWords) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    auto unsent = veltro::MessageViewModel::make("Is my bill paid?", true);
    unsent->notDelivered = true;
    chat->appendChatWith(veltro::MessageViewModel::make("Ann: The agent's answer, with a few words more.", false));
    chat->appendChatWith(veltro::MessageViewModel::make("My question", true));
    chat->appendChatWith(unsent);
    draw();
    const auto rowStops = [&] {
        const auto stops = platform::QtKeyboardFocus::controlsIn(root());
        std::vector<std::string> met;
        for (const auto& shown : chat->tableView()->visibleCells()) {
            auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(shown);
            QWidget* w = cell ? renderer->widgetFor(*cell) : nullptr;
            if (!w || std::find(stops.begin(), stops.end(), w) == stops.end()) continue;
            auto* face = QAccessible::queryAccessibleInterface(w);
            const bool read = face && face->role() == QAccessible::StaticText;
            met.push_back((read ? "read " : "pressed ") + (face ? face->text(QAccessible::Name).toStdString() : ""));
        }
        return met;
    };
    const auto yours = [](const std::string& words) {
        return veltro::StringFormatting::format(veltro::getLocalizedString("Chat.Message.FromYou"), {words});
    };
    const auto last = rowStops();
    ASSERT_GE(last.size(), 3u);
    const std::vector<std::string> newest(last.end() - 3, last.end());
    EXPECT_EQ(newest, (std::vector<std::string>{"read Ann: The agent's answer, with a few words more.",
                                                "read " + yours("My question"),
                                                "pressed " + yours("Is my bill paid?\n" + veltro::getLocalizedString(
                                                                             "Chat.Message.NotDelivered"))}));
    unsent->notDelivered = false;
    chat->reloadTable();
    draw();
    EXPECT_EQ(rowStops().back(), "read " + yours("Is my bill paid?"));
}

// Rows scrolled away lend their cells and widgets to the rows coming in; every
// bubble still shows on its speaker's side, also after the lines are reloaded
// (a return to the chat).
TEST_F(ChatScreensRenderTest, ReusedBubblesStayOnTheirSpeakersSide) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    // Lines of both sides, one and several lines long, as form answers are.
    for (int i = 1; i <= 16; ++i) {
        const bool mine = i % 3 == 0 || i % 5 == 0;
        const std::string text = mine ? (i % 2 ? "My question " + std::to_string(i) : "Account Number: ****\nRouting Number: ****")
                                      : "The agent's answer " + std::to_string(i) + ", with a few words more.";
        chat->appendChatWith(veltro::MessageViewModel::make(text, mine));
        draw();
        ASSERT_TRUE(everyBubbleOnItsSide(*chat)) << "after line " << i;
    }
    auto* scroll = linesBar(*chat);
    ASSERT_TRUE(scroll);
    const auto scrollThrough = [&](const std::string& when) {
        for (int value = scroll->maximum(); value >= 0; value -= 37) {
            scroll->setValue(value);
            draw();
            ASSERT_TRUE(everyBubbleOnItsSide(*chat)) << when << ", scrolled to " << value;
        }
    };
    scrollThrough("before the reload");
    chat->reloadTable();
    draw();
    EXPECT_TRUE(everyBubbleOnItsSide(*chat)) << "after the reload";
    scrollThrough("after the reload");
    qttest::saveGrab(root(), "chat-bubbles-after-reload");
}

// Each bubble's tail stands beside the bubble's lower corner on its speaker's
// side, touching it, in the bubble's own grey, in a narrow window and in a
// wide one: just outside the bubble's foot on that side the window draws the
// bubble's grey, and beside its top the page's ground.
TEST_F(ChatScreensRenderTest, EachBubblesTailMeetsItsLowerCornerOnItsSpeakersSide) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    chat->appendChatWith(veltro::MessageViewModel::make(
        "Ann: An answer of the agent's long enough to take two lines in a narrow window.", false));
    chat->appendChatWith(veltro::MessageViewModel::make("My question", true));
    for (const int width : {320, 900}) {
        SCOPED_TRACE(std::to_string(width) + " wide");
        root()->resize(width, 760);
        draw();
        const QImage shown = qttest::pixels(root());
        auto table = chat->tableView();
        const int rows = table->numberOfRows(0);
        for (const int row : {rows - 2, rows - 1}) {
            auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(table->cellForRow({0, row}));
            ASSERT_TRUE(cell);
            const bool self = cell->shownType() == veltro::MessageType::SelfMessage;
            SCOPED_TRACE(self ? "the customer's line" : "the agent's line");
            const QRect bubble = shownRect(*cell->messageTextView());
            ASSERT_FALSE(bubble.isEmpty());
            ASSERT_GT(bubble.height(), 14);
            const int grey = self ? 195 : 239;
            // Two points out from the bubble's side, where its tail belongs.
            const int besideTail = self ? bubble.right() + 2 : bubble.left() - 2;
            // The room the bubble leaves on its other side.
            const QColor ground = shown.pixelColor(self ? bubble.left() - 20 : bubble.right() + 20, bubble.center().y());
            ASSERT_FALSE(qttest::alike(ground, QColor(grey, grey, grey), 4)) << "the page's ground is the bubble's grey";
            const QColor atFoot = shown.pixelColor(besideTail, bubble.bottom() - 1);
            EXPECT_TRUE(qttest::alike(atFoot, QColor(grey, grey, grey), 2))
                << "beside the bubble's foot at x " << besideTail << ": " << atFoot.name().toStdString()
                << ", the bubble " << bubble.left() << "-" << bubble.right();
            const QColor atTop = shown.pixelColor(besideTail, bubble.top() + 2);
            EXPECT_TRUE(qttest::alike(atTop, ground, 2)) << "beside the bubble's top: " << atTop.name().toStdString();
        }
        qttest::saveGrab(root(), "chat-tails-" + std::to_string(width));
    }
}

// A message of several thousand characters, the customer's or the agent's,
// shows its first line at the top of its bubble and the bubble at the top of
// its row: the row is as tall as the text laid out at the bubble's width.
TEST_F(ChatScreensRenderTest, ALongMessageStartsAtTheTopOfItsRow) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    std::string words;
    while (words.size() < 5000) words += "The charge on my bill this month is higher than the plan. ";
    words.resize(5000);
    for (const bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "the customer's message" : "the agent's message");
        chat->appendChatWith(veltro::MessageViewModel::make(words, mine));
        draw();
        auto table = chat->tableView();
        const int row = table->numberOfRows(0) - 1;
        auto* scroll = linesBar(*chat);
        ASSERT_TRUE(scroll);
        // Scrolled to where the long row starts.
        const auto place = table->rectForRow({0, row});
        ASSERT_TRUE(place);
        scroll->setValue(static_cast<int>(place->y));
        draw();
        auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        QWidget* cellWidget = renderer->widgetFor(*cell);
        auto* edit = qobject_cast<QTextEdit*>(renderer->widgetFor(*cell->messageTextView()));
        ASSERT_TRUE(cellWidget && edit);
        const int rowTop = qttest::placeIn(cellWidget, root()).y();
        const QTextBlock first = edit->document()->firstBlock();
        ASSERT_TRUE(first.isValid() && first.layout()->lineCount() > 0);
        const int firstLineTop = qttest::placeIn(edit->viewport(), root()).y() +
                                 static_cast<int>(edit->document()->documentLayout()->blockBoundingRect(first).top() +
                                                  first.layout()->lineAt(0).y());
        EXPECT_LE(firstLineTop - rowTop, 20) << "the row from y " << rowTop << ", its first line at " << firstLineTop;
        // The bubble holds the whole text and little more.
        const int textHeight = static_cast<int>(edit->document()->size().height());
        EXPECT_GE(edit->height(), textHeight) << "the text cut at the bubble's foot";
        EXPECT_LE(edit->height(), textHeight + 20) << "a blank in the bubble below the text";
        EXPECT_LE(cellWidget->height(), edit->height() + 20) << "a blank in the row around the bubble";
        qttest::saveGrab(root(), mine ? "chat-long-message-customer" : "chat-long-message-agent");
    }
}

// Agent's lines of one and of ten megabytes, each cut in its bubble with a
// note: the window's thread spends little on either (the poll's answer is
// read on a worker), and the agent's next line comes into sight after them.
TEST_F(ChatScreensRenderTest, HugeAgentLinesHoldTheWindowLittleAndTheNextLineComesIntoSight) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    draw();
    loop->setGlobalWorkOnThreads(true);
    const auto threadSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
    const auto agentSays = [&](const std::string& text) {
        const std::string answer = nlohmann::json{{"messages", nlohmann::json::array({{{"agent.alias", "Ann"},
                                                                                       {"messagetype", "chatLine"},
                                                                                       {"messageText", text}}})}}
                                       .dump();
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = "/engagementAPI/v2/customer/message";
        fault.status = 200;
        fault.body = answer;
        fault.times = 1;
        server->addFault(fault);
        const auto rows = chat->tableView()->numberOfRows(0);
        const double before = threadSeconds();
        loop->advance(1);
        EXPECT_TRUE(loop->runUntil([&] { return chat->tableView()->numberOfRows(0) > rows; }, 60));
        draw();
        return threadSeconds() - before;
    };
    for (const std::size_t size : {std::size_t(1) << 20, std::size_t(10) << 20}) {
        std::string text = "A line of " + std::to_string(size) + " bytes. ";
        while (text.size() < size) text += "The charge on my bill this month is higher than the plan. ";
        text.resize(size);
        const double spent = agentSays(text);
        // The window's thread's own time, under the sanitizers and beside other
        // work: about 0.06 s; reading the line there took 1.3 s for ten megabytes.
        EXPECT_LT(spent, 0.5) << size << " bytes held the window's thread " << spent << " s";
        auto cell = std::dynamic_pointer_cast<veltro::ChatCell>(
            chat->tableView()->cellForRow({0, chat->tableView()->numberOfRows(0) - 1}));
        ASSERT_TRUE(cell);
        EXPECT_NE(cell->messageTextView()->text().find(veltro::getLocalizedString("Chat.Message.Cut")), std::string::npos);
    }
    agentSays("Is there anything else I can help with?");
    EXPECT_TRUE(lastLineInSight(*chat)) << "the line after them";
    qttest::saveGrab(root(), "chat-after-huge-lines");
}

TEST_F(ChatScreensRenderTest, TheCardPanelOverTheChat) {
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(3);
    auto sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    draw();
    EXPECT_TRUE(qttest::showsLabel(root(), text("ChatVirtualAgent.StaticFormsTitles.CreditCard")));
    EXPECT_GT(qttest::saveGrab(root(), "chat-card-panel"), 0u);
}

TEST_F(ChatScreensRenderTest, TheSplashOfAnOfflineService) {
    setChatService({{"chat_status", "offline"}});
    EXPECT_FALSE(startChat());
    draw();
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::ChatSplashViewController>(topScreen()));
    EXPECT_TRUE(qttest::showsLabel(root(), text("Chat.Offline.Message")));
    EXPECT_GT(qttest::saveGrab(root(), "chat-splash-offline"), 0u);
}

} // namespace chat_screens_render_tests
