#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatBackgroundManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewManager.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Sandbox/SandboxRequest.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/PickerController/PickerController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "Platform/UI/PickerView.hpp"
#include "Platform/UI/Toolbar.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"

namespace veltro::testing {

// The support chat as a person meets it, answered by the Sandbox: the
// remote configuration loaded (the greeting's format), the set-up form
// opened from the chat icon of the Support tab, filled in and started.
class ChatSandboxTest : public SandboxScreenTest {
public:
    static constexpr int kSupportTab = 4;
    // The tab whose first screen carries the chat icon (the Support landing is not built yet).
    static constexpr int kChatIconTab = 0;

    // Name, e-mail, and the reason row (sorted by code: "10" My bill, "2" My device, "9" Something else).
    struct Form {
        std::string name = "Pat";
        std::string email = "pat@example.com";
        int reasonRow = 0;
    };

protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        // The application's own texts, so lines built from them can be read.
        for (const char* table : {"Localizable_en.json", "LocalizableAccessibility_en.json"}) {
            unsetenv("VELTRO_RESOURCES");
            const auto bundled = platform::AppContainer::resourcesDirectory() / table;
            setenv("VELTRO_RESOURCES", resources.c_str(), 1);
            std::filesystem::copy_file(bundled, resources / table, std::filesystem::copy_options::overwrite_existing);
        }
        bool configured = false;
        ConfigManager().setConfigData([&configured] { configured = true; }, [](std::shared_ptr<ErrorEntity>) {},
                                      nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(configured) << "the remote configuration";
        rebuildTabs();
    }
    void TearDown() override {
        ChatBackgroundManager::sharedInstance()->stopPollingForMessages();
        ChatMessagesHolder::sharedInstance().clearTranscript();
        rizirara::ChatInteractorImpl().killChatSession();
        SandboxScreenTest::TearDown();
    }

    // The account's chat service from now on ({"script": ...}, {"chat_status": ...}).
    void setChatService(nlohmann::json settings) {
        settings["accountId"] = kAccount;
        sandbox::SandboxRequest request;
        request.method = "POST";
        request.target = "/__sandbox/chat-service";
        request.body = settings.dump();
        ASSERT_EQ(server->handle(request).status, 200);
    }

    // The chat icon of the Account tab's screen on top: the set-up form, or the live chat.
    void tapChatIcon() {
        tabs->setSelectedIndex(kChatIconTab);
        loop->runUntilIdle();
        auto top = selectedStack()->topViewController();
        ASSERT_TRUE(top);
        std::shared_ptr<platform::BarButtonItem> icon;
        for (const auto& item : top->navigationItem().rightBarButtonItems()) {
            if (item->accessibilityIdentifier() == "navBar.chat") icon = item;
        }
        std::string seen;
        for (const auto& item : top->navigationItem().rightBarButtonItems()) seen += " " + item->accessibilityIdentifier();
        ASSERT_TRUE(icon) << "the chat icon among" << seen << " of " << kindOf(top);
        ASSERT_TRUE(platform::UIDriver::tapBarButton(icon, top));
        loop->runUntilIdle();
    }

    std::shared_ptr<ChatSurveyViewController> surveyOnTop() const {
        return std::dynamic_pointer_cast<ChatSurveyViewController>(topScreen());
    }
    std::shared_ptr<ChatViewController> chatOnTop() const {
        return std::dynamic_pointer_cast<ChatViewController>(topScreen());
    }

    // Types the form's fields and picks the reason; Start is not tapped.
    void fillForm(const ChatSurveyViewController& survey, const Form& form) {
        auto presenter = survey.presenter();
        ASSERT_TRUE(presenter && presenter->customerNameField() && presenter->customerEmailField());
        ASSERT_TRUE(platform::UIDriver::typeText(presenter->customerNameField(), form.name));
        if (!form.email.empty()) {
            ASSERT_TRUE(platform::UIDriver::typeText(presenter->customerEmailField(), form.email));
        }
        ASSERT_TRUE(platform::UIDriver::selectRow(presenter->viewManager()->surveyReasonsTable(), {0, form.reasonRow}));
        loop->runUntilIdle();
    }

