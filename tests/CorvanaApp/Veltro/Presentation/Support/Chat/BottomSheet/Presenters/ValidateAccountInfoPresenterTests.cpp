/*
 * Checks the account validation form, whose four fields make two pairs: phone or account number,
 * and security answer or PIN. Submit needs one valid entry from each pair, and text in one field
 * disables its partner. Every test starts from a freshly opened form and reads the outcome from
 * the button's state or the recorder. The link for a forgotten PIN is a second way out that needs
 * no field at all.
 */
#include <gtest/gtest.h>

#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

namespace veltro::testing {
namespace {

class AccountValidationPanelTest : public BottomSheetTest {
protected:
    static constexpr int kValidate = 2048;

    // Fields are told apart by position alone, so a change in their order on the form must be
    // matched here. The four pointers belong to the sheet opened last and are replaced on each
    // call.
    void reopen() {
        ASSERT_TRUE(open(kValidate));
        auto shown = fields();
        ASSERT_EQ(shown.size(), 4u);
        phone = shown[0];
        account = shown[1];
        answer = shown[2];
        pin = shown[3];
    }
    void SetUp() override {
        BottomSheetTest::SetUp();
        reopen();
    }
    std::shared_ptr<platform::Button> submit() const { return button("Submit"); }

    std::shared_ptr<ValidatingField> phone, account, answer, pin;
};

TEST_F(AccountValidationPanelTest, SubmitNeedsOneValidProofOfEachKind) {
    struct Case {
        const char* what;
        std::string phone, account, answer, pin;
        bool enabled;
    };
    // A phone passes with ten digits and fails with nine. An account passes with five or seventeen
    // digits, but fails with four or with a letter in it.
    const Case cases[] = {
        {"nine phone digits", "555123456", "", "Rex", "", false},
        {"a phone and no secret", "5551234567", "", "", "", false},
        {"a phone and an answer", "5551234567", "", "Rex", "", true},
        {"an account and a PIN", "", "12345", "", "4321", true},
        {"an account of four", "", "1234", "", "4321", false},
        {"an account with a letter", "", "1234a", "", "4321", false},
        {"an account of seventeen", "", "12345678901234567", "Rex", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, since text left from the last one would count towards Submit
        // and keep partner fields locked.
        reopen();
        // An empty string in the table means the field is not touched, which also avoids editing a
        // locked partner.
        if (!c.phone.empty()) type(phone, c.phone);
        if (!c.account.empty()) replace(account, c.account);
        if (!c.answer.empty()) type(answer, c.answer);
        if (!c.pin.empty()) type(pin, c.pin);
        EXPECT_EQ(submit()->isEnabled(), c.enabled);
    }
}

TEST_F(AccountValidationPanelTest, TypingInOneFieldOfAPairLocksItsPartner) {
    // One character is enough to lock the account field, long before the phone is valid; deleting
    // it unlocks the field again.
    type(phone, "5");
    EXPECT_FALSE(account->isEnabled());
    platform::UIDriver::deleteBackward(phone);
    loop->runUntilIdle();
    EXPECT_TRUE(account->isEnabled());
    type(pin, "1");
    EXPECT_FALSE(answer->isEnabled());
    // Locking stays within a pair: the PIN disables the answer and leaves the phone alone.
    EXPECT_TRUE(phone->isEnabled());
}

TEST_F(AccountValidationPanelTest, SecretProofsGoMaskedAndNeverIntoTheLabel) {
    type(phone, "5551234567");
    // The dashes are looked for once editing ends. They are for display only: the answer and its
    // label below carry the bare 5551234567.
    platform::UIDriver::endEditing(phone);
    loop->runUntilIdle();
    EXPECT_EQ(phone->text(), "555-123-4567");
    type(answer, "Rex");
    EXPECT_TRUE(tap(submit()));
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, kValidate);
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"Phone_Number", "5551234567"}, {"Security_Question_Answer", masked("Rex")}}));
    // The phone number is spelled out in the label, while the security answer is represented by
    // its caption alone.
    EXPECT_EQ(recorder->answers[0].displayLabel, getLocalizedString("ChatForms.PhoneNumber.DisplayValue") +
                                                      " 5551234567\n" +
                                                      getLocalizedString("ChatForms.SecurityAnswer.DisplayValue"));

    reopen();
    replace(account, "12345");
    type(pin, "4321");
    EXPECT_TRUE(tap(submit()));
    ASSERT_EQ(recorder->answers.size(), 2u);
    // Unlike the phone number, the account number is masked in the details and left out of the
    // label, just as the PIN is.
    EXPECT_EQ(recorder->answers[1].details, (FormDetails{{"Account_Number", masked("12345")}, {"Pin", masked("4321")}}));
    EXPECT_EQ(recorder->answers[1].displayLabel, getLocalizedString("ChatForms.AccountNumber.DisplayValue") + "\n" +
                                                      getLocalizedString("ChatForms.Pin.DisplayValue"));
}

TEST_F(AccountValidationPanelTest, TheForgotPinLinkWorksWithEveryFieldEmpty) {
    // Tapped on an untouched form, where Submit could not be used; the answer goes out under the
    // same form id with one fixed entry.
    EXPECT_TRUE(tap(label(getLocalizedString("ChatForms.ForgotPINLink.Text"))));
    EXPECT_FALSE(sheetShown());
    ASSERT_EQ(recorder->answers.size(), 1u);
    EXPECT_EQ(recorder->answers[0].formId, kValidate);
    EXPECT_EQ(recorder->answers[0].details,
              (FormDetails{{"Automaton-Datapass", "Customer forgot pin and security question answer"}}));
}

} // namespace
} // namespace veltro::testing
