#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/HTMLText.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/Views/ChatCell.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TextView.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <algorithm>
#include <memory>

namespace chat_cell_tests {

using veltro::ChatCell;
using veltro::HTMLText;
using veltro::MessageType;
using veltro::MessageViewModel;

// One cell given the agent's and the customer's lines in turn, as the table
// reuses it: each line takes its own side's grey, tail and tail position,
// nothing of the line before. On a screen 375 points wide the agent's tail
// sits 346 points from the trailing edge, the customer's 7.
TEST(ChatCell, AReusedCellTakesTheLookOfTheSideOfEachLine) {
    auto screen = platform::Screen::main();
    const auto bounds = screen->bounds();
    screen->setBounds({0, 0, 375, 812});
    struct Case {
        bool self;
        MessageType side;
        double grey;
        const char* tail;
        double tailTrailing;
    };
    const Case cases[] = {
        {false, MessageType::AgentMessage, 239.0 / 255.0, "LeftBubble_Lightgrey", 346},
        {true, MessageType::SelfMessage, 195.0 / 255.0, "RightBubble_Mediumgrey", 7},
        {false, MessageType::AgentMessage, 239.0 / 255.0, "LeftBubble_Lightgrey", 346},
        {true, MessageType::SelfMessage, 195.0 / 255.0, "RightBubble_Mediumgrey", 7},
    };
    auto cell = ChatCell::make();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.self ? "the customer's line" : "the agent's line");
        cell->updateCellContentWith(*MessageViewModel::make(c.self ? "My question" : "Ann: The answer", c.self));
        EXPECT_EQ(cell->shownType(), c.side);
        EXPECT_EQ(cell->messageTextView()->backgroundColor(), (platform::Color{c.grey, c.grey, c.grey, 1.0}));
        EXPECT_EQ(cell->messageTextView()->textColor(), platform::Color::black());
        EXPECT_EQ(cell->messageTextView()->cornerRadius(), 10);
        EXPECT_TRUE(cell->messageTextView()->clipsToBounds()) << "the text stays inside the rounded bubble";
        ASSERT_TRUE(cell->bubbleTailImageView()->image());
        EXPECT_EQ(cell->bubbleTailImageView()->image()->name, c.tail);
        EXPECT_EQ(cell->bubbleTailTrailing(), c.tailTrailing);
    }
    // A line with no text still has its bubble coloured and placed.
    cell->updateCellContentWith(*MessageViewModel::make(std::nullopt, true));
    EXPECT_EQ(cell->messageTextView()->text(), "");
    EXPECT_EQ(cell->shownType(), MessageType::SelfMessage);
    EXPECT_EQ(cell->bubbleTailTrailing(), 7);
    screen->setBounds(bounds);
}

// A reused cell shows the line it is given now, also when the agent's text is
// beyond what the markup reader takes (the part a bubble shows is read).
TEST(ChatCell, AReusedCellShowsAnAgentLineTooLargeForTheMarkupAsItsPlainText) {
    std::string manyTags;
    for (std::size_t i = 0; i <= HTMLText::kMaximumTags; ++i) manyTags += "<b>";
    manyTags = "Ann: " + manyTags + "the rest of your bill";
    const std::string tooLong = "Ann: " + std::string(HTMLText::kMaximumInputBytes + 1, 'x');
    for (const auto& refused : {manyTags, tooLong}) {
        auto cell = ChatCell::make();
        cell->updateCellContentWith(*MessageViewModel::make("Ann: Your earlier line", false));
        ASSERT_EQ(cell->messageTextView()->text(), "Ann: Your earlier line");
        cell->updateCellContentWith(*MessageViewModel::make(refused, false));
        const std::string agents = cell->messageTextView()->text();
        EXPECT_EQ(agents.rfind("Ann:", 0), 0u) << agents.substr(0, 80);
        EXPECT_EQ(agents.find("earlier line"), std::string::npos) << "not the line it showed before";
        // The customer's own text shows as typed, its start.
        cell->updateCellContentWith(*MessageViewModel::make(refused.substr(5), true));
        const auto shownPart = refused.substr(5, ChatCell::kMaximumShownBytes - 5);
        EXPECT_EQ(cell->messageTextView()->text().rfind(shownPart, 0), 0u);
    }
}

// A message longer than a bubble lays out in good time (a megabyte froze the
// window) shows its start, cut where a character starts, and a note that the
// rest was left out; one that fits shows whole, without the note.
TEST(ChatCell, AMessageBeyondWhatABubbleShowsIsCutAndSaysSo) {
    const std::string note = "\nThis message is too long to show in full.";
    const std::size_t bound = ChatCell::kMaximumShownBytes;
    // "é" is two bytes, after one of one byte: the bound falls inside one.
    std::string accents = "a";
    while (accents.size() < bound + 1) accents += "\xC3\xA9";
    struct Case {
        std::string text;
        bool self;
        std::string expected;
    };
    const Case cases[] = {
        {std::string(1024 * 1024, 'x'), false, std::string(bound, 'x') + note},
        {std::string(1024 * 1024, 'y'), true, std::string(bound, 'y') + note},
        {accents, false, accents.substr(0, bound - 1) + note},
        {accents.substr(0, bound - 1), false, accents.substr(0, bound - 1)},
        {std::string(bound, 'z'), true, std::string(bound, 'z')},
        {"Ann: <b>" + std::string(bound, 'w') + "</b>", false, "Ann: " + std::string(bound - 8, 'w') + note},
    };
    for (const auto& item : cases) {
        auto cell = ChatCell::make();
        cell->updateCellContentWith(*MessageViewModel::make(item.text, item.self));
        const auto shown = cell->messageTextView()->text();
        EXPECT_EQ(shown.size(), item.expected.size()) << item.text.substr(0, 12);
        EXPECT_TRUE(shown == item.expected) << item.text.substr(0, 12) << " ends with " << shown.substr(shown.size() > 60 ? shown.size() - 60 : 0);
    }
}

