#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/ChatSandboxTest.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

namespace veltro::testing {
namespace chat_forms_left_files_tests {

using platform::UIDriver;

constexpr const char* kCard = "4111111111111111";
constexpr const char* kSecurityCode = "739";
constexpr const char* kBankAccount = "982341760554";
constexpr const char* kPin = "482913";
constexpr const char* kSecurityAnswer = "Blue heron";

// The chat's payment forms answered through the Sandbox: what the run leaves
// in its files (the QA log included) holds none of the secrets typed; the
// left-files check after the test reads them all.
class ChatFormsLeftFiles : public ChatSandboxTest {
protected:
    void SetUp() override {
        ChatSandboxTest::SetUp();
        for (const char* secret : {kCard, kBankAccount, kPin, kSecurityAnswer}) LeftFilesCheck::addSecret(secret);
    }
};

TEST_F(ChatFormsLeftFiles, CardBankPinAndSecurityAnswerLeaveNoTrace) {
    setChatService({{"script", "chat/forms-script.json"}});
    auto chat = startChat();
    ASSERT_TRUE(chat);
    pollUntilStep(3);
    loop->runUntilIdle();
    const std::string continueTitle = getLocalizedString("ChatVirtualAgent.DynamicForms.ContinueButton");

    auto sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    auto fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 4u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], kCard));
    pickExpiry(*sheet, fields[1], "December", "2030");
    ASSERT_TRUE(UIDriver::replaceText(fields[2], kSecurityCode));
    ASSERT_TRUE(UIDriver::replaceText(fields[3], "10001"));
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapButton(sheetButton(*sheet, continueTitle)));
    loop->runUntilIdle();

    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], kBankAccount));
    ASSERT_TRUE(UIDriver::replaceText(fields[1], "011000015"));
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapButton(sheetButton(*sheet, continueTitle)));
    loop->runUntilIdle();

    for (const auto& [form, key, value] : std::vector<std::tuple<int, std::string, std::string>>{
             {2048, "Security_Question_Answer", kSecurityAnswer}, {2158, "Pin", kPin}}) {
        loop->advance(1);
        sheet = openSheet(*chat);
        ASSERT_TRUE(sheet);
        sheet->delegate()->formDetailsSubmitted(form, {{key, rizirara::ChatInteractorImpl().maskDataPass(value)}},
                                                "****");
        sheet->dismiss(false);
        loop->runUntilIdle();
    }
    EXPECT_EQ(kept()["forms"].size(), 4u);
    // The chat is hidden and its transcript kept in memory only; then it ends.
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().rightBarButtonItems().at(0), chat));
    loop->runUntilIdle();
}

} // namespace chat_forms_left_files_tests
} // namespace veltro::testing
