#include "Platform/Text/StringTable.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "tests/journeys/support/ChatPage.hpp"
#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"
#include "tests/journeys/support/ShownTexts.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QRect>

#include <optional>
#include <string>
#include <vector>

namespace chat_conversation_journey {

using journeys::ChatPage;
using journeys::Journey;
using nlohmann::json;

class ChatConversationJourney : public journeys::DesktopLanguage {};

std::string word(const std::string& key) { return Journey::word(key); }
bool spanish() { return platform::StringTable::spanish(); }

// The start of `text` a chat line carries: cut where a character starts.
std::string longestLine(const std::string& text) {
    std::size_t end = rizirara::SendMessageRequestEntity::kLongestMessageBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Forty lines of the customer's, some a word long, some a few lines.
std::vector<std::string> fortyLines() {
    const std::string point = spanish() ? "Punto " : "Point ";
    const std::vector<std::string> endings =
        spanish() ? std::vector<std::string>{".",
                                             ": la factura subió este mes y no sé por qué.",
                                             ": pago con tarjeta el primer día de cada mes, y este mes el cobro llegó dos "
                                             "veces, una el día uno y otra el día tres, por el mismo monto, y quisiera "
                                             "que me devuelvan el segundo cobro o que me digan qué fue.",
                                             ": tengo dos líneas en la cuenta."}
                  : std::vector<std::string>{".",
                                             ": the bill went up this month and I do not know why.",
                                             ": I pay by card on the first day of each month, and this month the charge "
                                             "came twice, once on the first and once on the third, for the same amount, "
                                             "and I would like the second one back or to know what it was.",
                                             ": there are two lines on the account."};
    std::vector<std::string> lines;
    for (int i = 1; i <= 40; ++i) lines.push_back(point + std::to_string(i) + endings[static_cast<std::size_t>(i) % 4]);
    return lines;
}

// Whether the lines drawn in sight are the transcript's, one after another,
// filling the room between the navigation bar and the message bar: each line
// between the first and the last in sight is drawn, no gap between two, and
// no blank above the first or below the last unless it starts or ends the
// conversation. `seen` says what was drawn where.
bool drawnWhole(Journey& j, const std::vector<std::string>& transcript, std::string& seen) {
    // The navigation bar's button above the lines, the message field below them.
    const auto title = j.shownAt(word("Chat.Hide"));
    const auto field = j.shownAt(word("Message"));
    if (!title || !field) {
        seen = "no navigation bar or message field in sight";
        return false;
    }
    constexpr int kEdge = 40;  // the bars' margins and the table's inset
    constexpr int kGap = 24;   // the margins of two bubbles
    std::vector<std::pair<std::size_t, QRect>> drawn;
    for (std::size_t i = 0; i < transcript.size(); ++i) {
        if (const auto rect = j.shownAt(transcript[i])) drawn.emplace_back(i, *rect);
    }
    seen = "lines from " + std::to_string(title->bottom()) + " to " + std::to_string(field->top()) + ":";
    for (const auto& [i, rect] : drawn) {
        seen += " " + std::to_string(i) + "@" + std::to_string(rect.top()) + "-" + std::to_string(rect.bottom());
    }
    if (drawn.empty()) return false;
    for (std::size_t k = 1; k < drawn.size(); ++k) {
        if (drawn[k].first != drawn[k - 1].first + 1 || drawn[k].second.top() - drawn[k - 1].second.bottom() > kGap) {
            seen += " (a line missing or a gap before line " + std::to_string(drawn[k].first) + ")";
            return false;
        }
    }
    if (drawn.front().first > 0 && drawn.front().second.top() - title->bottom() > kEdge) {
        seen += " (blank above the first line drawn)";
        return false;
    }
    if (drawn.back().first + 1 < transcript.size() && field->top() - drawn.back().second.bottom() > kEdge) {
        seen += " (blank below the last line drawn)";
        return false;
    }
    return true;
}

// Lines of every kind a person types: each printable character, the ones an
// address gives a meaning to, an emoji, right-to-left text.
std::vector<std::string> typedLines() {
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    return {printable,
            spanish() ? "¿Funciona? Eso espero" : "Is it working? I hope so",
            spanish() ? "https://www.veltro.example/ayuda?tema=factura&idioma=es#arriba"
                      : "https://www.veltro.example/help?topic=bill&lang=en#top",
            "?", "&", "#", "+", "%", "/", "=", "a=b&c=d+e",
            "\xF0\x9F\x98\x8A",
            "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7"};
}

// Alex writes at length to the agent, who reads along. Every line typed
// reaches the chat service exactly as typed, and each is drawn whole at the
// end of the conversation as it is sent, the one that first brings the
// scroll bar too; then forty lines of mixed lengths. A long text pasted is
// cut to what a line carries, with a note that goes once the text is shorter,
// and the field is one line high again once emptied; sent, it is delivered.
// At the end of the conversation, at its top and in its middle, reached by
// the wheel, every line in sight is drawn, one after another, with no blank band.
TEST_P(ChatConversationJourney, AlexsLongConversationIsDrawnWholeAtItsEndItsTopAndItsMiddle) {
    Journey j;
    ChatPage::signInAsAlex(j);
    ChatPage::start(j, "Something else", "Alex Tester");
    std::vector<std::string> transcript{ChatPage::greeting("Alex Tester"), Journey::copy("You are next in line."),
                                        Journey::copy("Eve has joined the chat."),
                                        ChatPage::agentSays("Eve", "Hi, I am Eve. Tell me what you would like to do "
                                                                   "and I will take care of it."),
                                        ChatPage::agentSays("Eve", "If you would like to set up autopay, I can do "
                                                                   "that for you here.")};
    j.waitFor(transcript[2], 40);
    ChatPage::seesTheNewLine(j, transcript.back());

    std::vector<std::string> sent;
    const auto send = [&](const std::string& line) {
        j.type(word("Message"), line).click(ChatPage::send());
        ChatPage::seesTheNewLineWhole(j, line, transcript.front());
        transcript.push_back(line);
        sent.push_back(line);
    };
    const auto field = [&j] { return j.shownAt(word("Message")); };
    // A draft of a few lines grows the field, which takes that much room
    // from the lines; emptied, the field is one line high again.
    const std::string draft = spanish() ? "Una pregunta más sobre la factura de este mes, que es mayor que la del mes pasado."
                                        : "One more question about this month's bill, which is higher than last month's.";
    const auto oneLine = field();
    ASSERT_TRUE(oneLine);
    // Pasted, the draft grows the field at once.
    Journey::copyToClipboard(draft);
    j.pasteInto(word("Message"));
    j.waitUntil([&] { const auto grown = field(); return grown && grown->height() > oneLine->height(); },
                "the field grows with the draft");
    const int growth = field()->height() - oneLine->height();
    j.press("ctrl+a").press("BackSpace");
    j.waitUntil([&] { const auto emptied = field(); return emptied && emptied->height() == oneLine->height(); },
                "the emptied field one line high again");
    // Lines each a character longer than the one before, while the room
    // below the newest one is more than the draft takes, so that the draft
    // brings the scroll bar: the lines narrow beside it, and those of about
    // a bubble's width wrap one line taller. The newest line stays whole
    // above the grown field at once, and so does the draft once sent.
    for (int i = 1; i <= 30; ++i) {
        const auto below = field();
        const auto newest = j.shownAt(transcript.back());
        ASSERT_TRUE(below && newest);
        if (below->top() - newest->bottom() <= growth) break;
        std::string graded = (spanish() ? "Línea " : "Line ") + std::to_string(i) + " ";
        while (graded.size() < 28 + static_cast<std::size_t>(i)) graded += graded.size() % 5 == 4 ? ' ' : 'o';
        send(graded);
    }
    j.pasteInto(word("Message"));
    ChatPage::seesTheNewLineWhole(j, transcript.back(), transcript.front());
    j.shot("draft-brings-the-scroll-bar");
    j.click(ChatPage::send());
    ChatPage::seesTheNewLineWhole(j, draft, transcript.front());
    transcript.push_back(draft);
    sent.push_back(draft);

    // Every kind of line, then forty lines of mixed lengths.
    for (const auto& line : typedLines()) send(line);
    for (const auto& line : fortyLines()) send(line);
    j.shot("typed-lines");
    j.waitUntil([&] { return ChatPage::engagement(j, "ENG-1")["lines"] == json(sent); },
                "the chat service has every line as it was typed");

    // A text of a hundred thousand characters pasted: the message keeps what
    // a line carries, and says so until it is shorter.
    const std::string sentence = spanish() ? "Mi factura subió este mes y quisiera saber por qué. "
                                           : "My bill went up this month and I would like to know why. ";
    std::string pasted;
    while (pasted.size() < 100000) pasted += sentence;
    Journey::copyToClipboard(pasted);
    j.pasteInto(word("Message")).waitFor(word("Chat.Message.Longest")).shot("longest-message");
    j.press("BackSpace").waitGone(word("Chat.Message.Longest"));
    j.press("ctrl+a").press("BackSpace");
    j.waitUntil([&] { const auto emptied = field(); return emptied && emptied->height() == oneLine->height(); },
                "the emptied field one line high again");
    j.pasteInto(word("Message")).waitFor(word("Chat.Message.Longest"));
    const std::string kept = longestLine(pasted);
    j.click(ChatPage::send()).waitGone(word("Chat.Message.Longest"));
    ChatPage::seesTheNewLine(j, kept);
    sent.push_back(kept);
    j.waitUntil([&] { return ChatPage::engagement(j, "ENG-1")["lines"] == json(sent); },
                "the chat service has the pasted line, whole");
    transcript.push_back(kept);

    // What the last look saw, for the failure: it is read as the wait fails.
    std::string why;
    const auto wholeAt = [&](const std::string& where) {
        return [&j, &transcript, &why, where] {
            std::string seen;
            const bool whole = drawnWhole(j, transcript, seen);
            why = "the conversation drawn whole " + where + ": " + seen;
            return whole;
        };
    };
    const auto lineInSight = [&] {
        for (const auto& line : transcript) {
            if (j.shownAt(line)) return line;
        }
        return transcript.back();
    };
    j.waitUntil(wholeAt("at its end"), why, 10).shot("conversation-end");
    j.wheelUntil(lineInSight, -1, [&] { return j.shows(transcript.front()); }, "the wheel up to the greeting");
    j.waitUntil(wholeAt("at its top"), why, 10).shot("conversation-top");
    j.wheel(lineInSight(), 6);
    j.waitUntil(wholeAt("in its middle"), why, 10).shot("conversation-middle");
    EXPECT_FALSE(j.shows(transcript.front()) || j.shows(transcript.back())) << "the middle of the conversation";
    j.wheelUntil(lineInSight, 1, [&] { return j.shows(transcript.back()); }, "the wheel down to the last line");
    j.waitUntil(wholeAt("at its end again"), why, 10).shot("conversation-end-again");
    // Down to the end of the long last line; a click on it, a line to read,
    // leaves the conversation where it is.
    const auto lastLineEnd = [&] {
        const auto line = j.shownAt(transcript.back());
        const auto field = j.shownAt(word("Message"));
        return line && field && field->top() - line->bottom() >= 0 && field->top() - line->bottom() <= 40;
    };
    j.wheelUntil(lineInSight, 1, lastLineEnd, "the wheel down to the end of the last line");
    const auto before = j.shownAt(transcript.back());
    ASSERT_TRUE(before);
    j.clickInert(transcript.back(), "a line of the conversation is read, not pressed");
    j.waitUntil([&] { return j.shownAt(transcript.back()) == before; },
                "the conversation stays at its end after a click on its last line", 3);
    EXPECT_TRUE(lastLineEnd()) << "the end of the last line in sight above the field";
}

// The agent's new line, drawn whole at once above the bar below the lines.
void seesTheAgentSay(Journey& j, const std::string& line, const std::string& bar = Journey::word("Message")) {
    ChatPage::seesTheNewLineWhole(j, line, ChatPage::greeting("Alex Tester"), bar);
}

// Alex sets up autopay with the agent. The choice of the payment method or
// the amount, and of authorising or editing the change, reads in the
// desktop's language, and so does the answer the conversation shows; the
// chat service receives the choices' own values. The two payment dates'
// sheet is titled.
TEST_P(ChatConversationJourney, AlexsAutopayChoicesReadInTheDesktopsLanguage) {
    const std::string select = ChatPage::select();
    const std::string proceed = ChatPage::proceed();
    const std::string submit = word("Submit");
    const std::string done = word("Done");
    Journey j;
    ChatPage::signInAsAlex(j);
    ChatPage::start(j, "Something else", "Alex Tester");
    j.waitFor(Journey::copy("Eve has joined the chat."), 40);
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "If you would like to set up autopay, I can do that for you here."));
    j.type(word("Message"), spanish() ? "Quiero activar el pago automático." : "I would like to set up autopay.")
        .click(ChatPage::send());