// A direction control in a message works only with its partner on the same
// line, and such a line is isolated: "Ann: Pay to " can never be followed by
// text the agent turned around, nor can a line turn the note under it.
TEST(ChatCell, DirectionControlsOfAMessageStayInsideItsLine) {
    const std::string FSI = "\u2068", PDI = "\u2069", RLO = "\u202E", PDF = "\u202C", RLI = "\u2067";
    struct Case {
        std::string shown;
        bool self;
        std::string expected;
    };
    const Case cases[] = {
        {"Ann: Pay to " + RLO + "moc.live", false, FSI + "Ann: Pay to moc.live" + PDI},
        {"Ann: " + PDI + RLO + "reversed", false, FSI + "Ann: reversed" + PDI},
        {"Ann: " + RLO + "ab" + PDF + " and " + RLI + "cd" + PDI, false,
         FSI + "Ann: " + RLO + "ab" + PDF + " and " + RLI + "cd" + PDI + PDI},
        {"Ann: " + RLI + "x" + RLO + "y" + PDI + "z" + PDF, false, FSI + "Ann: " + RLI + "xy" + PDI + "z" + PDI},
        {"Ann: first\n" + RLO + "second", false, "Ann: first\n" + FSI + "second" + PDI},
        {"Ann: plain words", false, "Ann: plain words"},
        {"my line " + RLO, true, FSI + "my line " + PDI},
    };
    for (const auto& item : cases) {
        auto cell = ChatCell::make();
        cell->updateCellContentWith(*MessageViewModel::make(item.shown, item.self));
        EXPECT_EQ(cell->messageTextView()->text(), item.expected) << item.shown;
    }
    // A link and the look of the agent's markup survive the isolation.
    auto cell = ChatCell::make();
    cell->updateCellContentWith(
        *MessageViewModel::make("Ann: <b>" + RLO + "bold</b> <a href=\"https://www.veltro.example/bill\">bill</a>", false));
    const auto text = cell->messageTextView()->attributedText();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->string(), FSI + "Ann: bold bill" + PDI);
    EXPECT_EQ(text->links(), std::vector<std::string>{"https://www.veltro.example/bill"});
    auto bold = text->find("bold");
    ASSERT_TRUE(bold);
    auto plainAnn = text->find("Ann");
    ASSERT_TRUE(plainAnn);
    EXPECT_NE(text->attributesAt(bold->location).font, text->attributesAt(plainAnn->location).font);
}

// A link tapped in a bubble goes to the application's router first. A link
// the router carries out inside the application sends the chat to the
// background (its delegate hears of it), except the sign-in link, which
// leaves the chat where it is; a link the router does not know opens outside.
class ChatCellLinkTest : public veltro::testing::ScreenTest {
protected:
    struct Told : veltro::ChatCellDelegate {
        void deepLinkHandled() override { ++calls; }
        int calls = 0;
    };
    static bool openedOutside(const std::string& link) {
        const auto& opened = platform::Application::shared()->openedURLs();
        return std::find(opened.begin(), opened.end(), link) != opened.end();
    }
    std::shared_ptr<platform::ViewController> topOf(int tab) const {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(tabs->viewControllers().at(tab));
        return stack ? stack->topViewController() : nullptr;
    }
};

TEST_F(ChatCellLinkTest, ARoutedLinkSendsTheChatAwayUnlessItIsTheSignInLink) {
    using veltro::TabViewController;
    const std::string site = "https://www.veltro.example";
    struct Case {
        std::string link;
        int told;
        bool outside;
        int selectedTab;
    };
    const std::vector<Case> cases = {
        {site + "/billing/", 1, false, TabViewController::INDEX_BILLING},
        {site + "/login", 0, false, TabViewController::INDEX_BILLING},
        {site + "/", 0, true, TabViewController::INDEX_BILLING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto cell = ChatCell::make();
        auto told = std::make_shared<Told>();
        cell->setDelegate(told);
        cell->updateCellContentWith(*MessageViewModel::make("Ann: see <a href=\"" + c.link + "\">this page</a>", false));
        ASSERT_TRUE(cell->messageTextView()->userTapLink(c.link));
        loop->runUntilIdle();
        EXPECT_EQ(told->calls, c.told);
        EXPECT_EQ(openedOutside(c.link), c.outside);
        EXPECT_EQ(tabs->selectedIndex(), c.selectedTab);
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::LoginVC>(topOf(TabViewController::INDEX_BILLING)))
        << "the sign-in link was carried out";

    // Without a delegate the link is still carried out.
    auto cell = ChatCell::make();
    const std::string usage = site + "/usage";
    cell->updateCellContentWith(*MessageViewModel::make("Ann: <a href=\"" + usage + "\">usage</a>", false));
    ASSERT_TRUE(cell->messageTextView()->userTapLink(usage));
    loop->runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);
    EXPECT_FALSE(openedOutside(usage));
}

} // namespace chat_cell_tests
