#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowStyle.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/View.hpp"
#include "Rizirara/Domain/Chat/Entities/DynamicMessageText.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Sandbox/Fault.hpp"
#include "tests/CorvanaApp/support/ChatSandboxTest.hpp"
#include "tests/CorvanaApp/support/SpacerRows.hpp"

namespace chat_flow_sandbox_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ChatInteractorImpl;
using veltro::ChatViewController;
using veltro::testing::ChatSandboxTest;

class ChatFlow : public ChatSandboxTest {};

// From the chat icon through the set-up form to one engagement, the
// conversation of the Sandbox's script, its two forms, the transfer and the
// customer's end with the survey notice.
TEST_F(ChatFlow, AWholeChatFromTheChatIconToTheSurveyNotice) {
    auto chat = startChat();
    ASSERT_TRUE(chat) << "the chat screen after Start";
    // One engagement, and the set-up form is gone from beneath the chat.
    EXPECT_EQ(engagements().size(), 1u);
    for (const auto& screen : selectedStack()->viewControllers()) {
        EXPECT_FALSE(std::dynamic_pointer_cast<veltro::ChatSurveyViewController>(screen));
    }
    EXPECT_EQ(kept()["request"]["reasonCode"], "10");
    EXPECT_EQ(kept()["request"]["initialMessage"], "I have a question about my bill.");
    // The greeting on the screen is the opening line the chat service was sent.
    const std::string greeting = "Hi Pat, thanks for contacting us. An agent will be with you shortly.";
    EXPECT_EQ(kept()["request"]["opener"], greeting);
    EXPECT_EQ(shown(*chat), (std::vector<std::string>{greeting, "You are next in line."}));
    // Queued: the next poll 15 seconds later.
    loop->advance(14);
    EXPECT_EQ(kept().value("step", 0), 1);
    loop->advance(1);
    EXPECT_EQ(kept().value("step", 0), 2);
    EXPECT_EQ(shown(*chat).back(), "Ann has joined the chat.");
    loop->advance(1);
    EXPECT_FALSE(chat->agentTypingView()->isHidden());
    loop->advance(1);
    EXPECT_TRUE(chat->agentTypingView()->isHidden());
    EXPECT_EQ(shown(*chat).back(), "Ann: Hi, I am Ann. How can I help?");

    ASSERT_TRUE(UIDriver::typeText(chat->messageTextView(), "hi"));
    ASSERT_TRUE(UIDriver::tapButton(chat->sendButton()));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["lines"], json::array({"hi"}));

    // The ZIP code form: its button replaces the message bar and raises the sheet.
    loop->advance(1);
    ASSERT_TRUE(chat->bottomView()->isHidden());
    auto sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2085);
    auto fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 1u);
    ASSERT_TRUE(UIDriver::typeText(fields[0], "10001"));
    loop->runUntilIdle();
    auto submit = sheetButton(*sheet, veltro::getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton"));
    ASSERT_TRUE(submit);
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    EXPECT_FALSE(chat->presentedViewController());
    EXPECT_FALSE(chat->bottomView()->isHidden());
    ASSERT_FALSE(kept()["forms"].empty());
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "2085"}, {"Zip_Code", "10001"}}));
    EXPECT_EQ(shown(*chat).back(), "10001");

    // The agent's buttons: a form sent as data, its question shown as the
    // agent's line; a tap on "Yes" answers, and the conversation shows the
    // button's words.
    loop->advance(1);
    EXPECT_EQ(shown(*chat).back(), "Ann: Is this about your last bill?");
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet && sheet->dynamicMessage());
    EXPECT_EQ(sheet->dynamicMessage()->data.automatonID, 2229);
    auto yes = sheetButton(*sheet, "Yes");
    ASSERT_TRUE(yes);
    ASSERT_TRUE(UIDriver::tapButton(yes));
    loop->runUntilIdle();
    EXPECT_FALSE(chat->presentedViewController());
    EXPECT_EQ(kept()["forms"].back()["Form_ID"], "31");
    EXPECT_EQ(shown(*chat).back(), "Yes") << "the answer as the button read";

    // The transfer, the new agent's lines up to the card form, which waits;
    // then the customer ends the chat.
    pollUntilStep(9);
    loop->advance(1);
    EXPECT_TRUE(kept().value("awaitingAnswer", false)) << "the card form waits";
    EXPECT_EQ(kept().value("step", 0), 11) << "a card given goes on to the account check";
    auto lines = shown(*chat);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bo from billing joins the chat."), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bo: Thanks, your bill is fixed."), 1);
    const auto& end = chat->navigationItem().rightBarButtonItems();
    ASSERT_EQ(end.size(), 1u);
    ASSERT_TRUE(UIDriver::tapBarButton(end[0], chat));
    loop->runUntilIdle();
    lines = shown(*chat);
    EXPECT_NE(lines.back().find("Chat ended at"), std::string::npos) << lines.back();
    // A screen reader is told the time of the end as a person says it, not the line's date and seconds.
    const auto told = platform::AccessibilityNotice::announcements();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Chat ended at " + veltro::hourOfDay(platform::Clock::current()->now()));
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    const auto& done = chat->navigationItem().rightBarButtonItems();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->title(), "Done");
    EXPECT_TRUE(kept().value("endedByCustomer", false)) << "the chat's end is sent";

    // The survey notice, 5 seconds later, names the engagement.
    std::optional<platform::NotificationRequest> survey;
    for (const auto& request : platform::UserNotificationCenter::current()->pendingNotificationRequests()) {
        if (request.identifier == "CHAT_SURVEY_NOTIFICATION") survey = request;
    }
    ASSERT_TRUE(survey);
    EXPECT_EQ(survey->timeInterval, 5);
    EXPECT_NE(survey->content.userInfo.find("sesid=ENG-1"), std::string::npos) << survey->content.userInfo;
    EXPECT_NE(survey->content.userInfo.find("agentid="), std::string::npos);

    // Done leaves the chat.
    ASSERT_TRUE(UIDriver::tapBarButton(done[0], chat));
    loop->runUntilIdle();
    EXPECT_FALSE(chatOnTop());
}

