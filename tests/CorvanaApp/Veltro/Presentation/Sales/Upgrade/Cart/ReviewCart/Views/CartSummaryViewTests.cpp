/*
 * Checks the cart's totals box on its own, without the screen around it. Most tests build a cart
 * from fixture JSON, hand it with a set of titles to showTotals, then read the labels and the
 * hidden flags back. The last fixture takes the cart and its texts from the Sandbox instead, so it
 * also covers the sums the server works out. Tests that run through a table load a new box for
 * each case, so no text or hidden row is left over from the case before.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/DueInfoTableCells/DueInfoCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartSandbox.hpp"
#include "tests/CorvanaApp/support/KitFontsTest.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/support/DeviceLanguage.hpp"
#include "tests/support/ShownScreen.hpp"

namespace cart_summary_view_tests {

using ornamentable::FontStyle;
using veltro::CartSummaryView;

// The five texts all differ, so a title put in the wrong column fails its comparison.
const CartSummaryView::Titles kTitles{.dueMonthly = "Due monthly",
                                      .dueToday = "Due today",
                                      .firstMonth = "First month",
                                      .monthsTwoToSix = "Months 2-6",
                                      .monthsSevenToEighteen = "Months 7-18"};

// Registering here keeps each test independent of what ran before it; it is repeated with every
// box, so it has to bear repetition. The cast gives null when the nib yields no view of this
// class.
std::shared_ptr<CartSummaryView> loadedBox() {
    veltro::AppListRowCells::registerAll();
    return std::dynamic_pointer_cast<CartSummaryView>(veltro::Utils::getViewFromNib(CartSummaryView::kNibName));
}

// A cart of one package with these totals; the amount for months 2 to 6 only when given.
rizirara::CartDetailsEntity cart(double today, double firstMonth, double monthly,
                                 std::optional<double> monthsTwoToSix = std::nullopt) {
    auto json = rizirara::testing::CartFixtures::cart({"ITEM-A"});
    json["cartPrice"]["todaysTotalCharge"] = today;
    json["cartPrice"]["firstMonthInvoiceTotalCharge"] = firstMonth;
    json["cartPrice"]["subsequentMonthsInvoiceTotalCharge"] = monthly;
    // Without an amount this helper does not write the key at all, which is a different input from
    // a written zero; the layout test tries both.
    if (monthsTwoToSix) json["cartPrice"]["subsequentMonthsInvoiceTotalChargeForPPOIB"] = *monthsTwoToSix;
    return rizirara::CartDetailsEntity(veltro::Decoder(json));
}

class CartSummaryViewTest : public veltro::testing::KitFontsTest {
};

// The cart's picture buttons are named in the device's language: a Spanish
// screen reader said the total's caret as "Details" and a charge's info
// button as "More information".
TEST_F(CartSummaryViewTest, TheCartsPictureButtonsAreNamedInTheDevicesLanguage) {
    struct Case {
        const char* language;
        const char* caret;
        const char* info;
    };
    const Case cases[] = {{"en-US", "Details", "More information"}, {"es-US", "Detalles", "Más información"}};
    for (const auto& c : cases) {
        // The language is set before the box and the cell are created, so both are made under it.
        testsupport::speakLanguage(c.language);
        auto box = loadedBox();
        ASSERT_TRUE(box && box->caretButton());
        EXPECT_EQ(box->caretButton()->accessibilityLabel(), c.caret) << c.language;
        EXPECT_EQ(veltro::DueInfoCell().infoButton()->accessibilityLabel(), c.info) << c.language;
    }
    // Undoes the language set in the loop, which would otherwise carry over into later tests of
    // the same process.
    platform::DeviceInfo::reset();
}

TEST_F(CartSummaryViewTest, ALoadedBoxShowsBothRowsWithGreyDividers) {
    auto box = loadedBox();
    ASSERT_TRUE(box);
    // This is the state straight from the nib, before showTotals has chosen a layout: nothing is
    // hidden yet.
    EXPECT_FALSE(box->bottomView()->isHidden());
    EXPECT_FALSE(box->horizontalDividerView()->isHidden());
    EXPECT_EQ(box->horizontalDividerView()->backgroundColor(), veltroui::Colors::dividerGray());
    EXPECT_EQ(box->verticalDividerView()->backgroundColor(), veltroui::Colors::dividerGray());
    // Hiding a view hides everything inside it, and showTotals hides the bottom row for a cart
    // without an amount for months 2 to 6. The first month's text is needed in both layouts, so it
    // has to live outside that row.
    EXPECT_FALSE(box->subTextLabel()->isDescendant(*box->bottomView())) << "the sub text shows without the bottom row";
    for (const auto& label : {box->topLeftValueLabel(), box->topRightValueLabel(), box->bottomValueLabel()}) {
        EXPECT_EQ(label->text(), "") << "no made-up amount before the cart's";
    }
}

// What each column shows, by the amount for months 2 to 6.
TEST_F(CartSummaryViewTest, TheAmountForMonthsTwoToSixChoosesTheLayout) {
    struct Case {
        const char* name;
        std::optional<double> monthsTwoToSix;
        const char* topLeftTitle;
        const char* topLeftValue;
        const char* topRightTitle;
        const char* topRightValue;
        bool bottomShown;
    };
    // Only an amount above zero changes the layout, and one cent is enough. With 29.99, that
    // amount takes the top left, the monthly $45.00 moves to the top right as months 7 to 18, and
    // today's $1,234.50 moves down to the bottom row. Absent, zero and negative all keep the two
    // columns, monthly and today.
    const Case cases[] = {
        {"absent", std::nullopt, "Due monthly", "$45.00", "Due today", "$1,234.50", false},
        {"zero", 0.0, "Due monthly", "$45.00", "Due today", "$1,234.50", false},
        {"negative", -5.0, "Due monthly", "$45.00", "Due today", "$1,234.50", false},
        {"one cent", 0.01, "Months 2-6", "$0.01", "Months 7-18", "$45.00", true},
        {"an amount", 29.99, "Months 2-6", "$29.99", "Months 7-18", "$45.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = loadedBox();
        box->showTotals(cart(1234.5, 70, 45, c.monthsTwoToSix), kTitles);
        EXPECT_EQ(box->topLeftTitleLabel()->text(), c.topLeftTitle);
        EXPECT_EQ(box->topLeftValueLabel()->text(), c.topLeftValue);
        EXPECT_EQ(box->topRightTitleLabel()->text(), c.topRightTitle);
        EXPECT_EQ(box->topRightValueLabel()->text(), c.topRightValue);
        EXPECT_EQ(!box->bottomView()->isHidden(), c.bottomShown);
        EXPECT_EQ(!box->horizontalDividerView()->isHidden(), c.bottomShown);
        // The bottom labels are compared only while their row shows; what they hold when hidden is
        // left open.
        if (c.bottomShown) {
            EXPECT_EQ(box->bottomTitleLabel()->text(), "Due today");
            EXPECT_EQ(box->bottomValueLabel()->text(), "$1,234.50");
        }
        // Outside the condition on purpose: the first month's 70 reads the same in either layout.
        EXPECT_EQ(box->subTextLabel()->text(), "First month: $70.00");
    }
}

TEST_F(CartSummaryViewTest, TitlesAmountsAndTheSubTextTakeTheirOwnFonts) {
    auto box = loadedBox();
    // The 12.0 brings up the bottom row, so its title and amount also have text to read a font
    // from. The zero amounts are still written out, as $0.00.
    box->showTotals(cart(0, 0, 0, 12.0), kTitles);
    // Reads the font of the first run only. A label without attributed text or without runs gives
    // an empty optional rather than a dereference of nothing.
    const auto font = [](const ornamentable::StyledLabel& label) {
        return label.attributedText() && !label.attributedText()->runs().empty()
                   ? label.attributedText()->runs().front().attributes.font
                   : std::nullopt;
    };
    const auto title = veltroui::FontStyles::GetFont(FontStyle::CellTitle, false);
    const auto amount = veltroui::FontStyles::GetFont(FontStyle::H3, false, platform::FontWeight::semibold);
    for (const auto& label : {box->topLeftTitleLabel(), box->topRightTitleLabel(), box->bottomTitleLabel()}) {
        EXPECT_EQ(font(*label), title) << label->text();
    }
    for (const auto& label : {box->topLeftValueLabel(), box->topRightValueLabel(), box->bottomValueLabel()}) {
        EXPECT_EQ(font(*label), amount) << label->text();
        EXPECT_FALSE(label->attributedText()->runs().front().attributes.foregroundColor) << "the label's own colour";
    }
    EXPECT_EQ(font(*box->subTextLabel()), veltroui::FontStyles::GetFont(FontStyle::Body1, false));
    EXPECT_EQ(box->subTextLabel()->text(), "First month: $0.00");
}

TEST_F(CartSummaryViewTest, EmptyTitlesLeaveTheirLabelsEmpty) {
    auto box = loadedBox();
    // The empty braces leave all the titles empty. The sub text then drops its separator along
    // with the title: "$70.00", not ": $70.00".
    box->showTotals(cart(5, 70, 45), {});
    EXPECT_EQ(box->topLeftTitleLabel()->text(), "");
    EXPECT_EQ(box->topRightTitleLabel()->text(), "");
    EXPECT_EQ(box->subTextLabel()->text(), "$70.00") << "an amount without a title stands alone";
}

// A person taps the card, one of its amounts or its caret: the card's action runs once.
TEST_F(CartSummaryViewTest, ATapAnywhereOnTheBoxRunsItsActionOnce) {
    auto box = loadedBox();
    box->showTotals(cart(5, 70, 45), kTitles);
    testsupport::ShownScreen shown{box};
    int first = 0;
    int second = 0;
    box->setTapAction([&first] { ++first; });
    ASSERT_TRUE(platform::UIDriver::tap(box));
    EXPECT_EQ(first, 1);
    // The tap lands on a label inside the box. The count going from 1 to 2, and not to 3, shows
    // that the label and the card do not both answer it.
    ASSERT_TRUE(platform::UIDriver::tap(box->topRightValueLabel()));
    EXPECT_EQ(first, 2);
    // A box given its action again (a page built anew) runs only the new one, once.
    box->setTapAction([&second] { ++second; });
    ASSERT_TRUE(platform::UIDriver::tap(box));
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    // A box without an action answers no tap.
    auto bare = loadedBox();
    // The bare box is put on the screen like the first one, so the refused tap comes from the
    // missing action and not from a box that is not shown.
    shown.add(bare);
    EXPECT_FALSE(platform::UIDriver::tap(bare));
}

// The Sandbox's carts of the default line's upgrade to a Testphone 13 256 GB
// (taxes of the cart's ZIP 10001, 8.875%), filled with the cart page's texts.
class CartSummaryViewSandboxTest : public veltro::testing::SandboxScreenTest {};

TEST_F(CartSummaryViewSandboxTest, TheBoxShowsTheSandboxCartsTotals) {
    struct Case {
        const char* contract;
        const char* monthly;
        const char* dueToday;
        const char* firstMonth;
    };
    // The paid in full case worked out: 899.99 - 100 = 799.99, its tax at 8.875% is 71.00 after
    // rounding, and together they make 870.99. The financed case is 37.50 - 5.00 = 32.50, which is
    // both the monthly amount and the first month's.
    const Case cases[] = {
        // 24 monthly payments of $37.50 less the $5.00 monthly device credit
        // (the bill's taxes come with the bill): nothing due today.
        {"ITEM-TP13-256-MID-FIN24", "$32.50", "$0.00", "First month: $32.50"},
        // Paid in full today: $899.99 less its $100 off, and the tax on that.
        {"ITEM-TP13-256-MID-FULL", "$0.00", "$870.99", "First month: $0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contract);
        auto details = veltro::testing::upgradeInSandboxCart(*this, "ITEM-TP13-256-MID", c.contract);
        ASSERT_TRUE(details);
        auto content = veltro::testing::sandboxCartContent(*this);
        ASSERT_TRUE(content);
        // A reference into the content, which therefore has to stay alive until the box has been
        // filled.
        const auto& texts = content->components.componentProperties;
        auto box = loadedBox();
        ASSERT_TRUE(box);
        // The titles for months 2 to 6 and 7 to 18 stay empty, because these carts are expected to
        // keep the two column layout. If one switched, the title checks below would meet empty
        // texts.
        box->showTotals(*details, {.dueMonthly = texts.dueMonthlyLabelText,
                                   .dueToday = texts.dueTodayLabelText,
                                   .firstMonth = texts.firstMonthLabelText});
        // "Monthly" is the content's own wording, not the "Due monthly" of kTitles, so the match
        // shows that the page's texts reached the box.
        EXPECT_EQ(box->topLeftTitleLabel()->text(), "Monthly");
        EXPECT_EQ(box->topLeftValueLabel()->text(), c.monthly);
        EXPECT_EQ(box->topRightTitleLabel()->text(), "Due today");
        EXPECT_EQ(box->topRightValueLabel()->text(), c.dueToday);
        EXPECT_EQ(box->subTextLabel()->text(), c.firstMonth);
        EXPECT_TRUE(box->bottomView()->isHidden());
        // The cart is emptied for the next case.
        ASSERT_FALSE(details->packages.empty());
        bool removed = false;
        // Removes the first package only, which is enough for a case that adds one; front() needs
        // the check above, as it has no meaning on an empty list. The error callback does nothing,
        // so a refused removal shows up as the flag still being false once the loop is idle.
        rizirara::CartInteractor().deletepackage(details->packages.front().packageID, [&removed] { removed = true; },
                                                 [](auto) {}, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(removed);
    }
}

} // namespace cart_summary_view_tests