    seesTheAgentSay(j, ChatPage::agentSays("Eve", "First, please verify the account."), select);
    j.click(select).waitFor(word("Chat.StaticFormsTitles.VerifyAccountInfo"));
    // A click on the sheet's title, away from the field, ends its editing: the
    // number is laid out as a phone number.
    j.type(word("BillingInfo.PhoneNumberTitle"), "5555550100")
        .click(word("Chat.StaticFormsTitles.VerifyAccountInfo"))
        .waitFor("555-555-0100");
    j.type(word("Chat.VerifyAccpountInfoPlaceholders.SecurityAnswer"), "Blue heron")
        .click(submit);
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "Please enter your PIN or security answer."), select);
    j.click(select).waitFor(word("Chat.StaticFormTitles.PinOrSecurityAnswer"));
    j.type(word("AccountPreferences.PINTitle"), "482913").click(submit);

    // The payment method or the amount.
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "What would you like to set for autopay: the payment method "
                                                           "or the amount?"),
                             select);
    j.click(select).waitFor(word("ChatVirtualAgent.StaticFormsTitles.PaymentMethodOrAmount"));
    j.waitFor(word("ChatVirtualAgent.StaticFormsTitles.Amount")).shot("method-or-amount");
    j.click(word("ChatForms.PaymentMethod")).click(proceed);
    j.waitGone(word("ChatVirtualAgent.StaticFormsTitles.PaymentMethodOrAmount")).waitFor(word("ChatForms.PaymentMethod"));

    // The card's expiry, then the two payment dates.
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "When does the card expire?"), select);
    j.click(select).waitFor(done);
    j.click(journeys::ShownTexts::monthName(11)).click("2030").click(done);
    j.waitFor("**/**");
    const std::string dates = word("ChatVirtualAgent.StaticForms.ChooseDates");
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "Autopay can split each bill in two payments. Please choose "
                                                           "the two payment dates."),
                             dates);
    j.click(dates).waitFor(word("ChatVirtualAgent.StaticFormsTitles.PaymentDates")).shot("payment-dates");
    // Each date field opens its picker from the keyboard; today's date is
    // taken, and reads as the desktop's language names a day ("Jan 2", "2 de ene").
    const auto today = [] { return veltro::toFormattedString(platform::Clock::current()->now(), "MMM d"); };
    const std::string dayBefore = today();
    j.tabTo(word("ChatVirtualAgent.DynamicForms.FirstDate")).press("space").waitFor(word("Billing.PaymentDate.Label"));
    j.click(done);
    j.tabTo(word("ChatVirtualAgent.DynamicForms.SecondDate")).press("space").waitFor(word("Billing.PaymentDate.Label"));
    j.click(done);
    j.click(proceed).waitForContaining(" & ");
    const std::string dayAfter = today();
    EXPECT_TRUE(j.shows(dayBefore + " & " + dayBefore) || j.shows(dayAfter + " & " + dayAfter))
        << "the two dates as the desktop names today: " << dayAfter;

    // Authorising or editing the change.
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "Please authorise the change to your autopay."), select);
    j.click(select).waitFor(word("Edit")).shot("authorise-or-edit");
    j.click(word("ChatVirtualAgent.DynamicForms.Authorize")).click(proceed);
    j.waitFor(word("ChatVirtualAgent.DynamicForms.Authorize"));
    seesTheAgentSay(j, ChatPage::agentSays("Eve", "Autopay is on from your next bill. Is there anything else I "
                                                           "can help with?"));
    const json forms = ChatPage::engagement(j, "ENG-1")["forms"];
    ASSERT_EQ(forms.size(), 6u) << forms.dump();
    EXPECT_EQ(forms[2], (json{{"Form_ID", "2092"}, {"payment_method_or_amount", "Payment method"}}));
    EXPECT_EQ(forms[5], (json{{"Form_ID", "2108"}, {"Authorize_Edit", "Authorize"}}));
}

INSTANTIATE_TEST_SUITE_P(, ChatConversationJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace chat_conversation_journey