// Hidden, the chat keeps collecting the agent's lines; the icon shows news;
// back through the icon, the lines are shown and polling goes on.
TEST_F(ChatFlow, LinesThatCameWhileTheChatWasHiddenShowOnReturn) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    loop->runUntilIdle();
    const auto before = shown(*chat);
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().leftBarButtonItems().at(0), chat));
    loop->runUntilIdle();
    EXPECT_FALSE(chatOnTop());
    chat.reset();
    EXPECT_TRUE(veltro::ChatBackgroundManager::sharedInstance()->isPolling());
    // One line while away (a poll at once and then every 2 seconds): the ZIP
    // form, which waits for its answer.
    loop->advance(4);
    EXPECT_EQ(kept().value("step", 0), 5);
    EXPECT_EQ(ChatInteractorImpl().chatIcon(), "chat-icon-active-notification");
    const auto& transcript = veltro::ChatMessagesHolder::sharedInstance().getTranscript();
    ASSERT_TRUE(transcript);
    EXPECT_EQ(transcript->size(), before.size() + 1);

    tapChatIcon();
    auto back = chatOnTop();
    ASSERT_TRUE(back);
    EXPECT_FALSE(veltro::ChatBackgroundManager::sharedInstance()->isPolling());
    EXPECT_EQ(ChatInteractorImpl().chatIcon(), "chat-icon-active");
    auto lines = shown(*back);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Ann: <form data-automaton-id=\"2085\">What is the ZIP code of the account?</form>"),
              lines.end());
    // The form waiting there shows its control again.
    EXPECT_TRUE(formButton(*back));
}

