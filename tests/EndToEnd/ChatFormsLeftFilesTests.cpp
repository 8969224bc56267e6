/*
 * Drives the chat's payment and identity forms through the UI driver and registers the typed
 * secrets, so that the check made after the test can look for them in the files of the run. The
 * forms follow one cycle: advance the loop, open the sheet, take its fields by position, fill
 * them, let the loop go idle and tap the button. Their order comes from the script handed to the
 * chat service, so the blocks of the test can't be swapped. What the service kept is read back
 * through kept() to confirm that the security answer and the PIN arrived masked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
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
        // Registered before the test types anything, so a run that stops early at a failed
        // assertion is still checked for them.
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
    // The count has to be a fatal check: the lines below index fields 0 to 3, and a shorter list
    // would be read past its end.
    ASSERT_EQ(fields.size(), 4u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], kCard));
    pickExpiry(*sheet, fields[1], "December", "2030");
    ASSERT_TRUE(UIDriver::replaceText(fields[2], kSecurityCode));
    ASSERT_TRUE(UIDriver::replaceText(fields[3], "10001"));
    // Lets the reactions to the typing run before the button is looked up and tapped.
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapButton(sheetButton(*sheet, continueTitle)));
    loop->runUntilIdle();

    loop->advance(1);
    // The sheet and its fields are fetched anew for each form; those of the form just answered
    // must not be used again.
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(UIDriver::replaceText(fields[0], kBankAccount));
    ASSERT_TRUE(UIDriver::replaceText(fields[1], "011000015"));
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapButton(sheetButton(*sheet, continueTitle)));
    loop->runUntilIdle();
    std::shared_ptr<platform::Button> submit;

    // The account check 2048 (the phone number and the security answer) and the
    // PIN form 2158 (the PIN), answered in their panels.
    const std::string submitTitle = getLocalizedString("Submit");
    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2048);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 4u);
    // Two of the four fields are filled, 0 and 2, and that has to be enough to enable the submit
    // button.
    ASSERT_TRUE(UIDriver::typeText(fields[0], "5555550100"));
    ASSERT_TRUE(UIDriver::typeText(fields[2], kSecurityAnswer));
    loop->runUntilIdle();
    submit = sheetButton(*sheet, submitTitle);
    // The pointer is tested first, so a missing button fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(submit && submit->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    // The expected text comes from the same masking method, so this proves that the answer was
    // masked on its way, not what a mask looks like. ChatTests pins the format with the ZIP code
    // 90210.
    EXPECT_EQ(kept()["forms"].back()["Security_Question_Answer"], rizirara::ChatInteractorImpl().maskDataPass(kSecurityAnswer));
    loop->advance(1);
    sheet = openSheet(*chat);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->staticFormID(), 2158);
    fields = sheetFields(*sheet);
    ASSERT_EQ(fields.size(), 2u);
    ASSERT_TRUE(UIDriver::typeText(fields[1], kPin));
    loop->runUntilIdle();
    submit = sheetButton(*sheet, submitTitle);
    ASSERT_TRUE(submit && submit->isEnabled());
    ASSERT_TRUE(UIDriver::tapButton(submit));
    loop->runUntilIdle();
    EXPECT_EQ(kept()["forms"].back()["Pin"], rizirara::ChatInteractorImpl().maskDataPass(kPin));
    // One record per answered form: card, bank account, 2048 and 2158.
    EXPECT_EQ(kept()["forms"].size(), 4u);
    // The chat is hidden and its transcript kept in memory only; then it ends.
    ASSERT_TRUE(UIDriver::tapBarButton(chat->navigationItem().rightBarButtonItems().at(0), chat));
    loop->runUntilIdle();
}

} // namespace chat_forms_left_files_tests
} // namespace veltro::testing
