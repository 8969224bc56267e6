/*
 * Checks the upgrade payment row: its presentations, the item behind it, and the link between its
 * security-code entry and that item. Presentations are run in sequence on a fresh cell and the
 * resulting visibility is compared as one record, since each operation changes some views and
 * leaves others alone. Configuring fills texts and binds the entry but chooses no presentation, so
 * the tests call one themselves where the entry must be visible. The item keeps the last expiry
 * text passed to its callback and forwards it to the caller's own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/UpgradePaymentInformationRowItem.hpp"
#include "tests/support/ShownScreen.hpp"

namespace upgrade_payment_information_cell_tests {

using veltro::UpgradePaymentInformationCell;
using veltro::UpgradePaymentInformationRowItem;
using Kind = veltro::TextFieldValidationType::Kind;

// The wallet look shows the name and image the caller wrote and hides every
// card detail, the incomplete notice and the chevron.
TEST(UpgradePaymentInformationCellTest, TheWalletLookShowsOnlyTheNameAndImage) {
    auto cell = UpgradePaymentInformationCell::make();
    // Hidden beforehand, so that the label can be visible afterwards only if applePayUI() shows
    // it. The text is written before the call to prove that it is kept.
    cell->cardLabel()->setHidden(true);
    cell->cardLabel()->setText("Mobile wallet");
    cell->applePayUI();
    EXPECT_FALSE(cell->cardLabel()->isHidden());
    EXPECT_FALSE(cell->cardImage()->isHidden());
    EXPECT_EQ(cell->cardLabel()->text(), "Mobile wallet");
    // The views have different classes, so they are gathered through their common base to be
    // checked in one loop.
    for (const std::shared_ptr<platform::View>& hidden :
         std::vector<std::shared_ptr<platform::View>>{cell->dotImage(), cell->incompleteLabel(), cell->expiresLabel(),
                                                      cell->expiresValue(), cell->cvvLabel(), cell->cvvValue(),
                                                      cell->address(), cell->chevronImage()}) {
        EXPECT_TRUE(hidden->isHidden());
    }
    EXPECT_EQ(cell->incompleteBottom(), 0);
    EXPECT_EQ(cell->getTextField(), cell->cvvValue()) << "the security-code entry is the row's field";
}

// What the presentations leave visible; the last operation that touched a
// view decides it.
struct Visible {
    // One flag stands for a label and its value together, for expires and for cvv; visibleOf()
    // checks that the two agree.
    bool dot, notice, expires, cvv, address, chevron;
    double bottom;
};

// The three comparisons come first because the record keeps a single flag for expires and for cvv.
// If the halves of a pair disagreed, the record alone would hide it. The returned values follow
// the field order of Visible.
Visible visibleOf(const UpgradePaymentInformationCell& cell) {
    EXPECT_EQ(cell.expiresLabel()->isHidden(), cell.expiresValue()->isHidden());
    EXPECT_EQ(cell.cvvLabel()->isHidden(), cell.cvvValue()->isHidden());
    EXPECT_EQ(cell.dotImage()->isHidden(), cell.incompleteLabel()->isHidden());
    return {!cell.dotImage()->isHidden(), !cell.incompleteLabel()->isHidden(), !cell.expiresValue()->isHidden(),
            !cell.cvvValue()->isHidden(),  !cell.address()->isHidden(),         !cell.chevronImage()->isHidden(),
            cell.incompleteBottom()};
}

TEST(UpgradePaymentInformationCellTest, PresentationsFollowOneAnotherAsTheLastOneLeftThem) {
    using Step = void (UpgradePaymentInformationCell::*)();
    // The steps are member function pointers, so a case can list any sequence of the cell's
    // presentation calls that take no arguments and return nothing.
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Visible expected;
    };
    // Flags are in the order dot, notice, expires, cvv, address, chevron, then the bottom. In the
    // third case complete() shows expiry, code and address with bottom 40, and hideCVV() then
    // turns off the fourth flag alone. In the last case complete() brings the card details back
    // but not the chevron that applePayUI() hid.
    const std::vector<Case> cases{
        {"complete after incomplete", {&UpgradePaymentInformationCell::incomplete, &UpgradePaymentInformationCell::complete},
         {false, false, true, true, true, true, 40}},
        {"incomplete after complete", {&UpgradePaymentInformationCell::complete, &UpgradePaymentInformationCell::incomplete},
         {true, true, false, false, false, true, 0}},
        {"complete without the security code",
         {&UpgradePaymentInformationCell::complete, &UpgradePaymentInformationCell::hideCVV},
         {false, false, true, false, true, true, 40}},
        {"security code beside the notice",
         {&UpgradePaymentInformationCell::incomplete, &UpgradePaymentInformationCell::showCVV},
         {true, true, false, true, false, true, 0}},
        {"the wallet hides the chevron for good",
         {&UpgradePaymentInformationCell::applePayUI, &UpgradePaymentInformationCell::complete},
         {false, false, true, true, true, false, 40}},
    };
    for (const Case& c : cases) {
        // A new cell for each case, because visibility left by one sequence would otherwise leak
        // into the next.
        auto cell = UpgradePaymentInformationCell::make();
        for (Step step : c.steps) ((*cell).*step)();
        const Visible got = visibleOf(*cell);
        // The notice is not compared separately: visibleOf() already requires it to match the dot.
        EXPECT_EQ(got.dot, c.expected.dot) << c.name;
        EXPECT_EQ(got.expires, c.expected.expires) << c.name;
        EXPECT_EQ(got.cvv, c.expected.cvv) << c.name;
        EXPECT_EQ(got.address, c.expected.address) << c.name;
        EXPECT_EQ(got.chevron, c.expected.chevron) << c.name;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.name;
        EXPECT_FALSE(cell->cardLabel()->isHidden()) << c.name;
    }
}

// Counts the direct subviews that look like a drawn line: a black border of width 1 on a frame of
// height 1. All three conditions must hold, and deeper descendants are not searched.
std::size_t linesUnder(const platform::View& view) {
    std::size_t lines = 0;
    for (const auto& sub : view.subviews()) {
        if (sub->borderWidth() == 1 && sub->borderColor() == platform::Color::black() && sub->frame().height == 1) ++lines;
    }
    return lines;
}

// Passing no expiry and passing one take different paths in configure(), so the caller decides.
// Without a second argument the item gets an empty function for textFieldChanged. The keyboard
// type is not set here and keeps the item's default.
std::shared_ptr<UpgradePaymentInformationRowItem> cardItem(std::optional<std::string> expires,
                                                           std::function<void(const std::string&)> changed = {}) {
    return UpgradePaymentInformationRowItem::make({.id = "PAY",
                                                   .title = "Payment",
                                                   .cardName = "Card ending 1111",
                                                   .cardImage = platform::Image::named("visa"),
                                                   .action = rizirara::Action::SELF,
                                                   .expiresLabel = "Expires",
                                                   .expiresValue = std::move(expires),
                                                   .cvvLabel = "Security code",
                                                   .address = "1 Main St",
                                                   .template_ = "UPGRADE_PAYMENT",
                                                   .textFieldValidator = veltro::TextFieldValidationType::make(Kind::CVV),
                                                   .textFieldChanged = std::move(changed)});
}

TEST(UpgradePaymentInformationCellTest, ANewItemStartsEmptyOnTheNumberPadAndKeepsTheLastExpiry) {
    // An item with almost nothing given shows the defaults: no validation, an empty cached entry
    // text and no cached expiry. An empty text and an absent value are distinct here.
    auto plain = UpgradePaymentInformationRowItem::make({.id = "PAY", .expiresValue = std::nullopt});
    EXPECT_EQ(plain->keyboardType, 4);
    EXPECT_EQ(plain->cachedTextFieldText, std::string());
    EXPECT_TRUE(veltro::TextFieldValidationType::isKind(plain->textFieldValidator.get(), Kind::None));
    EXPECT_FALSE(plain->cachedExpiresValue());
    // Callable although no callback was passed to make(): the item supplies its own function,
    // which stores the text.
    plain->expiresCompletion("04/29");
    EXPECT_EQ(plain->cachedExpiresValue(), "04/29") << "kept also without a callback of its own";

    std::vector<std::string> heard;
    auto forwarding = UpgradePaymentInformationRowItem::make(
        {.id = "PAY", .expiresValue = "01/30", .expiresCompletion = [&heard](const std::string& text) { heard.push_back(text); }});
    // Copied before the item goes away. The first call runs through the item, the second through
    // this copy after the reset, so the stored function must not rely on the item still being
    // alive.
    auto completion = forwarding->expiresCompletion;
    forwarding->expiresCompletion("05/31");
    forwarding.reset();
    // The text is passed on as it stands; "06/32" is not checked as a date.
    completion("06/32");
    EXPECT_EQ(heard, (std::vector<std::string>{"05/31", "06/32"})) << "a kept copy of the callback outlives the item";
}

// Configuration writes the item's texts and binds the entry without choosing a
// presentation; only a given expiry date shows itself. Typing in the entry
// reaches the item.
TEST(UpgradePaymentInformationCellTest, ConfigurationFillsTheRowAndTypingReachesTheItem) {
    auto loop = platform::TestRunLoop::install();
    auto cell = UpgradePaymentInformationCell::make();
    testsupport::ShownScreen shown{cell->contentView()};
    // Hides the expiry and the entry and shows the dot before any configuration, so that later
    // changes can be traced to configure() and not to the loaded state.
    cell->incomplete();
    // A marker text that shows whether a configuration without an expiry writes to the label.
    cell->expiresValue()->setText("nib");
    // Taken as a baseline, so the later check counts what the configurations add, whatever the
    // entry held when loaded.
    const auto linesBefore = linesUnder(*cell->cvvValue());

    cell->configure(cardItem(std::nullopt));
    EXPECT_EQ(cell->expiresValue()->text(), "nib");
    EXPECT_TRUE(cell->expiresValue()->isHidden()) << "no expiry given: the label keeps text and visibility";

    std::vector<std::string> typed;
    // The second configuration reuses the same cell, and its item has an expiry and a callback
    // that records what is typed.
    auto item = cardItem("12/30", [&typed](const std::string& text) { typed.push_back(text); });
    cell->configure(item);
    EXPECT_EQ(cell->titleLabel()->text(), "Payment");
    EXPECT_EQ(cell->cardLabel()->text(), "Card ending 1111");
    EXPECT_EQ(cell->expiresLabel()->text(), "Expires");
    EXPECT_EQ(cell->expiresValue()->text(), "12/30");
    EXPECT_FALSE(cell->expiresValue()->isHidden()) << "a given expiry shows, even after incomplete()";
    EXPECT_EQ(cell->cvvLabel()->text(), "Security code");
    EXPECT_EQ(cell->address()->text(), "1 Main St");
    ASSERT_TRUE(cell->cardImage()->image());
    EXPECT_EQ(cell->cardImage()->image()->name, "visa");
    EXPECT_TRUE(cell->cvvValue()->isHidden()) << "configuration chooses no presentation";
    // Still visible from the earlier incomplete(), although the item has complete card details:
    // the row does not deduce a presentation from its data.
    EXPECT_FALSE(cell->dotImage()->isHidden());
    EXPECT_EQ(linesUnder(*cell->cvvValue()), linesBefore + 2) << "each configuration draws one more line";
    EXPECT_FALSE(cell->cvvValue()->clipsToBounds());
    // cardItem() names no keyboard type, so the item's default has reached the entry here.
    EXPECT_EQ(cell->cvvValue()->keyboardType(), platform::KeyboardType::numberPad);
    EXPECT_EQ(cell->cvvValue()->text(), "");
    EXPECT_TRUE(veltro::TextFieldValidationType::isKind(cell->cvvValue()->textFieldValidator().get(), Kind::CVV));

    // The entry is still hidden from incomplete(), and configure() did not reveal it, so it is
    // shown before text is typed into it.
    cell->complete();
    ASSERT_TRUE(platform::UIDriver::typeText(cell->cvvValue(), "123").ok());
    ASSERT_FALSE(typed.empty());
    // Only the last report is compared, so the test does not depend on how many times the callback
    // runs while "123" is entered.
    EXPECT_EQ(typed.back(), "123");

    auto noImage = cardItem("12/30");
    // The cell still holds the image of the previous item, so this tells clearing apart from
    // leaving it untouched.
    noImage->cardImage.reset();
    cell->configure(noImage);
    EXPECT_FALSE(cell->cardImage()->image()) << "an item without an image clears it";
}

TEST(UpgradePaymentInformationCellTest, AnItemOfAnotherKindChangesNothing) {
    auto cell = UpgradePaymentInformationCell::make();
    cell->cardLabel()->setText("kept");
    const auto lines = linesUnder(*cell->cvvValue());
    // The stranger carries a title, yet the row's title must stay empty: even the fields common to
    // all list rows are not taken over from a foreign item. The unchanged line count shows that
    // the entry was not prepared either.
    cell->configure(veltroui::ListRowItem::make({.id = "PLAIN", .title = std::string("Plain")}));
    EXPECT_EQ(cell->cardLabel()->text(), "kept");
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(linesUnder(*cell->cvvValue()), lines);
    EXPECT_EQ(cell->item(), nullptr);
}

} // namespace upgrade_payment_information_cell_tests
