/*
 * Calls the view builder directly, without a server or a shown screen, and checks the list items
 * it returns for suggested billing addresses. The first test follows the text of a single
 * suggestion as its optional parts vary. The second joins a presenter to a screen and checks the
 * whole list: its size, which ids count as choices, and the titles of the buttons. It ends with
 * the two inputs that hold no suggestion, a null list and an empty one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

namespace veltro::testing {
namespace edit_billing_address_confirmation_view_builder_tests {

using rizirara::BillingAddressEntity;

// The two lines of a suggestion's row. An apartment or ZIP+4 the server sent
// empty (an address without them comes back with "") leaves no separator.
TEST(EditBillingAddressConfirmationViewBuilder, ASuggestionsRowShowsOnlyThePartsItHas) {
    // `address2` and `zipFour` go into the suggestion; `line1` and `line2` are the title and
    // subtitle expected from it.
    struct Case {
        std::optional<std::string> address2;
        std::optional<std::string> zipFour;
        std::string line1;
        std::string line2;
    };
    // A part of nothing but spaces counts as missing, just like "" and nullopt, so all three give
    // the same two lines. "0000" is a real value and is kept: 61602 and 0000 become 61602-0000.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "88 RIVER ROAD", "PEORIA, IL, 61602"},
        {"", "", "88 RIVER ROAD", "PEORIA, IL, 61602"},
        {"  ", " ", "88 RIVER ROAD", "PEORIA, IL, 61602"},
        {"APT 2", "0000", "88 RIVER ROAD, APT 2", "PEORIA, IL, 61602-0000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line1 + " / " + c.line2);
        const std::vector<std::shared_ptr<BillingAddressEntity>> suggestions{std::make_shared<BillingAddressEntity>(
            std::nullopt, "88 RIVER ROAD", c.address2, "PEORIA", std::nullopt, "IL", "61602", c.zipFour)};
        // The texts of a row do not depend on a presenter, so null is enough here.
        const auto sections = EditBillingAddressConfirmationViewBuilder().build(nullptr, &suggestions);
        ASSERT_EQ(sections.size(), 1u);
        std::shared_ptr<veltroui::ListRowItem> row;
        for (const auto& item : sections[0].listRowItems) {
            // Ids are places in the list, so "0" is the only suggestion. The heading, dividers and
            // buttons in the same section are passed over.
            if (item && item->id == "0") row = item;
        }
        ASSERT_TRUE(row && row->attributedTitle && row->attributedSubTitle);
        EXPECT_EQ(row->attributedTitle->string(), c.line1);
        EXPECT_EQ(row->attributedSubTitle->string(), c.line2);
    }
}

// The rows a person meets: only the suggestions carry the ids the table
// manager reads as a choice (their places, in the server's order), and the
// right button says Save when all lines follow the billing address, Continue
// when the lines are still to be chosen.
TEST(EditBillingAddressConfirmationViewBuilder, SuggestionsAreTheOnlyChoicesAndTheRightButtonNamesTheNextStep) {
    struct Case {
        bool updateAllSubscribers;
        const char* rightButtonKey;
    };
    for (const auto& c : {Case{true, "Save"}, Case{false, "Continue"}}) {
        SCOPED_TRACE(c.rightButtonKey);
        auto screen = std::make_shared<veltro::EditBillingAddressConfirmationViewController>();
        auto presenter = std::make_shared<veltro::EditBillingAddressConfirmationPresenter>();
        screen->setPresenterObject(presenter);
        // The flag is set on the screen while build() receives only the presenter, so the two have
        // to be joined first for the right button's title to follow the flag.
        screen->setUpdateAllSubscribers(c.updateAllSubscribers);
        std::vector<std::shared_ptr<BillingAddressEntity>> suggestions;
        for (const char* street : {"1 A ST", "2 B ST", "3 C ST"}) {
            suggestions.push_back(std::make_shared<BillingAddressEntity>(std::nullopt, street, std::nullopt, "PEORIA",
                                                                         std::nullopt, "IL", "61602", std::nullopt));
        }
        const auto sections = EditBillingAddressConfirmationViewBuilder().build(presenter, &suggestions);
        ASSERT_EQ(sections.size(), 1u);
        const auto& items = sections[0].listRowItems;
        // Two items at the top, two for each of the three suggestions and one at the end: 2 + 3 *
        // 2 + 1 = 9.
        ASSERT_EQ(items.size(), 9u) << "heading, divider, a row and a divider per suggestion, the buttons";
        std::vector<std::string> choices;
        for (const auto& item : items) {
            ASSERT_TRUE(item);
            // An empty id has to be ruled out separately, because the search for a character that
            // is not a digit finds none in it either, and it would pass for a choice.
            if (!item->id.empty() && item->id.find_first_not_of("0123456789") == std::string::npos) {
                choices.push_back(item->id + " " + (item->attributedTitle ? item->attributedTitle->string() : ""));
            }
        }
        // Each entry is the id, a space and the street: "0 1 A ST" is id 0 with "1 A ST". The ids
        // start at 0 and keep the order of the input, so a choice can be traced back to its
        // suggestion.
        EXPECT_EQ(choices, (std::vector<std::string>{"0 1 A ST", "1 2 B ST", "2 3 C ST"}));
        EXPECT_EQ(items.front()->id, "Title");
        auto buttons = std::dynamic_pointer_cast<veltro::TwoButtonsDetailItem>(items.back());
        ASSERT_TRUE(buttons);
        EXPECT_EQ(buttons->id, "ButtonsCell");
        EXPECT_EQ(buttons->leftButtonTitle, std::optional<std::string>(veltro::getLocalizedString("Cancel")));
        EXPECT_EQ(buttons->rightButtonTitle, std::optional<std::string>(veltro::getLocalizedString(c.rightButtonKey)));
    }

    // No list builds nothing; an empty one the heading, its divider and the buttons.
    EXPECT_TRUE(EditBillingAddressConfirmationViewBuilder().build(nullptr, nullptr).empty());
    const std::vector<std::shared_ptr<BillingAddressEntity>> none;
    const auto empty = EditBillingAddressConfirmationViewBuilder().build(nullptr, &none);
    ASSERT_EQ(empty.size(), 1u);
    // The same sum without suggestions: 2 + 0 + 1 = 3. An empty list still gives a section, so
    // Cancel remains available, while a null list gives no section at all.
    EXPECT_EQ(empty[0].listRowItems.size(), 3u);
}

} // namespace edit_billing_address_confirmation_view_builder_tests
} // namespace veltro::testing
