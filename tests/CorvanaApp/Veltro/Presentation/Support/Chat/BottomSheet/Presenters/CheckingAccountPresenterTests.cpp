/*
 * Checks the panel that asks for a bank account number and a routing number: when Continue is
 * enabled, what is sent and how the answer reads in the chat. SetUp opens the panel and keeps its
 * two fields, so a test starts with both empty and must fetch them again if it reopens the panel.
 * Edits go through the fixture's replace and type helpers, and the recorder shows what came out of
 * a tap on Continue.
 */
#include <gtest/gtest.h>

#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"

namespace veltro::testing {
namespace {

class CheckingPanelTest : public BottomSheetTest {
protected:
    static constexpr int kChecking = 2047;
    // The digits are weighted 3, 7, 1 in turn and the sum must be a multiple of ten: 2*7 + 1*1 +
    // 2*7 + 1*1 = 30. Raising the last digit by one gives 31, which is how the wrong number in the
    // tests is made.
    static constexpr const char* kRouting = "021000021";  // weighted sum 30

    void SetUp() override {
        BottomSheetTest::SetUp();
        ASSERT_TRUE(open(kChecking));
        auto shown = fields();
        // A failed ASSERT in SetUp keeps the test body from running, so the indexing below and the
        // tests can rely on two fields.
        ASSERT_EQ(shown.size(), 2u);
        account = shown[0];
        routing = shown[1];
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }

    std::shared_ptr<ValidatingField> account, routing;
};

TEST_F(CheckingPanelTest, ContinueFollowsBothNumbersAtEveryEdit) {
    EXPECT_EQ(account->placeholder(), getLocalizedString("accuntNumber.title"));
    EXPECT_EQ(routing->placeholder(), getLocalizedString("routingNumbertitle.title"));
    replace(account, "12345");
    EXPECT_FALSE(continueButton()->isEnabled());
    replace(routing, kRouting);
    ASSERT_TRUE(continueButton()->isEnabled());
    struct Case {
        const char* what;
        std::shared_ptr<ValidatingField> field;
        std::string spoilt;
        std::string mended;
    };
    // A case spoils one field and mends it again, so the next one starts from two valid numbers.
    // The first leaves the account at 17 digits, which the typing check after the loop needs.
    const Case cases[] = {
        {"four digits of account", account, "1234", "12345678901234567"},
        {"a wrong weighted sum", routing, "021000022", kRouting},
        {"a tenth digit", routing, "0210000210", kRouting},
        {"a routing digit deleted", routing, "02100002", kRouting},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replace(c.field, c.spoilt);
        // The spoilt text does land in the field, even with ten digits; it is the validity check
        // that holds Continue back.
        EXPECT_EQ(c.field->text(), c.spoilt);
        EXPECT_FALSE(continueButton()->isEnabled());
        replace(c.field, c.mended);
        EXPECT_TRUE(continueButton()->isEnabled());
    }
    type(account, "8");
    EXPECT_EQ(account->text(), "12345678901234567") << "an eighteenth digit is refused";
}

TEST_F(CheckingPanelTest, ContinueChecksBothNumbersAgainAndSendsOnlyValidOnes) {
    copyTheApplicationsTexts(resources, {"en"});
    replace(account, "12345");
    replace(routing, kRouting);
    ASSERT_TRUE(continueButton()->isEnabled());
    // The text changes without an edit the panel hears of.
    routing->setText("021000022");
    // Continue is still enabled from the last edit it followed, so the tap itself has to find the
    // sum of 31, mark the field and keep the sheet open.
    tap(continueButton());
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_TRUE(sheetShown());
    EXPECT_FALSE(routing->valid()) << "marked";
    EXPECT_TRUE(account->valid());
    EXPECT_FALSE(continueButton()->isEnabled());

    replace(routing, kRouting);
    EXPECT_TRUE(tap(continueButton()));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, kChecking);
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"Bank_Account_Number", "12345"}, {"Routing_Number", kRouting}}));
    // Five account digits show as ten asterisks, so the line does not give away the number's
    // length.
    EXPECT_EQ(recorder->answers[0].displayLabel, "Account number: **********\nRouting number: *********");
}

// The chat's line for the answer names both numbers in the device's language
// (a Spanish chat showed "Account Number: … Routing Number: …").
TEST_F(CheckingPanelTest, TheAnswersLineNamesTheNumbersInTheDevicesLanguage) {
    copyTheApplicationsTexts(resources, {"es"});
    // SetUp opened the panel before the language changed, so the label's words have to be looked
    // up when the answer is made.
    speakSpanish();
    replace(account, "12345");
    replace(routing, kRouting);
    ASSERT_TRUE(tap(continueButton()));
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].displayLabel, "Número de cuenta: **********\nNúmero de ruta: *********");
}

} // namespace
} // namespace veltro::testing
