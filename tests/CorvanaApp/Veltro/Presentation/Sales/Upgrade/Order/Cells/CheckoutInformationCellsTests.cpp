/*
 * Checks the personal, shipping and delivery checkout rows in two ways: switching a loaded row
 * directly between its incomplete and complete presentations, and configuring a personal or
 * shipping row from an item that decides the presentation. A table of row kinds feeds the loading
 * test: an entry registers its nib and turns the loaded view into a record that shared
 * expectations can read. The configuring tests look at both sides, because configuring writes the
 * cell's labels and also sets the item's style. An item of a foreign kind must leave cell and item
 * as they were.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeliveryInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/PersonalInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/ShippingInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/PersonalInformationRowItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/ShippingInformationRowItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"

namespace checkout_information_cells_tests {

using veltro::CheckoutInformationCell;
using veltro::DeliveryInformationCell;
using veltro::PersonalInformationCell;
using veltro::PersonalInformationRowItem;
using veltro::ShippingInformationCell;
using veltro::ShippingInformationRowItem;
using LabelList = std::vector<std::shared_ptr<platform::Label>>;

// One loaded row seen through its common base, with the parts that differ by kind beside it. After
// a failed cast the record is empty: cell is null and secondBottomActive holds no function, so
// calling it would throw. Check cell first.
struct LoadedCell {
    std::shared_ptr<CheckoutInformationCell> cell;
    LabelList details;
    // The value incompleteBottom() must have while the row is complete; the incomplete value is 15
    // for all three kinds and stands in expectPresentation.
    double completeBottom;
    // Reads the live state at each call instead of a value taken at load time. The closure holds
    // its own shared pointer, typed as the concrete cell, because each kind names this constraint
    // differently.
    std::function<bool()> secondBottomActive;
};

// One line of the table. A further row kind is covered by adding an entry in cellKinds(), as long
// as its cell derives from CheckoutInformationCell.
struct CellKind {
    const char* nib;
    std::function<void()> registerNib;
    std::function<LoadedCell(const std::shared_ptr<platform::View>&)> cast;
};

// Shipping and delivery share these six labels through their common base. The delivery row's
// appointment line is left out on purpose of the list's use: its visibility does not follow the
// presentation, so the loop in expectPresentation would fail on it.
LabelList addressDetails(const veltro::AddressInformationCell& cell) {
    return {cell.subTitle1(), cell.subTitle2(), cell.addressLabel(), cell.cityLabel(), cell.zipLabel(), cell.stateLabel()};
}

const std::vector<CellKind>& cellKinds() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<CellKind> kinds{
        {PersonalInformationCell::kNibName, &PersonalInformationCell::registerNib,
         [](const std::shared_ptr<platform::View>& view) {
             // The nib loader hands back a plain view, so the cast also proves that the name led
             // to the right class. A null view and a view of another class both end in the empty
             // record, which the caller's ASSERT catches.
             auto cell = std::dynamic_pointer_cast<PersonalInformationCell>(view);
             if (!cell) return LoadedCell{};
             return LoadedCell{cell, {cell->subTitle1(), cell->subTitle2(), cell->subTitle3()}, 55,
                               [cell] { return cell->subTitle3BottomActive(); }};
         }},
        {ShippingInformationCell::kNibName, &ShippingInformationCell::registerNib,
         [](const std::shared_ptr<platform::View>& view) {
             auto cell = std::dynamic_pointer_cast<ShippingInformationCell>(view);
             if (!cell) return LoadedCell{};
             return LoadedCell{cell, addressDetails(*cell), 78, [cell] { return cell->cityBottomActive(); }};
         }},
        {DeliveryInformationCell::kNibName, &DeliveryInformationCell::registerNib,
         [](const std::shared_ptr<platform::View>& view) {
             auto cell = std::dynamic_pointer_cast<DeliveryInformationCell>(view);
             if (!cell) return LoadedCell{};
             return LoadedCell{cell, addressDetails(*cell), 95,
                               [cell] { return cell->appointmentDetailBottomActive(); }};
         }},
    };
    return kinds;
}

// Takes a row that has just been switched. With complete true, the dot and the notice are hidden,
// the details are visible and the bottom is the kind's own value, such as 78 for shipping; with
// false all of this is reversed and the bottom is 15.
void expectPresentation(const LoadedCell& loaded, bool complete, const std::string& kind) {
    EXPECT_EQ(loaded.cell->dotImage()->isHidden(), complete) << kind;
    EXPECT_EQ(loaded.cell->incompleteLabel()->isHidden(), complete) << kind;
    for (const auto& label : loaded.details) EXPECT_EQ(label->isHidden(), !complete) << kind << " " << label->text();
    EXPECT_EQ(loaded.cell->incompleteBottom(), complete ? loaded.completeBottom : 15) << kind;
    // Does not depend on complete: the constraint is active as loaded, and the first presentation
    // of either sort switches it off.
    EXPECT_FALSE(loaded.secondBottomActive()) << kind << ": the second bottom constraint is given up for good";
}

// Each row loads from its nib by name and switches between the presentations
// any number of times; the heading, the accessory icon and every text stay.
TEST(CheckoutInformationCellsTest, EachRowLoadsByNameAndSwitchesItsPresentation) {
    for (const auto& kind : cellKinds()) {
        // The registry outlives a single pass, so it is emptied before the null check. Otherwise a
        // nib registered by an earlier test in the same process could be found and the check would
        // fail.
        platform::Nib::unregisterAll();
        EXPECT_EQ(veltro::Utils::getViewFromNib(kind.nib), nullptr) << kind.nib << " is not loadable unregistered";
        kind.registerNib();
        auto loaded = kind.cast(veltro::Utils::getViewFromNib(kind.nib));
        ASSERT_TRUE(loaded.cell) << kind.nib;
        // Has to be read before the first presentation, which ends this state. It also gives the
        // later EXPECT_FALSE its meaning, since it shows that the value really changes.
        EXPECT_TRUE(loaded.secondBottomActive()) << kind.nib << ": the nib's layout holds before either presentation";
        loaded.cell->titleLabel()->setText("Heading");
        loaded.cell->accessoryImageIcon()->setHidden(false);
        // The same marker goes into every detail label, so one comparison at the end shows that
        // hiding and showing did not clear or rewrite a text.
        for (const auto& label : loaded.details) label->setText("detail");

        // Three switches cover the step from the loaded state to incomplete and then both
        // directions between the presentations. Ending on incomplete shows that nothing from the
        // complete state remains.
        loaded.cell->inComplete();
        expectPresentation(loaded, false, kind.nib);
        loaded.cell->complete();
        expectPresentation(loaded, true, kind.nib);
        loaded.cell->inComplete();
        expectPresentation(loaded, false, kind.nib);

        EXPECT_FALSE(loaded.cell->titleLabel()->isHidden()) << kind.nib;
        EXPECT_EQ(loaded.cell->titleLabel()->text(), "Heading") << kind.nib;
        EXPECT_FALSE(loaded.cell->accessoryImageIcon()->isHidden()) << kind.nib;
        for (const auto& label : loaded.details) EXPECT_EQ(label->text(), "detail") << kind.nib;
    }
}

// Both starting values are needed: with one alone, a presentation that forced the line to that
// value would pass unnoticed.
TEST(CheckoutInformationCellsTest, TheAppointmentLineKeepsItsVisibilityInBothPresentations) {
    for (const bool hidden : {false, true}) {
        auto cell = DeliveryInformationCell::make();
        // Set before either presentation runs, because the question is whether this earlier choice
        // survives them.
        cell->appointmentDetailLabel()->setHidden(hidden);
        cell->inComplete();
        EXPECT_EQ(cell->appointmentDetailLabel()->isHidden(), hidden);
        cell->complete();
        EXPECT_EQ(cell->appointmentDetailLabel()->isHidden(), hidden);
    }
}

// Radii straight after make(), before any item is applied. The shipping row's 0 here becomes 5
// once it is configured, so the two moments must not be mixed up.
TEST(CheckoutInformationCellsTest, OnlyThePersonalRowRoundsItsDotWhenLoaded) {
    EXPECT_EQ(PersonalInformationCell::make()->dotImage()->cornerRadius(), 5);
    EXPECT_EQ(ShippingInformationCell::make()->dotImage()->cornerRadius(), 0);
    EXPECT_EQ(DeliveryInformationCell::make()->dotImage()->cornerRadius(), 0);
}

// Style is left unset, so that a test can give one or see configure() fill it in. The texts differ
// from one another, so a value written to the wrong label shows up.
std::shared_ptr<PersonalInformationRowItem> personalItem(bool isComplete) {
    return PersonalInformationRowItem::make({.id = "CONTACT",
                                             .title = "Contact",
                                             .name = "Ada Lane",
                                             .phone = "555-010-2030",
                                             .email = "ada@example.com",
                                             .isComplete = isComplete,
                                             .template_ = "PERSONAL",
                                             .action = rizirara::Action::SELF,
                                             .actionURI = "edit",
                                             .incompleteText = "Contact missing"});
}

// The address ends in a space on purpose of the comparison: the configuring test expects "1 Main
// St " unchanged, so trimming on the way to the label would be noticed.
std::shared_ptr<ShippingInformationRowItem> shippingItem(bool isComplete) {
    return ShippingInformationRowItem::make({.id = "SHIP",
                                             .title = "Shipping",
                                             .shippingMethod = "Two-day",
                                             .name = "Ada Lane",
                                             .address = "1 Main St ",
                                             .city = "Springfield",
                                             .state = "IL",
                                             .zip = "62701",
                                             .isComplete = isComplete,
                                             .template_ = "SHIPPING",
                                             .action = rizirara::Action::SELF,
                                             .actionURI = "edit",
                                             .incompleteText = "Shipping missing"});
}

// The first two items omit isComplete and must come out complete; the third passes false and a
// full set of arguments to check how they are stored. The template is read through cellTemplate(),
// whereas the other values are plain fields.
TEST(CheckoutInformationCellsTest, RowItemsKeepTheirArgumentsAndStartComplete) {
    auto personal = PersonalInformationRowItem::make({.id = "C", .title = "T"});
    EXPECT_TRUE(personal->isComplete);
    EXPECT_TRUE(ShippingInformationRowItem::make({.id = "S"})->isComplete);
    auto item = shippingItem(false);
    EXPECT_EQ(item->id, "SHIP");
    EXPECT_EQ(item->title, "Shipping");
    EXPECT_EQ(item->cellTemplate(), "SHIPPING");
    EXPECT_EQ(item->action, rizirara::Action::SELF);
    EXPECT_EQ(item->actionURI, "edit");
    EXPECT_FALSE(item->style) << "the kit's other fields keep their defaults";
    EXPECT_EQ(item->zip, "62701");
}

// A row configured from its own item writes every text before it chooses the
// presentation, so an incomplete row still holds its (hidden) details.
TEST(CheckoutInformationCellsTest, ConfiguringFromTheRowsOwnItemWritesTextsThenPresents) {
    struct Case {
        bool isComplete;
        std::optional<veltroui::ListRowStyle> givenStyle;
    };
    // The cases vary completeness and the earlier style together. Starting from no style and from
    // style2, both must end at style3, so configuring overwrites a given style and does not merely
    // fill a gap.
    for (const Case& c : std::vector<Case>{{true, std::nullopt}, {false, veltroui::ListRowStyle::style2}}) {
        auto personal = PersonalInformationCell::make();
        // Each row gets a fresh item, because configure() changes the item it is given.
        auto pItem = personalItem(c.isComplete);
        pItem->style = c.givenStyle;
        personal->configure(pItem);
        EXPECT_EQ(personal->titleLabel()->text(), "Contact");
        EXPECT_EQ(personal->subTitle1()->text(), "Ada Lane");
        EXPECT_EQ(personal->subTitle2()->text(), "555-010-2030");
        // The address may go on on the next line after its "@" and ".", in a narrow column.
        EXPECT_EQ(personal->subTitle3()->text(), "ada@\u200Bexample.\u200Bcom");
        // Expected in both cases: the notice's text is written even for a complete row, where the
        // label itself is hidden.
        EXPECT_EQ(personal->incompleteLabel()->text(), "Contact missing");
        EXPECT_EQ(personal->subTitle3()->isHidden(), !c.isComplete);
        // A complete item leads to 55 and an incomplete one to 15, the same numbers as when
        // complete() and inComplete() are called directly.
        EXPECT_EQ(personal->incompleteBottom(), c.isComplete ? 55 : 15);
        EXPECT_EQ(pItem->style, veltroui::ListRowStyle::style3);
        EXPECT_EQ(personal->item(), pItem) << "the kit's configuration ran";

        auto shipping = ShippingInformationCell::make();
        auto sItem = shippingItem(c.isComplete);
        sItem->style = c.givenStyle;
        shipping->configure(sItem);
        EXPECT_EQ(shipping->subTitle1()->text(), "Two-day");
        EXPECT_EQ(shipping->addressLabel()->text(), "1 Main St ");
        EXPECT_EQ(shipping->stateLabel()->text(), "IL");
        EXPECT_EQ(shipping->zipLabel()->isHidden(), !c.isComplete);
        EXPECT_EQ(shipping->dotImage()->isHidden(), c.isComplete);
        EXPECT_EQ(shipping->dotImage()->cornerRadius(), 5) << "the shipping row rounds its dot when configured";
        EXPECT_EQ(shipping->incompleteBottom(), c.isComplete ? 78 : 15);
        EXPECT_EQ(sItem->style, veltroui::ListRowStyle::style3);
        EXPECT_EQ(shipping->item(), sItem);
    }

    // An absent title must still be written, as an empty text. If it were skipped, a reused cell
    // would go on showing "Old" from its previous item.
    auto untitled = personalItem(true);
    untitled->title.reset();
    auto cell = PersonalInformationCell::make();
    cell->titleLabel()->setText("Old");
    cell->configure(untitled);
    EXPECT_EQ(cell->titleLabel()->text(), "");
}

TEST(CheckoutInformationCellsTest, AnItemOfAnotherKindChangesNothing) {
    auto shipping = ShippingInformationCell::make();
    auto personal = PersonalInformationCell::make();
    shipping->subTitle1()->setText("kept");
    personal->subTitle1()->setText("kept");
    // One stranger is a sibling checkout item and the other a plain list row. The sibling shows
    // that sharing the same purpose and many of the same fields is not enough to be accepted.
    const std::vector<std::shared_ptr<veltroui::ListRowItem>> strangers{
        personalItem(false), veltroui::ListRowItem::make({.id = "PLAIN", .title = std::string("Plain")})};
    for (const auto& stranger : strangers) {
        // A marker that differs from the style3 set by a successful configuration, so an unwanted
        // write to the item cannot go unnoticed.
        stranger->style = veltroui::ListRowStyle::style1;
        shipping->configure(stranger);
        EXPECT_EQ(shipping->subTitle1()->text(), "kept");
        // As loaded, the row has a hidden dot and visible details. The personal item is
        // incomplete, so applying it would have reversed both.
        EXPECT_TRUE(shipping->dotImage()->isHidden() && !shipping->subTitle1()->isHidden())
            << "no presentation was chosen: the row is as loaded";
        EXPECT_EQ(shipping->item(), nullptr) << "the kit's configuration did not run";
        EXPECT_EQ(stranger->style, veltroui::ListRowStyle::style1);
    }
    // The same check in the other direction. The item is incomplete, so accepting it would have
    // moved the bottom from the loaded 55 to 15 and given the item a style.
    auto sItem = shippingItem(false);
    personal->configure(sItem);
    EXPECT_EQ(personal->subTitle1()->text(), "kept");
    EXPECT_EQ(personal->incompleteBottom(), 55);
    EXPECT_EQ(personal->item(), nullptr);
    EXPECT_FALSE(sItem->style);
}

} // namespace checkout_information_cells_tests