    // From the chat icon to the chat screen: the form filled in and Start tapped.
    std::shared_ptr<ChatViewController> startChat() { return startChat(Form()); }
    std::shared_ptr<ChatViewController> startChat(const Form& form) {
        tapChatIcon();
        auto survey = surveyOnTop();
        EXPECT_TRUE(survey) << "the set-up form, not " << kindOf(topScreen())
                            << (shownAlert() ? " (an alert: " + shownAlert()->title() + " / " + shownAlert()->message().value_or("") + ")" : std::string()) << " top of " << kindOf(topMost(), "");
        if (!survey) return nullptr;
        fillForm(*survey, form);
        EXPECT_TRUE(platform::UIDriver::tapButton(survey->presenter()->rightButton()));
        loop->runUntilIdle();
        return chatOnTop();
    }

    // The button of the form control shown in place of the message bar.
    static std::shared_ptr<platform::Button> formButton(const ChatViewController& screen) {
        auto control = screen.buttonsViewSubview();
        if (!control || screen.buttonsView()->isHidden()) return nullptr;
        auto buttons = viewsOfKind<platform::Button>(control);
        return buttons.empty() ? nullptr : buttons.front();
    }
    // The form control's button tapped: the bottom sheet it raised.
    std::shared_ptr<BottomSheetViewController> openSheet(const ChatViewController& screen) {
        auto button = formButton(screen);
        if (!button || !platform::UIDriver::tapButton(button)) return nullptr;
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<BottomSheetViewController>(screen.presentedViewController());
    }
    static std::shared_ptr<platform::Button> sheetButton(BottomSheetViewController& sheet,
                                                         const std::string& title) {
        for (const auto& button : viewsOfKind<platform::Button>(sheet.view())) {
            if (button->currentTitle() == title) return button;
        }
        return nullptr;
    }
    static std::vector<std::shared_ptr<ValidatingField>> sheetFields(const BottomSheetViewController& sheet) {
        return viewsOfKind<ValidatingField>(sheet.stackView());
    }
    // The card-expiry picker over the sheet, turned to the month and year and confirmed.
    void pickExpiry(const BottomSheetViewController& sheet, const std::shared_ptr<ValidatingField>& field,
                    const std::string& month, const std::string& year) {
        platform::UIDriver::tap(field);
        loop->runUntilIdle();
        auto picker = std::dynamic_pointer_cast<PickerController>(sheet.presentedViewController());
        ASSERT_TRUE(picker) << "the expiry picker";
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), month, 0).ok());
        ASSERT_TRUE(platform::UIDriver::pickRow(picker->pickerView(), year, 1).ok());
        ASSERT_TRUE(platform::UIDriver::tapToolbarItem(picker->toolbar(), picker->doneButton()).ok());
        loop->runUntilIdle();
    }

    static std::vector<std::string> shown(const ChatViewController& screen) {
        std::vector<std::string> lines;
        for (const auto& line : screen.textLines()) lines.push_back(line->displayText.value_or(""));
        return lines;
    }

    // Every engagement the chat service gave, by id.
    nlohmann::json engagements() const {
        auto all = server->documents().get("chat-service", "engagements");
        return all ? *all : nlohmann::json::object();
    }
    // What the chat service kept of the engagement `id` (the first one by default).
    nlohmann::json kept(const std::string& id = "ENG-1") const {
        auto all = engagements();
        return all.contains(id) ? all[id] : nlohmann::json();
    }
    // Moves virtual time on until the engagement's script has played `step` events.
    void pollUntilStep(int step, const std::string& id = "ENG-1", double limitSeconds = 120) {
        for (double waited = 0; waited < limitSeconds && kept(id).value("step", 0) < step; waited += 1) {
            loop->advance(1);
        }
        ASSERT_GE(kept(id).value("step", 0), step);
    }
};

} // namespace veltro::testing
