/*
 * Checks how the banner helper finds its components in an A/B test document, which failures it
 * reports, and how it turns a call to action into a row that can be tapped. The input is JSON
 * written in the test and decoded into the real entities, so neither a screen, a server nor a loop
 * takes part and each check follows its call directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace call_to_action_banner_tests {

using nlohmann::json;
using veltro::ABTestEntity;
using veltro::CallToActionBanner;

// Goes through the Decoder, so the tests also cover how absent lists decode: an empty object has
// to give a usable document, not a failure.
std::shared_ptr<ABTestEntity> document(const json& value) {
    return std::make_shared<ABTestEntity>(veltro::Decoder(value));
}

// Each page looks for its own id in its own list and takes the first match;
// another id, an empty or absent list, or no document gives none.
TEST(CallToActionBannerTest, EachComponentIsTheFirstWithItsIdInItsList) {
    struct Case {
        const char* name;
        json value;
        // The expected title, with nullopt for no component. The header below is an optional bool
        // for the same reason: a header found with its switch off (false) must differ from no
        // header at all (nullopt).
        std::optional<std::string> cta;
        std::optional<std::string> button;
        std::optional<bool> header;
    };
    // In the first case the call to action list holds X, then UPGRADE twice: X is passed over and
    // title "a" wins over "b". In the second, UPGRADE and UPGRADE_BTN have changed lists, so each
    // search meets only the other's id and finds nothing.
    const Case cases[] = {
        {"first match wins",
         {{"ctaComponent", {{{"id", "X"}, {"title", "x"}}, {{"id", "UPGRADE"}, {"title", "a"}}, {{"id", "UPGRADE"}, {"title", "b"}}}},
          {"buttonComponent", {{{"id", "UPGRADE_BTN"}, {"title", "go"}}, {{"id", "UPGRADE_BTN"}, {"title", "no"}}}},
          {"subscriberHeaderComponent", {{{"id", "SUBSCRIBER_HEADER"}, {"switchTitleSubTitle", false}}}}},
         "a", "go", false},
        {"ids of another list do not count",
         {{"ctaComponent", {{{"id", "UPGRADE_BTN"}, {"title", "a"}}}},
          {"buttonComponent", {{{"id", "UPGRADE"}, {"title", "go"}}}},
          {"subscriberHeaderComponent", json::array()}},
         std::nullopt, std::nullopt, std::nullopt},
        {"absent lists", json::object(), std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto loaded = document(c.value);
        const auto cta = CallToActionBanner::upgradeCTAComponent(loaded);
        // Folds a missing component into nullopt, so that one comparison covers both outcomes and
        // null is never dereferenced. The button and the header are read the same way.
        EXPECT_EQ(cta ? cta->title() : std::nullopt, c.cta);
        const auto button = CallToActionBanner::upgradeButtonComponent(loaded);
        EXPECT_EQ(button ? button->title() : std::nullopt, c.button);
        const auto header = CallToActionBanner::subscriberHeaderComponent(loaded);
        EXPECT_EQ(header ? header->switchTitleSubTitle() : std::nullopt, c.header);
    }
    // A null document is accepted and gives no component, so a caller may ask before anything has
    // loaded.
    EXPECT_FALSE(CallToActionBanner::upgradeCTAComponent(nullptr));
}

// Only an answer that is no call to action goes unreported.
TEST(CallToActionBannerTest, OnlyAnUndecodableAnswerGoesUnreported) {
    using veltro::ErrorConstants;
    EXPECT_FALSE(CallToActionBanner::reportsFailure(std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_PARSER)));
    EXPECT_TRUE(CallToActionBanner::reportsFailure(std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_SYSTEM)));
    EXPECT_TRUE(CallToActionBanner::reportsFailure(std::make_shared<veltro::ErrorEntity>(ErrorConstants::error_INTERNAL)));
}

// The tap runs the call to action's own action, with its roles, security,
// extra and minimum version, as an alert row with the banner's arrow.
TEST(CallToActionBannerTest, TheTapRowCarriesTheCallToActionsAction) {
    const json value = {{"id", "cta-7"},          {"title", "Upgrade"},        {"subtitle", "Now"},
                        {"actionType", "internal"}, {"actionUri", "/app/shop"}, {"actionUriExtra", "x=1"},
                        {"analyticsId", "an-7"},  {"color", "#112233"},        {"userRoles", {"ACCOUNT_OWNER"}},
                        {"minimumAppVersion", "9.1.0"}};
    // Kept as a value so that the action and its URI can be compared with what was decoded: the
    // row must carry them over unchanged.
    const rizirara::ActionListItem callToAction{veltro::Decoder(value)};
    const auto item = CallToActionBanner::tapItem(callToAction);
    // Stops on null, as every check below reads through the pointer.
    ASSERT_TRUE(item);
    EXPECT_EQ(item->id, "cta-7");
    EXPECT_EQ(item->title, std::optional<std::string>("Upgrade"));
    EXPECT_EQ(item->subTitle, std::optional<std::string>("Now"));
    EXPECT_EQ(item->action, callToAction.itemAction);
    EXPECT_EQ(item->actionURI, std::optional<std::string>(callToAction.itemActionUri));
    EXPECT_EQ(item->extra, std::optional<std::string>("x=1"));
    EXPECT_EQ(item->analyticsId, std::optional<std::string>("an-7"));
    // The template and the icon do not come from the JSON: tapItem() sets them itself, the same
    // for any call to action with this shape.
    EXPECT_EQ(item->template_, veltroui::ListRowCellIdentifier::LIST_ROW_ALERT_VIEW.identifier);
    EXPECT_EQ(item->color, std::optional<std::string>("#112233"));
    EXPECT_EQ(item->icon, std::optional<std::string>("arrow-cta"));
    EXPECT_EQ(item->minAppVersion, std::optional<std::string>("9.1.0"));
    // The roles are optional, so their presence is asserted before they are read. The string
    // "ACCOUNT_OWNER" has become the enum value account_owner by then.
    ASSERT_TRUE(item->rolesAllowed);
    EXPECT_EQ(*item->rolesAllowed, std::vector<veltro::AccountRoleType>{veltro::AccountRoleType::account_owner});
}

} // namespace call_to_action_banner_tests
