#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewBuilder.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

namespace veltro::testing {
namespace edit_billing_address_confirmation_view_builder_tests {

using rizirara::BillingAddressEntity;

// The two lines of a suggestion's row. An apartment or ZIP+4 the server sent
// empty (an address without them comes back with "") leaves no separator.
TEST(EditBillingAddressConfirmationViewBuilder, ASuggestionsRowShowsOnlyThePartsItHas) {
    struct Case {
        std::optional<std::string> address2;
        std::optional<std::string> zipFour;
        std::string line1;
        std::string line2;
    };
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
        const auto sections = EditBillingAddressConfirmationViewBuilder().build(nullptr, &suggestions);
        ASSERT_EQ(sections.size(), 1u);
        std::shared_ptr<veltroui::ListRowItem> row;
        for (const auto& item : sections[0].listRowItems) {
            if (item && item->id == "0") row = item;
        }
        ASSERT_TRUE(row && row->attributedTitle && row->attributedSubTitle);
        EXPECT_EQ(row->attributedTitle->string(), c.line1);
        EXPECT_EQ(row->attributedSubTitle->string(), c.line2);
    }
}

} // namespace edit_billing_address_confirmation_view_builder_tests
} // namespace veltro::testing