// A chat left hidden when its person signs out is over: the chat icon opens
// a new set-up form for the next person, whose chat starts with none of the
// earlier lines.
TEST_F(ChatFlow, SignOutEndsTheChatAndTheNextPersonsChatIsTheirOwn) {
    signInUser("owner1");
    auto chat = startChat(Form{"Alex Tester", "alex@example.com", 0});
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().leftBarButtonItems().at(0), chat));
    loop->runUntilIdle();
    chat.reset();
    ASSERT_TRUE(veltro::ChatMessagesHolder::sharedInstance().getTranscript());

    veltro::AppBasePresenter::endSignInSession();
    loop->runUntilIdle();
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    EXPECT_FALSE(veltro::ChatBackgroundManager::sharedInstance()->isPolling());
    EXPECT_FALSE(veltro::ChatMessagesHolder::sharedInstance().getTranscript());
    EXPECT_TRUE(kept().value("endedByCustomer", false)) << "the service learns that the chat is over";

    signInUser("owner1");
    auto next = startChat(Form{"Sam Rivera", "", 1});
    ASSERT_TRUE(next);
    EXPECT_EQ(engagements().size(), 2u);
    const std::string greeting = "Hi Sam Rivera, thanks for contacting us. An agent will be with you shortly.";
    EXPECT_EQ(kept("ENG-2")["request"]["opener"], greeting);
    EXPECT_EQ(shown(*next), (std::vector<std::string>{greeting, "You are next in line."}));
}

// An offline service, and a busy one without availability, show the splash;
// Done returns to the screen the chat was asked from.
TEST_F(ChatFlow, AnOfflineOrBusyServiceShowsTheSplashAndDoneReturns) {
    for (const auto& [settings, message] : std::vector<std::pair<json, std::string>>{
             {{{"chat_status", "offline"}}, "Chat.Offline.Message"},
             {{{"chat_status", "busy"}, {"chat_available", false}}, "Chat.Busy.Message"}}) {
        SCOPED_TRACE(settings.dump());
        setChatService(settings);
        tabs->setSelectedIndex(kChatIconTab);
        loop->runUntilIdle();
        auto opener = topScreen();
        auto none = startChat();
        EXPECT_FALSE(none);
        auto splash = std::dynamic_pointer_cast<veltro::ChatSplashViewController>(topScreen());
        ASSERT_TRUE(splash);
        ASSERT_TRUE(splash->tableViewManager());
        EXPECT_EQ(veltro::testing::spacerRows(splash->tableViewManager()->data()),
                  (std::vector<veltro::testing::SpacerRow>{{70, true}, {50, true}, {50, true}}))
            << "the gaps around the picture and the message keep their separator line";
        EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
        const auto& stack = selectedStack()->viewControllers();
        ASSERT_GE(stack.size(), 2u);
        EXPECT_EQ(stack[stack.size() - 2], opener) << "the set-up form left the stack";
        EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString(message)));
        // The page is reported under Support with the message the person reads.
        const auto page = std::find_if(analytics->events.rbegin(), analytics->events.rend(), [](const auto& event) {
            return event.kind == "page" && event.name.ends_with("Support : Chat Message");
        });
        ASSERT_NE(page, analytics->events.rend());
        EXPECT_EQ(page->data.count("app.message") ? page->data.at("app.message") : "<none>",
                  veltro::getLocalizedString(message));
        const auto beforeDone = analytics->events.size();
        ASSERT_TRUE(UIDriver::tapText(window, "Done"));
        loop->runUntilIdle();
        EXPECT_EQ(topScreen(), opener);
        EXPECT_TRUE(std::any_of(analytics->events.begin() + static_cast<std::ptrdiff_t>(beforeDone),
                                analytics->events.end(), [](const auto& event) {
                                    return event.kind == "action" && event.name.ends_with("Chat Done");
                                }))
            << "Done is reported";
    }
    EXPECT_TRUE(engagements().empty());
}

// The engagement's status decides before its availability: a busy service
// that still has an agent free opens the chat, and an answer whose status
// is none the application knows is taken for an offline service, whatever
// its availability says.
TEST_F(ChatFlow, ABusyServiceWithAnAgentFreeOpensTheChatAndAnUnknownStatusIsOffline) {
    setChatService({{"chat_status", ""}, {"chat_available", true}});
    EXPECT_FALSE(startChat());
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::ChatSplashViewController>(topScreen()));
    EXPECT_TRUE(UIDriver::findText(window, veltro::getLocalizedString("Chat.Offline.Message")));
    ASSERT_TRUE(UIDriver::tapText(window, "Done"));
    loop->runUntilIdle();

    setChatService({{"chat_status", "busy"}, {"chat_available", true}});
    EXPECT_TRUE(startChat()) << "the chat, not the busy splash";
    EXPECT_FALSE(UIDriver::findText(window, veltro::getLocalizedString("Chat.Busy.Message")));
}

