/*
 * Checks which title and panel a form id brings up, what closes the sheet, what the chat hears of
 * it, where the card stands and that a closed sheet is freed. The first two tests walk through
 * tables of ids, reopening the sheet for each and judging the panel by its presenter's type. The
 * others open a single form and act on it through taps or display modes. Nothing is submitted
 * here, so the recorder serves to show that closing and cancelling send no answer.
 */
#include <gtest/gtest.h>

#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatBottomSheetBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/AuthorizeEditPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ChatTermsAndConditionsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CheckingAccountPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/MultipleDatePickerPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PaymentMethodOrAmountPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/CreditCardInfoPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/DynamicButtonsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/PinOrSecurityAnswerPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/SingleMultiSelectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/TextEntryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/Presenters/ValidateAccountInfoPresenter.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BottomSheetTest.hpp"

#include <functional>

namespace veltro::testing {
namespace {

using Panel = std::function<bool(const std::shared_ptr<AppBasePresenter>&)>;
template <typename T>
Panel is() {
    // Accepts T and anything derived from it. A missing presenter casts to null and is refused, so
    // a form without a panel can't pass for one that has it.
    return [](const std::shared_ptr<AppBasePresenter>& p) { return static_cast<bool>(std::dynamic_pointer_cast<T>(p)); };
}
// Accepts only a missing presenter. It is a real predicate and not an empty function, so "no
// panel" is checked and not skipped.
const Panel none = [](const std::shared_ptr<AppBasePresenter>& p) { return !p; };

class BottomSheetScreenTest : public BottomSheetTest {};

TEST_F(BottomSheetScreenTest, AStaticFormChoosesItsTitleAndPanel) {
    struct Case {
        int id;
        const char* titleKey;  // nullptr: no title
        Panel panel;
    };
    const Case cases[] = {
        {2082, "ChatVirtualAgent.StaticFormsTitles.Amount", is<TextEntryPresenter>()},
        {2085, "ChatVirtualAgent.StaticFormsTitles.Zipcode", is<TextEntryPresenter>()},
        {2098, "ChatVirtualAgent.StaticFormsTitles.EmailAddress", is<TextEntryPresenter>()},
        {2086, "ChatVirtualAgent.StaticFormsTitles.Nickname", is<TextEntryPresenter>()},
        {2047, "ChatVirtualAgent.StaticFormsTitles.CheckingAccount", is<CheckingAccountPresenter>()},
        {2100, "ChatVirtualAgent.StaticFormsTitles.CreditCard", is<CreditCardInfoPresenter>()},
        {2092, "ChatVirtualAgent.StaticFormsTitles.PaymentMethodOrAmount", is<PaymentMethodOrAmountPresenter>()},
        {2108, "ChatVirtualAgent.DynamicForms.ActionsButton", is<AuthorizeEditPresenter>()},
        {2048, "Chat.StaticFormsTitles.VerifyAccountInfo", is<ValidateAccountInfoPresenter>()},
        {2158, "Chat.StaticFormTitles.PinOrSecurityAnswer", is<PinOrSecurityAnswerPresenter>()},
        {2112, "ChatVirtualAgent.StaticFormsTitles.PaymentDates", is<MultipleDatePickerPresenter>()},
        // A yes-or-no form has no panel; nor has an unknown id.
        {2075, nullptr, none},
        {1, nullptr, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(open(c.id));
        EXPECT_TRUE(sheetShown());
        EXPECT_EQ(sheet->titleLabel()->text(), c.titleKey ? getLocalizedString(c.titleKey) : "");
        // Asks whether the case carries a predicate, not whether the sheet has a panel. The cases
        // with none carry one too, so their missing presenter is checked as well.
        if (c.panel) {
            EXPECT_TRUE(c.panel(sheet->presenter()));
        }
        // The sheet's own view is the area around the card, so this tap closes the sheet before
        // the next id is opened.
        tap(sheet->view());
        EXPECT_FALSE(sheetShown());
    }
    // Read after all the cases: thirteen sheets opened and tapped away must leave no answer and no
    // cancel.
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_EQ(recorder->cancels, 0);
}

TEST_F(BottomSheetScreenTest, ADynamicFormDecidesTitleAndPanelOverAStaticId) {
    struct Case {
        int automatonID;
        Panel panel;
    };
    // 2085 appears in both tables with different results: as a static id it brings the text entry
    // panel, as a message's id no panel at all. The two kinds of id must not share one lookup.
    const Case cases[] = {
        {2229, is<DynamicButtonsPresenter>()},
        {2186, is<ChatTermsAndConditionsPresenter>()},
        {2115, is<SingleMultiSelectionPresenter>()},
        {2116, is<SingleMultiSelectionPresenter>()},
        // A yes-or-no form, and a static form's id as a message's: no panel.
        {2075, none},
        {2085, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automatonID);
        // A static form of an earlier message is still set.
        ASSERT_TRUE(open(2085, dynamicForm(c.automatonID, json::array(), 7, "From the agent")));
        // Static id 2085 has a title of its own, so the agent's text here shows that the message
        // takes precedence.
        EXPECT_EQ(sheet->titleLabel()->text(), "From the agent");
        EXPECT_TRUE(c.panel(sheet->presenter()));
        tap(sheet->view());
    }
}

TEST_F(BottomSheetScreenTest, OnlyATapAroundTheCardClosesTheSheetAndTheChatIsNotTold) {
    ASSERT_TRUE(open(2085));
    // The driver's result reads as false when nothing takes the tap. The title, the card and the
    // stack view must each leave it unhandled and must not pass it to the view behind that closes
    // the sheet.
    EXPECT_FALSE(tap(sheet->titleLabel()));
    EXPECT_FALSE(tap(sheet->bottomSheetView()));
    EXPECT_FALSE(tap(sheet->stackView()));
    EXPECT_TRUE(sheetShown());

    EXPECT_TRUE(tap(sheet->view()));
    EXPECT_FALSE(sheetShown());
    EXPECT_TRUE(recorder->answers.empty());
    EXPECT_EQ(recorder->cancels, 0);
}

TEST_F(BottomSheetScreenTest, TheCardTakesItsPlaceEachTimeTheSheetShows) {
    using Mode = BottomSheetViewController::DisplayMode;
    ASSERT_TRUE(open(2085, std::nullopt, 800));
    // On a height of 800 the card first stands at 160, a fifth of the way down. Switching modes
    // then puts it at 560 for Bottom, 0.7 of the height, and at 360 for Center, 0.45 of it.
    EXPECT_DOUBLE_EQ(sheet->bottomSheetViewTopConstraint(), 160);
    sheet->setDisplayMode(Mode::Bottom);
    EXPECT_DOUBLE_EQ(sheet->bottomSheetViewTopConstraint(), 560);
    sheet->setDisplayMode(Mode::Center);
    EXPECT_DOUBLE_EQ(sheet->bottomSheetViewTopConstraint(), 360);

    // Something shown over the sheet and gone again: the card is back at its default place.
    struct Case {
        Mode mode;
        double top;
    };
    // These places differ from the ones above for the same modes: a sheet that shows again in
    // Bottom stands at 640, not 560, and in Center at 400, not 360. The two ways of placing the
    // card can't be merged without changing one of them.
    for (const auto& c : {Case{Mode::Bottom, 640}, Case{Mode::Center, 400}, Case{Mode::Top, 160}}) {
        sheet->setDefaultMode(c.mode);
        // A new default mode is checked only after the sheet has shown again, so a screen is put
        // over it and taken away.
        sheet->present(std::make_shared<PlainScreen>(), false);
        loop->runUntilIdle();
        // Called on the sheet while it presents the plain screen, so it is that screen that goes
        // and the sheet stays.
        sheet->dismiss(false);
        loop->runUntilIdle();
        EXPECT_DOUBLE_EQ(sheet->bottomSheetViewTopConstraint(), c.top);
    }
}

TEST_F(BottomSheetScreenTest, CancelTellsTheChatThenClosesWithOrWithoutAListener) {
    ASSERT_TRUE(open(2085));
    tap(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    EXPECT_FALSE(sheetShown());
    EXPECT_EQ(recorder->cancels, 1);
    EXPECT_TRUE(recorder->answers.empty());

    // The next open() hands the sheet a null delegate. The recorder's counts are read above, as it
    // is gone from here on.
    recorder.reset();
    ASSERT_TRUE(open(2085));
    EXPECT_TRUE(tap(button("ChatVirtualAgent.DynamicForms.CancelButton")));
    EXPECT_FALSE(sheetShown());
}

TEST_F(BottomSheetScreenTest, AClosedSheetIsFreedWithItsPanel) {
    ASSERT_TRUE(open(2085));
    // Weak references are taken while the sheet is open, because the presenter can be reached only
    // through it.
    std::weak_ptr<BottomSheetViewController> weakSheet = sheet;
    std::weak_ptr<AppBasePresenter> weakPanel = sheet->presenter();
    tap(button("ChatVirtualAgent.DynamicForms.CancelButton"));
    // The fixture's own reference would keep the sheet alive for good. Once it is dropped and the
    // loop has run, anything still holding the sheet, such as a panel that owns it in return,
    // makes the checks below fail.
    sheet.reset();
    loop->runUntilIdle();
    EXPECT_TRUE(weakSheet.expired());
    EXPECT_TRUE(weakPanel.expired());
}

} // namespace
} // namespace veltro::testing
