/*
 * Checks the panel that asks for a payment card: the kinds of its four fields, when Continue is
 * enabled, where typing stops and what is sent as opposed to what the chat shows. SetUp sets the
 * loop's clock before it opens the panel and keeps the fields in their order on the sheet. Tests
 * fill them through the fixture's edit helpers, the expiry through pickExpiry, and read the
 * outcome from the recorder.
 */
#include <gtest/gtest.h>

#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro::testing {
namespace {

class CardPanelTest : public BottomSheetTest {
protected:
    static constexpr int kCard = 2100;

    void SetUp() override {
        BottomSheetTest::SetUp();
        // With the clock set to 12 May 2026 the expiry checks do not depend on the day the tests
        // run.
        loop->clock()->setNow(testsupport::utc(2026, 5, 12, 12));
        ASSERT_TRUE(open(kCard));
        auto shown = fields();
        ASSERT_EQ(shown.size(), 4u);
        card = shown[0];
        expiry = shown[1];
        cvv = shown[2];
        zip = shown[3];
    }
    std::shared_ptr<platform::Button> continueButton() const {
        return button("ChatVirtualAgent.DynamicForms.ContinueButton");
    }
    // Leaves the four fields valid, which is the starting point for tests that spoil one field at
    // a time.
    void fillValid() {
        replace(card, "4111111111111111");
        pickExpiry(expiry, "December", "2030");
        replace(cvv, "123");
        replace(zip, "10001");
    }

    std::shared_ptr<ValidatingField> card, expiry, cvv, zip;
};

TEST_F(CardPanelTest, TheFourFieldsAreOfTheirKinds) {
    struct Case {
        std::shared_ptr<ValidatingField> field;
        const char* placeholderKey;
        TextFieldValidationType::Kind kind;
        bool secure;
    };
    using Kind = TextFieldValidationType::Kind;
    for (const auto& c : {Case{card, "ChatVirtualAgent.DynamicFormsPlaceholders.CardNumber", Kind::CardNumber, false},
                          Case{expiry, "ChatVirtualAgent.DynamicFormsPlaceholders.ExpiryDate", Kind::ExpDate, false},
                          Case{cvv, "ChatVirtualAgent.DynamicFormsPlaceholders.CVV", Kind::CVV, true},
                          Case{zip, "ChatVirtualAgent.DynamicFormsPlaceholders.Zipcode", Kind::ZIP, false}}) {
        SCOPED_TRACE(c.placeholderKey);
        EXPECT_EQ(c.field->placeholder(), getLocalizedString(c.placeholderKey));
        // The kind decides which rule a field's text is checked by, so two fields in swapped
        // places would fail here even if both took digits.
        EXPECT_TRUE(c.field->hasKind(c.kind));
        EXPECT_EQ(c.field->isSecureTextEntry(), c.secure);
    }
    EXPECT_EQ(sheet->titleLabel()->text(), getLocalizedString("ChatVirtualAgent.StaticFormsTitles.CreditCard"));
}

TEST_F(CardPanelTest, ContinueIsEnabledExactlyWhileAllFourAreValid) {
    EXPECT_FALSE(continueButton()->isEnabled());
    fillValid();
    ASSERT_TRUE(continueButton()->isEnabled());
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
    };
    // The check digit follows the Luhn sum: 4111111111111111 gives 30 and passes, while a final 2
    // gives 31. 1111111111111117 also gives 30, so only its missing brand can refuse it. The code
    // is mended with four digits where fillValid used three: both lengths are valid.
    const Case cases[] = {
        {"a wrong check digit", [&] { replace(card, "4111111111111112"); }, [&] { replace(card, "4111111111111111"); }},
        {"no brand", [&] { replace(card, "1111111111111117"); }, [&] { replace(card, "4111111111111111"); }},
        {"14 digits", [&] { replace(card, "41111111111111"); }, [&] { replace(card, "4111111111111111"); }},
        {"two digits of code", [&] { replace(cvv, "12"); }, [&] { replace(cvv, "1234"); }},
        {"four digits of ZIP", [&] { replace(zip, "1000"); }, [&] { replace(zip, "10001"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        EXPECT_FALSE(continueButton()->isEnabled());
        c.mend();
        EXPECT_TRUE(continueButton()->isEnabled());
    }
    // This month's expiry is valid; once the month is over it is not.
    pickExpiry(expiry, "May", "2026");
    EXPECT_EQ(expiry->text(), "05/26");
    EXPECT_TRUE(continueButton()->isEnabled());
    loop->clock()->setNow(testsupport::utc(2026, 6, 1, 12));
    // Moving the clock is no edit. The new ZIP is valid itself and makes the panel check again,
    // which is when 05/26 is found to be over.
    replace(zip, "10002");
    EXPECT_FALSE(continueButton()->isEnabled());
}

TEST_F(CardPanelTest, TypingStopsAtEachFieldsLimit) {
    type(card, "41111111111111111");
    EXPECT_EQ(card->text(), "4111111111111111");
    type(cvv, "12345");
    EXPECT_EQ(cvv->text(), "1234");
    // Each key is typed by a call of its own, so a refused one is dropped alone: "a" and "-" leave
    // no trace, 1, 0, 0, 0, 1 fill the field, and the 2 would be a sixth character.
    for (const char* key : {"1", "a", "0", "-", "0", "0", "1", "2"}) type(zip, key);
    EXPECT_EQ(zip->text(), "10001");
}

TEST_F(CardPanelTest, TheValuesGoAsEnteredAndTheLabelShowsOnlyTheLastFourAndTheZip) {
    fillValid();
    EXPECT_TRUE(tap(continueButton()));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    const auto& answer = recorder->answers[0];
    EXPECT_EQ(answer.formId, kCard);
    EXPECT_EQ(answer.details, (FormDetails{{"Card_Number", "4111111111111111"},
                                           {"Exp_Date", "12/30"},
                                           {"Security_Code", "123"},
                                           {"Zip_Code", "10001"}}));
    // Twelve asterisks stand for the first twelve card digits, and a space follows the last four
    // before the line break. The expiry and the code are masked throughout.
    EXPECT_EQ(answer.displayLabel, "************1111 \n**/**\n***\n10001");
}

TEST_F(CardPanelTest, LeavingAFieldMarksItUnlessItIsTheSecurityCode) {
    // A single 1 is too short for all three fields, so the code's missing mark comes from its kind
    // and not from a valid text. The expiry is never entered and must stay unmarked.
    for (const auto& field : {card, cvv, zip}) {
        type(field, "1");
        platform::UIDriver::endEditing(field);
        loop->runUntilIdle();
    }
    EXPECT_TRUE(card->showsErrorMark());
    EXPECT_FALSE(cvv->showsErrorMark());
    EXPECT_TRUE(zip->showsErrorMark());
    EXPECT_FALSE(expiry->showsErrorMark());
}

} // namespace
} // namespace veltro::testing