// Start, off until the form is whole, says the first thing it waits for: a
// name, an e-mail address that reads as one (none at all will do), a topic.
TEST_F(ChatFlow, StartSaysWhatTheSetUpFormWaitsFor) {
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    auto presenter = survey->presenter();
    ASSERT_TRUE(presenter && presenter->rightButton() && presenter->customerNameField() && presenter->customerEmailField());
    const auto start = presenter->rightButton();
    const auto waitsFor = [&](const char* key) {
        EXPECT_EQ(start->isEnabled(), key == nullptr);
        EXPECT_EQ(start->disabledReason(), key ? veltro::getLocalizedString(key) : std::string());
    };
    waitsFor("Chat.Start.NeedsName");
    ASSERT_TRUE(UIDriver::typeText(presenter->customerNameField(), "Alex Tester"));
    loop->runUntilIdle();
    waitsFor("Chat.Start.NeedsReason");
    ASSERT_TRUE(UIDriver::typeText(presenter->customerEmailField(), "alex@"));
    loop->runUntilIdle();
    waitsFor("Chat.Start.NeedsEmail");
    ASSERT_TRUE(UIDriver::typeText(presenter->customerEmailField(), "example.com"));
    ASSERT_TRUE(UIDriver::selectRow(presenter->viewManager()->surveyReasonsTable(), {0, 1}));
    loop->runUntilIdle();
    waitsFor(nullptr);
}

// A topic asked for in advance (a screen's chat offer names its reason) is
// shown as the chosen row, in the order of the codes, and is the form's topic
// before anything is tapped; Start still waits for the name. A code that
// names no topic marks no row and chooses nothing.
TEST_F(ChatFlow, ATopicAskedForInAdvanceIsShownChosen) {
    struct Case {
        const char* code;
        std::optional<std::string> chosen;
    };
    const Case cases[] = {{"9", std::string("9")}, {"404", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        tabs->setSelectedIndex(kChatIconTab);
        loop->runUntilIdle();
        auto opener = std::dynamic_pointer_cast<veltro::AppBaseViewController>(selectedStack()->topViewController());
        ASSERT_TRUE(opener);
        opener->openChatSurvey(std::string(c.code));
        loop->runUntilIdle();
        auto survey = surveyOnTop();
        ASSERT_TRUE(survey);
        const auto sections = survey->tableViewmanager()->data();
        ASSERT_EQ(sections.size(), 1u);
        std::vector<std::string> rows;
        for (const auto& item : sections[0].listRowItems) {
            const bool marked = item->style == veltroui::ListRowStyle::style4;
            if (!marked) {
                EXPECT_EQ(item->style, veltroui::ListRowStyle::style6) << item->id << " is another choice";
            }
            rows.push_back(item->id + (marked ? " *" : ""));
        }
        EXPECT_EQ(rows, (std::vector<std::string>{"10", "2", c.chosen ? "9 *" : "9"}));
        auto presenter = survey->presenter();
        ASSERT_TRUE(presenter && presenter->rightButton());
        EXPECT_EQ(presenter->selectedReason(), c.chosen);
        EXPECT_FALSE(presenter->rightButton()->isEnabled()) << "Start waits for the name";
        ASSERT_TRUE(UIDriver::goBack(selectedStack()));
        loop->runUntilIdle();
    }
}

// The topics are those of the content's first component alone, in the order
// of their codes; a later component's topics are not offered.
TEST_F(ChatFlow, TheTopicsAreTheFirstComponentsAlone) {
    const auto reason = [](const char* code) {
        return json{{"code", code}, {"title", std::string("Topic ") + code}, {"initialMessage", "m"}};
    };
    const auto component = [](json reasons) { return json{{"ComponentProperties", {{"chatReasons", reasons}}}}; };
    answerNextGet("/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json",
                  json{{"components", json::array({component(json::array({reason("7"), reason("12")})),
                                                   component(json::array({reason("3")}))})}});
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    const auto sections = survey->tableViewmanager()->data();
    ASSERT_EQ(sections.size(), 1u);
    std::vector<std::string> rows;
    for (const auto& item : sections[0].listRowItems) rows.push_back(item->id);
    EXPECT_EQ(rows, (std::vector<std::string>{"12", "7"}));
    EXPECT_FALSE(UIDriver::findText(window, "Topic 3"));
}

// What was typed on the set-up form stays there: after a refused start (the
// error shown, the form kept) and once the form shows again after something
// else was shown in its place (it is built anew each time it shows), the
// name, the e-mail and the topic are as left, and Start starts the chat.
TEST_F(ChatFlow, TheSetUpFormKeepsWhatWasTypedWhenItComesBack) {
    tapChatIcon();
    auto survey = surveyOnTop();
    ASSERT_TRUE(survey);
    fillForm(*survey, {.name = "Alex Tester", .email = "alex@example.com", .reasonRow = 1});
    auto keeps = [&](const char* step) {
        SCOPED_TRACE(step);
        auto presenter = survey->presenter();
        ASSERT_TRUE(presenter && presenter->customerNameField() && presenter->customerEmailField());
        EXPECT_EQ(presenter->customerNameField()->text(), "Alex Tester");
        EXPECT_EQ(presenter->customerEmailField()->text(), "alex@example.com");
        ASSERT_TRUE(presenter->rightButton());
        EXPECT_TRUE(presenter->rightButton()->isEnabled()) << "Start, with the topic still picked";
    };
    server->addFault({.method = "POST",
                      .path = "/api/digital/treatment/v1/accounts/{accountId}/chat-engagement",
                      .status = 500,
                      .times = 1});
    ASSERT_TRUE(UIDriver::tapButton(survey->presenter()->rightButton()));
    loop->runUntilIdle();
    ASSERT_TRUE(shownAlert()) << "the refused start is told";
    ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), shownAlert()->actions().front()->title()));
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), survey);
    keeps("after the refused start");

    tabs->setSelectedIndex(kSupportTab);
    loop->runUntilIdle();
    tabs->setSelectedIndex(kChatIconTab);
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), survey);
    keeps("shown again");

    ASSERT_TRUE(UIDriver::tapButton(survey->presenter()->rightButton()));
    loop->runUntilIdle();
    ASSERT_TRUE(chatOnTop());
    EXPECT_EQ(ChatInteractorImpl().getCustomerName(), "Alex Tester");
}

// On a Spanish desktop the splash's button reads in Spanish, as every other
// word of it does.
TEST_F(ChatFlow, TheSplashSpeaksTheDesktopsLanguage) {
    unsetenv("VELTRO_RESOURCES");
    const auto bundled = platform::AppContainer::resourcesDirectory() / "Localizable_es.json";
    setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    std::filesystem::copy_file(bundled, resources / "Localizable_es.json", std::filesystem::copy_options::overwrite_existing);
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    setChatService({{"chat_status", "offline"}});
    EXPECT_FALSE(startChat());
    ASSERT_TRUE(std::dynamic_pointer_cast<veltro::ChatSplashViewController>(topScreen()));
    EXPECT_TRUE(UIDriver::findText(window, "Listo"));
    EXPECT_FALSE(UIDriver::findText(window, "Done"));
}

// Six poll time-outs in a row: five are retried, the sixth ends the chat
// with the system-error line.
TEST_F(ChatFlow, SixPollTimeOutsEndTheChatWithTheSystemErrorLine) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    sandbox::Fault slow;
    slow.method = "GET";
    slow.path = "/engagementAPI/v2/customer/message";
    slow.delayMs = 600000;
    slow.times = 6;
    server->addFault(slow);
    loop->advance(15);
    for (int i = 0; i < 8 && ChatInteractorImpl().isChatSessionAlive(); ++i) loop->advance(120);
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    const auto lines = shown(*chat);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], veltro::getLocalizedString("Chat.SystemError.Message"));
    EXPECT_NE(lines.back().find("Chat ended at"), std::string::npos) << testing::PrintToString(lines);
    EXPECT_TRUE(kept().value("endedByCustomer", false)) << "the chat's end is sent";
}

// The second script: an emoji line shows like any other.
TEST_F(ChatFlow, AnAgentLineWithAnEmojiShows) {
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(2);
    loop->runUntilIdle();
    // Answer each form as it comes, so the script goes on: the payment forms
    // cancelled, the terms agreed to (cancelled, they leave the payment unset).
    for (int form = 0; form < 6; ++form) {
        loop->advance(1);
        auto presenter = chat->presenter();
        if (presenter->isMessageUISwitched()) {
            if (form < 5) presenter->userClickedCancel();
            else presenter->formDetailsSubmitted(41, {{"-Conditions", "Payment-Terms-Conditions"}}, "Agreed");
        }
        loop->runUntilIdle();
    }
    pollUntilStep(9);
    loop->runUntilIdle();
    const auto lines = shown(*chat);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Cy: All set, thank you! \xF0\x9F\x98\x8A"), lines.end());
}

} // namespace chat_flow_sandbox_tests

namespace chat_flow_sandbox_tests {

// The second script's payment forms answered in their panels: each answer
// leaves as one data pass whose card and bank values stand inside the mask
// markers while the ZIP code, the PIN and the security answer do not need them
// (the PIN and answer panels mark theirs themselves).
TEST_F(ChatFlow, CardAndBankAnswersLeaveWithTheirSecretValuesMasked) {
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(3);
    loop->runUntilIdle();
    const std::string continueTitle = veltro::getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton");

    // The card form 2100.
    auto sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2100);
    auto fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 4u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], "4111111111111111"));
    pickExpiry(*sheet, fields[1], "December", "2030");
    ASSERT_TRUE(UIDriver::replaceText(fields[2], "123"));
    ASSERT_TRUE(UIDriver::replaceText(fields[3], "10001"));
    loop->runUntilIdle();
    auto submit = sheetButton(*sheet, continueTitle);
    ASSERT_TRUE(submit && submit->isEnabled());
    const auto formsBefore = kept()["forms"].size();
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    auto forms = kept()["forms"];
    ASSERT_EQ(forms.size(), formsBefore + 1) << "one data pass";
    EXPECT_EQ(forms.back(), (json{{"Form_ID", "2100"},
                                  {"Card_Number", "((masked{[4111111111111111]}masked))"},
                                  {"Exp_Date", "((masked{[12/30]}masked))"},
                                  {"Security_Code", "((masked{[123]}masked))"},
                                  {"Zip_Code", "10001"}}));
    const auto line = shown(*chat).back();
    EXPECT_NE(line.find("1111"), std::string::npos) << line;
    EXPECT_EQ(line.find("4111111111111111"), std::string::npos) << line;

    // The checking account form 2047.
    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2047);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], "123456789012"));
    ASSERT_TRUE(UIDriver::replaceText(fields[1], "011000015"));
    loop->runUntilIdle();
    submit = sheetButton(*sheet, continueTitle);
    ASSERT_TRUE(submit && submit->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "2047"},
                                           {"Bank_Account_Number", "((masked{[123456789012]}masked))"},
                                           {"Routing_Number", "((masked{[011000015]}masked))"}}));

    // The account check 2048 (the phone number and the security answer) and the
    // PIN form 2158 (the PIN), answered in their panels.
    const std::string submitTitle = veltro::getLocalizedString("Submit");
    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2048);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 4u);
    ASSERT_TRUE(UIDriver::typeText(fields[0], "5555550100"));
    ASSERT_TRUE(UIDriver::typeText(fields[2], "Blue heron"));
    loop->runUntilIdle();
    submit = sheetButton(*sheet, submitTitle);
    ASSERT_TRUE(submit && submit->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["forms"].back()["Security_Question_Answer"], ChatInteractorImpl().maskDataPass("Blue heron"));
    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2158);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(UIDriver::typeText(fields[1], "482913"));
    loop->runUntilIdle();
    submit = sheetButton(*sheet, submitTitle);
    ASSERT_TRUE(submit && submit->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["forms"].back()["Pin"], ChatInteractorImpl().maskDataPass("482913"));
}

// A customer whose phone speaks Spanish and asks about a device meets the
// device conversation in Spanish.
TEST_F(ChatFlow, TheTopicAndTheLanguageChooseTheConversation) {
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    auto chat = startChat({.reasonRow = 1});
    ASSERT_TRUE(chat);
    EXPECT_EQ(kept()["request"]["reasonCode"], "2");
    EXPECT_EQ(kept()["script"], "chat/device-es.json");
    pollUntilStep(4);
    loop->runUntilIdle();
    const auto lines = shown(*chat);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Dora: Hola, soy Dora, de soporte de equipos. Hagamos que tu equipo vuelva a funcionar."),
              lines.end());
}

// Every form of every topic's conversation, in both languages, is one the
// chat can show: its control replaces the message bar, and a form answered in
// the bottom sheet opens its own panel there.
TEST_F(ChatFlow, EveryFormOfEachTopicsConversationOpensItsControl) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    auto presenter = chat->presenter();
    ASSERT_TRUE(presenter);
    std::ifstream topicsFile(server->fixturesDir() / "chat/topics.json");
    const json topics = json::parse(topicsFile, nullptr, false);
    ASSERT_TRUE(topics.is_object() && !topics.empty());
    // The forms answered in place: the two-button, continue and date-picker controls.
    const std::vector<std::string> inPlace{"2075", "2087", "2072", "2202", "2097", "2084"};
    for (const auto& [code, languages] : topics.items()) {
        for (const auto& [language, script] : languages.items()) {
            std::ifstream file(server->fixturesDir() / script.get<std::string>());
            const json events = json::parse(file, nullptr, false)["events"];
            ASSERT_TRUE(events.is_array()) << script;
            for (const auto& event : events) {
                if (!event.value("awaitAnswer", false)) continue;
                const std::string text = event.value("messageText", "");
                SCOPED_TRACE(script.get<std::string>() + ": " + text);
                ASSERT_TRUE(presenter->handleForms(text));
                ASSERT_TRUE(formButton(*chat)) << "the form's control shows";
                const bool answeredInPlace = std::any_of(inPlace.begin(), inPlace.end(), [&](const std::string& id) {
                    return text.find("data-automaton-id=\"" + id + "\"") != std::string::npos;
                });
                if (answeredInPlace) continue;
                auto sheet = openSheet(*chat);
                ASSERT_TRUE(sheet) << "the bottom sheet";
                EXPECT_TRUE(sheet->presenter()) << "a panel for the form";
                EXPECT_FALSE(sheet->stackView()->subviews().empty()) << "the panel's rows";
                chat->dismiss(false);
                loop->runUntilIdle();
            }
        }
    }
}

// The status lines the agent's console was sent while the chat ran (the data
// passes that carry no form of the agent's).
std::vector<json> statusesSent(const json& engagement, const std::string& key) {
    std::vector<json> sent;
    // The Sandbox keeps what the window tells of itself apart from the answers to forms.
    for (const auto& answer : engagement.value("statuses", json::array())) {
        if (answer.contains(key)) sent.push_back(answer[key]);
    }
    return sent;
}

// Leaving the application during a chat tells the agent that its window went
// down and came back; the chat's notice comes five seconds after the leave,
// unless the person came back before.
TEST_F(ChatFlow, LeavingTheApplicationDuringAChatTellsTheAgentAndTheNoticeComesAfterFiveSeconds) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    loop->runUntilIdle();
    auto center = platform::UserNotificationCenter::current();
    const auto leave = [&] {
        delegate->applicationWillResignActive();
        delegate->applicationDidEnterBackground();
        loop->runUntilIdle();
    };
    const auto comeBack = [&] {
        delegate->applicationWillEnterForeground();
        delegate->applicationDidBecomeActive();
        loop->runUntilIdle();
    };
    const auto chatNotices = [&] {
        std::vector<platform::NotificationRequest> delivered;
        for (const auto& notice : center->deliveredNotifications()) {
            if (notice.identifier == "CHAT_LIVE_NOTIFICATION") delivered.push_back(notice);
        }
        return delivered;
    };

    leave();
    loop->advance(3);
    comeBack();
    loop->advance(5);
    EXPECT_TRUE(chatNotices().empty()) << "back within five seconds: no notice";

    leave();
    loop->advance(6);
    const auto notices = chatNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].content.title, veltro::getLocalizedString("Chat.Notification.Title"));
    EXPECT_EQ(notices[0].content.body, veltro::getLocalizedString("Chat.Notification.Body"));
    comeBack();
    EXPECT_EQ(statusesSent(kept(), "ChatWindowStatus"),
              (std::vector<json>{"minimize", "restore", "minimize", "restore"}));
}

// A window notice the chat service refuses is handled as any refusal is: a
// service under maintenance puts up the maintenance screen.
TEST_F(ChatFlow, AWindowNoticeRefusedForMaintenanceShowsTheMaintenanceScreen) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    loop->runUntilIdle();
    server->addFault({.method = "POST",
                      .path = "/engagementAPI/v2/customer/dataPass",
                      .status = 500,
                      .body = R"({"errors":[{"code":"999","message":"Back at 2 am"}]})",
                      .times = 1});
    delegate->applicationWillResignActive();
    loop->runUntilIdle();
    ASSERT_TRUE(veltro::EmergencyMessageViewController::alreadyShown()) << "the refused notice was only logged";
    auto shown = veltro::EmergencyMessageViewController::emergencyMessageViewController();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->messageType(), veltro::EmergencyMessageType::maintenance);
    delegate->applicationWillEnterForeground();
    delegate->applicationDidBecomeActive();
    loop->runUntilIdle();
}

// A sign-in tried while a chat runs tells the agent how it failed: wrong
// credentials as such, any other refusal as a server error; one that goes
// through hands the chat the person's sign-in.
TEST_F(ChatFlow, ASignInDuringAChatTellsTheAgentWhyItFailedOrHandsOverTheSignIn) {
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(4);
    loop->runUntilIdle();
    // The sign-in screen of a protected row, filled in and its button clicked.
    const auto signInOnTheScreen = [&](const std::string& user, const std::string& password) {
        auto row = veltroui::ListRowItem::make(
            {.id = "row", .action = rizirara::Action::NONE, .type = veltro::SecurityType::login_intercept});
        veltro::ActionHandler::showLogin(row, topScreen());
        loop->runUntilIdle();
        auto login = std::dynamic_pointer_cast<veltro::LoginVC>(topScreen());
        ASSERT_TRUE(login);
        ASSERT_TRUE(UIDriver::replaceText(login->usernameField(), user));
        ASSERT_TRUE(UIDriver::replaceText(login->passwordField(), password));
        ASSERT_TRUE(UIDriver::tapButton(login->loginButton()));
        loop->runUntilIdle();
    };
    struct Case {
        const char* user;
        const char* password;
        const char* status;
    };
    const Case cases[] = {
        {"owner1", "not-the-password", "Sign in Failure-Invalid Credentials"},
        {"closed1", "test-closed1-pass", "Sign in Failure-Server error"},
    };
    std::vector<json> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        signInOnTheScreen(c.user, c.password);
        ASSERT_TRUE(shownAlert()) << "the refusal is shown";
        ASSERT_TRUE(UIDriver::tapAlertAction(shownAlert(), alertTitles(shownAlert()).front()));
        loop->runUntilIdle();
        expected.push_back(c.status);
        EXPECT_EQ(statusesSent(kept(), "loginStatus"), expected);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }

    const auto passes = kept().value("dataPasses", json::array()).size();
    signInOnTheScreen("owner1", "test-owner1-pass");
    const auto after = kept().value("dataPasses", json::array());
    ASSERT_EQ(after.size(), passes + 1);
    EXPECT_EQ(after.back().value("authType", ""), "USER");
    EXPECT_EQ(statusesSent(kept(), "loginStatus"), expected) << "no failure told for a sign-in that went through";
}

} // namespace chat_flow_sandbox_tests
