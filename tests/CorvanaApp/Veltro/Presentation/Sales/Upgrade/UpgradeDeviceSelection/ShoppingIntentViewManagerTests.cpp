/*
 * Feeds hand-written eligibility JSON through ShoppingIntentViewManager and compares the list
 * sections it builds: a header, an add-a-line row, then the account's lines grouped by upgrade
 * status. Small builders compose the JSON of a subscriber, lines parses the whole into an entity,
 * and Page hands that entity to a new manager. Results are read in two ways: outline flattens the
 * sections to strings for comparing order and grouping, while row fetches one line's item for
 * checks on its fields. The shopped device type is session state outside Page, so it has to be set
 * before a build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewManager.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace shopping_intent_view_manager_tests {

using nlohmann::json;
using veltro::CurrentDeviceItem;
using veltro::ShoppingIntentPresenter;
using veltro::ShoppingIntentViewManager;
using DeviceKey = rizirara::ShoppingEntity::DeviceType;

// One id feeds several fields with different prefixes, so an expected text shows which field it
// came from: "C1" gives "Line C1", "ITEM-C1" and "Model C1". The default type is the one listed
// while phones are shopped; a line of type "Tablets" is left out then.
json line(const std::string& id, json eligibility, const std::string& type = "Smart Phones") {
    return {{"subscriptionInfo",
             {{"subscriberId", id},
              {"ptn", "5555550100"},
              {"subscriberDisplayName", "Line " + id},
              {"itemId", "ITEM-" + id},
              {"itemModelName", "Model " + id},
              {"deviceType", type}}},
            {"upgradeEligiblityInfo", eligibility}};
}
// Without a date the key is absent rather than null or empty, which is how the full-price test
// gets a line with no date at all.
json status(const std::string& value, std::optional<std::string> date = std::nullopt) {
    json details = {{"upgradeEligiblityStatus", value}};
    if (date) details["eligibilityDate"] = *date;
    return {{"eligibilityDetermined", true}, {"upgradeEligibilityDetails", details}};
}
// The failure code sits beside the upgrade details, not inside them. Passing a status as well
// gives a line with both, so a case can show which of the two decides its group; without one the
// details are absent too.
json failing(const std::string& code, std::optional<std::string> withStatus = std::nullopt) {
    json eligibility = withStatus ? status(*withStatus) : json{{"eligibilityDetermined", true}};
    eligibility["eligibilityDeterminationFailureCode"] = code;
    return eligibility;
}
// Determined, but with neither details nor a failure code. The grouping cases expect such a line
// under "Ready to upgrade".
const json kNoDetails = {{"eligibilityDetermined", true}};

// The JSON is dumped to text and parsed again, so the entity is filled by its own parsing. The
// subscriber count is taken from the array and stays right for an empty one.
std::shared_ptr<rizirara::UpgradeEligibilityInfoEntity> lines(json entries) {
    return veltro::BaseEntity::parse<rizirara::UpgradeEligibilityInfoEntity>(
        json{{"ban", "100000001"}, {"totalSubscriberCount", entries.size()}, {"subscriberUpgradeInfo", entries}}.dump());
}

// Lists phones, tablets and hotspots but no watch; the add-a-line cases rely on that gap for a
// shopped type the shop does not know.
std::shared_ptr<rizirara::ShopComponentsEntity> shop() {
    auto type = [](const char* key, const char* icon) {
        return json{{"title", key}, {"key", key}, {"icon", icon}, {"allowUpgrade", "true"}, {"filters", json::array()}};
    };
    return veltro::BaseEntity::parse<rizirara::ShopComponentsEntity>(
        json{{"shopBrwsDvcsLbl", "Browse"},
             {"sorting", json::array()},
             {"carousel", json::array()},
             {"items", {type("PHONES", "/shop/phones.png"), type("TABLETS", "/shop/tablets.png"),
                        type("HOTSPOTS", "/shop/hotspots.png")}}}
            .dump());
}

// The spaces around the two add-new texts matter: the expected rows have none, so these texts also
// exercise the trimming. Removing them would leave those tests passing without checking it.
rizirara::CartContentEntity::ComponentProperties texts() {
    rizirara::CartContentEntity::ComponentProperties t{};
    t.shopIntentLabel = "Who are you shopping for?";
    t.shopIntentAddLine = "Add a line";
    t.addNewPhone = "  Add a new phone  ";
    t.addNewTablet = " Add a new tablet ";
    t.upgradeEligibleHeaderText = "Ready to upgrade";
    t.replaceFullPriceHeaderText = "Replace at full price";
    t.currentlyInCartHeaderText = "In your cart";
    t.pendingUpgradeHeaderText = "Upgrade pending";
    t.cannotUpgradeHeaderText = "Cannot upgrade";
    t.upgradeDateText = "Upgrade date";
    return t;
}

// A new Page has a presenter without shop content and a full set of texts. Both can be changed
// until build is called, since the manager is made there.
struct Page {
    std::shared_ptr<ShoppingIntentPresenter> presenter = std::make_shared<ShoppingIntentPresenter>();
    rizirara::CartContentEntity::ComponentProperties content = texts();

    // Each call makes its own manager, so no section carries over from an earlier build. The
    // returned items are shared pointers and stay valid after the manager is gone.
    std::vector<veltroui::ListRowSection> build(json entries) {
        ShoppingIntentViewManager manager(presenter, content);
        // The parsed entity is a temporary that this statement releases, so the sections read on
        // the next line cannot count on it being alive.
        manager.build(*lines(std::move(entries)));
        return manager.sections();
    }
};

// Each section as its first row's title (or id for line sections' rows).
std::vector<std::string> outline(const std::vector<veltroui::ListRowSection>& sections) {
    std::vector<std::string> rows;
    for (const auto& section : sections) {
        for (const auto& item : section.listRowItems) {
            // Spacers are recognised by type before any id is looked at, so they come out as "--"
            // whatever id they have.
            if (std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) {
                rows.push_back("--");
            } else if (item->id.empty() || item->id == "Header" || item->id == "AAL") {
                // The header and add-a-line rows are listed by their text, so an outline also
                // checks wording and trimming; line rows below are listed by id, which is shorter
                // and unique in each test.
                rows.push_back(item->displayTitle());
            } else {
                rows.push_back(item->id);
            }
        }
        // The bar marks where a section ends. A group with one line reads "Ready to upgrade",
        // "E1", "--", "|", so a row that slips into the neighbouring section changes the outline.
        rows.push_back("|");
    }
    return rows;
}

// Null when no section holds the id, and also when the item found is not a CurrentDeviceItem.
std::shared_ptr<CurrentDeviceItem> row(const std::vector<veltroui::ListRowSection>& sections, const std::string& id) {
    for (const auto& section : sections) {
        for (const auto& item : section.listRowItems) {
            if (item->id == id) return std::dynamic_pointer_cast<CurrentDeviceItem>(item);
        }
    }
    return nullptr;
}

class ShoppingIntentViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        // The type belongs to the shared session, not to page, so it is set again before each
        // test; the add-a-line cases change it.
        rizirara::ShoppingEntity::shared()->setDeviceType(DeviceKey::phones);
        page.presenter->shopContentEntity = shop();
    }
    std::shared_ptr<platform::TestRunLoop> loop;
    // Constructed with the fixture, before SetUp runs, so SetUp can already fill the presenter.
    Page page;
};

TEST_F(ShoppingIntentViewManagerTest, LinesGoToTheFirstGroupTheyPassFailureCodesBeforeTheStatus) {
    struct Case {
        const char* name;
        json eligibility;
        const char* sectionTitle;
    };
    // A failure code with a group of its own wins over the status: the lease and loan case cannot
    // upgrade although its status is UPGRADE_ELIGIBLE. EAI_ERROR has no such group, so the status
    // decides, and the same code ends under "Ready to upgrade" or "Replace at full price".
    const Case cases[] = {
        {"in cart beats full price", failing("SUBSCRIBER_IN_CART", "NOT_UPGRADE_ELIGIBLE"), "In your cart"},
        {"pending", failing("PENDING_UPGRADE_TRANSACTION"), "Upgrade pending"},
        {"lease and loan open", failing("SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN", "UPGRADE_ELIGIBLE"), "Cannot upgrade"},
        {"several leases open", failing("SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES"), "Cannot upgrade"},
        {"back-end failure, eligible", failing("EAI_ERROR", "UPGRADE_ELIGIBLE"), "Ready to upgrade"},
        {"back-end failure, not eligible", failing("EAI_ERROR", "NOT_UPGRADE_ELIGIBLE"), "Replace at full price"},
        {"early upgrade", status("EARLY_UPGRADE_ELIGIBLE"), "Ready to upgrade"},
        {"no details, no failure", kNoDetails, "Ready to upgrade"},
        {"not eligible", status("NOT_UPGRADE_ELIGIBLE"), "Replace at full price"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Page fresh;
        const auto sections = fresh.build(json::array({line("S1", c.eligibility)}));
        // The header and the add-a-line row fill sections 0 and 1 even without shop content, so
        // the one line's group is section 2. The size is asserted first because the next line
        // indexes it.
        ASSERT_EQ(sections.size(), 3u);
        EXPECT_EQ(outline({sections[2]}), (std::vector<std::string>{c.sectionTitle, "S1", "--", "|"}));
    }
}

TEST_F(ShoppingIntentViewManagerTest, SectionsFollowThePageOrderAndOnlyLinesOfTheShoppedTypeShow) {
    // The lines come in a different order from the groups on the page. E1 and E2 keep their order
    // within their group, and the tablet line T1 drops out because phones are shopped.
    const auto sections = page.build(json::array({
        line("P1", failing("PENDING_UPGRADE_TRANSACTION")),
        line("E1", status("UPGRADE_ELIGIBLE")),
        line("T1", status("UPGRADE_ELIGIBLE"), "Tablets"),
        line("L1", failing("SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN")),
        line("E2", kNoDetails),
    }));
    EXPECT_EQ(outline(sections), (std::vector<std::string>{
                                     "Who are you shopping for?", "|",          //
                                     "Add a new phone", "--", "|",              //
                                     "Ready to upgrade", "E1", "E2", "--", "|", //
                                     "Upgrade pending", "P1", "--", "|",        //
                                     "Cannot upgrade", "L1", "--", "|"}));
    // One spacer closes every section.
    const auto& spacer = sections[1].listRowItems.back();
    // Compares shared pointers, so the sections must end in the very same spacer object, not
    // merely an equal one. The loop starts at 1 because the header section has no spacer.
    for (std::size_t i = 1; i < sections.size(); ++i) EXPECT_EQ(sections[i].listRowItems.back(), spacer);
    const auto header = sections[0].listRowItems[0];
    EXPECT_EQ(header->cellTemplate(), veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier);
    EXPECT_EQ(header->action, rizirara::Action::NONE);
    const auto addLine = sections[1].listRowItems[0];
    EXPECT_EQ(addLine->cellTemplate(), veltroui::ListRowCellIdentifier::LIST_ROW_CELL_04.identifier);
    EXPECT_EQ(addLine->action, rizirara::Action::SELF);
    // The icon comes from the shop entry whose key is PHONES.
    EXPECT_EQ(addLine->imageName, "/shop/phones.png");
}

// The account's one line is a tablet while phones are shopped, so no group is left and no empty
// group header may appear.
TEST_F(ShoppingIntentViewManagerTest, AnAccountWithoutALineOfTheTypeGetsOnlyTheHeaderAndTheAddALineRow) {
    EXPECT_EQ(outline(page.build(json::array({line("T1", kNoDetails, "Tablets")}))),
              (std::vector<std::string>{"Who are you shopping for?", "|", "Add a new phone", "--", "|"}));
}

TEST_F(ShoppingIntentViewManagerTest, TheAddALineRowFollowsTheShoppedTypeAndItsShopEntry) {
    struct Case {
        const char* name;
        std::optional<DeviceKey> shopped;
        bool shopContent;
        std::string addLine;
        std::vector<std::string> expected;  // empty: no add-a-line section
        const char* image;
    };
    // Phones and tablets have texts of their own. Hotspots fall back on the general text, trimmed.
    // A watch has no shop entry, so its general text keeps its spaces and the image is the
    // placeholder, the same as without shop content or shopped type.
    const Case cases[] = {
        {"phones", DeviceKey::phones, true, "Add a line", {"Add a new phone"}, "/shop/phones.png"},
        {"tablets", DeviceKey::tablets, true, "Add a line", {"Add a new tablet"}, "/shop/tablets.png"},
        {"hotspots take the general text trimmed", DeviceKey::hotspots, true, " Add a line ", {"Add a line"},
         "/shop/hotspots.png"},
        {"type missing from the shop", DeviceKey::watch, true, " Add a line ", {" Add a line "}, "ic_phone_placeholder"},
        {"no shop content", DeviceKey::phones, false, " Add a line ", {" Add a line "}, "ic_phone_placeholder"},
        {"no shopped type", std::nullopt, true, "Add a line", {"Add a line"}, "ic_phone_placeholder"},
        {"empty general text: no row whatever the tablet text", DeviceKey::tablets, true, "", {}, ""},
        {"blank general text", DeviceKey::phones, true, "   ", {}, ""},
        {"an emoji in the general text", DeviceKey::phones, true, "Add a line \U0001F4F1", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the type chosen in SetUp; std::nullopt leaves the session without one.
        rizirara::ShoppingEntity::shared()->setDeviceType(c.shopped);
        Page fresh;
        if (c.shopContent) fresh.presenter->shopContentEntity = shop();
        // Has to be set before build, which passes the texts to the manager.
        fresh.content.shopIntentAddLine = c.addLine;
        const auto sections = fresh.build(json::array());
        // An empty, blank or emoji-holding general text removes the whole section, even when the
        // shopped type has its own text; the header alone remains.
        if (c.expected.empty()) {
            EXPECT_EQ(sections.size(), 1u);
            continue;
        }
        ASSERT_EQ(sections.size(), 2u);
        EXPECT_EQ(sections[1].listRowItems[0]->id, "AAL");
        EXPECT_EQ(sections[1].listRowItems[0]->displayTitle(), c.expected[0]);
        EXPECT_EQ(sections[1].listRowItems[0]->imageName, c.image);
    }
}

// The date follows the colon and a space, as the words are read.
TEST_F(ShoppingIntentViewManagerTest, AFullPriceRowShowsTheUpgradeDateAfterTheColon) {
    // F2 has a date in another format and F3 has none, to be told apart from the readable date of
    // F1. E1 has the same date as F1 but is eligible, so its row must not show it.
    const auto sections = page.build(json::array({
        line("F1", status("NOT_UPGRADE_ELIGIBLE", "2020-01-15")),
        line("F2", status("NOT_UPGRADE_ELIGIBLE", "15/01/2020")),
        line("F3", status("NOT_UPGRADE_ELIGIBLE")),
        line("E1", status("UPGRADE_ELIGIBLE", "2020-01-15")),
    }));
    // The expected text is made with the shared date helpers, so the test fixes the label, colon
    // and space but not the date format.
    const auto date = veltro::toDate("2020-01-15");
    ASSERT_TRUE(date);
    EXPECT_EQ(row(sections, "F1")->devicePriceString, "Upgrade date: " + veltro::toPaymentDateFormat(*date));
    // An empty string is not the same as no value here: a full-price row sets the field even
    // without a readable date, while the eligible row E1 leaves it unset.
    EXPECT_EQ(row(sections, "F2")->devicePriceString, std::optional<std::string>(""));
    EXPECT_EQ(row(sections, "F3")->devicePriceString, std::optional<std::string>(""));
    EXPECT_FALSE(row(sections, "E1")->devicePriceString);
}

TEST_F(ShoppingIntentViewManagerTest, ALineRowCarriesTheLineAndItsCatalogueContent) {
    // Catalogue content is looked up by the line's item id. The one group describes two items, and
    // ITEM-C2 has no picture path.
    page.presenter->deviceDetailsContentEntity["ITEM-C1"] = veltro::BaseEntity::parse<rizirara::DevicesContentEntity>(
        json{{"devices",
              {{{"groupId", "G"},
                {"groupName", "Testphone 12"},
                {"reviewcount", "1"},
                {"averagerating", "4"},
                {"deviceDetails",
                 {{{"skuColorData",
                    {{{"ensembleId", "ITEM-C1"}, {"skuImagePath", "/devices/ITEM-C1"}},
                     {{"ensembleId", "ITEM-C2"}}}}}}}}}}}
            .dump());
    // Both keys share one entity, so C1 and C2 differ just in the item matched inside it. C3 gets
    // no entry.
    page.presenter->deviceDetailsContentEntity["ITEM-C2"] = page.presenter->deviceDetailsContentEntity["ITEM-C1"];
    const auto sections = page.build(json::array({line("C1", kNoDetails), line("C2", kNoDetails), line("C3", kNoDetails)}));
    const auto withPicture = row(sections, "C1");
    ASSERT_TRUE(withPicture);
    EXPECT_EQ(withPicture->deviceName, "Line C1");
    EXPECT_EQ(withPicture->deviceContractType, "Testphone 12");
    // The line holds the bare digits 5555550100; the row groups them with dashes.
    EXPECT_EQ(withPicture->devicePhoneNumber, "555-555-0100");
    EXPECT_EQ(withPicture->deviceImageUrl, veltro::AemEndPoint::image("/devices/ITEM-C1").endpointString());
    EXPECT_EQ(withPicture->style, veltroui::ListRowStyle::style6);
    EXPECT_EQ(withPicture->isCardView, std::optional<bool>(true));
    EXPECT_EQ(withPicture->action, rizirara::Action::SELF);
    EXPECT_EQ(withPicture->placeholderImage, "ic_phone_placeholder");
    // An item without a picture, and a line without catalogue content, keep the line's own model name.
    EXPECT_EQ(row(sections, "C2")->deviceContractType, "Model C2");
    EXPECT_EQ(row(sections, "C2")->deviceImageUrl, "");
    EXPECT_EQ(row(sections, "C3")->deviceContractType, "Model C3");
}

TEST_F(ShoppingIntentViewManagerTest, OnlyAnEligibleLineWithAReservationCarriesTheBanner) {
    // E1 and P1 both have a reservation, so the missing banner on P1 comes from its pending
    // upgrade and not from missing data. E2 is eligible but has no reservation.
    page.presenter->reservationsEntity = veltro::BaseEntity::parse<rizirara::LumoraReservationsEntity>(
        json{{"reservations",
              {{{"uid", 7}, {"subscriberId", "E1"}, {"itemId", "ITEM-NEW"}, {"deviceType", "PHONES"},
                {"flow", "UPGRADE"}, {"status", "Reserved"}},
               {{"uid", 8}, {"subscriberId", "P1"}, {"itemId", "ITEM-NEW"}, {"deviceType", "PHONES"},
                {"flow", "UPGRADE"}, {"status", "Reserved"}}}}}
            .dump());
    const auto sections = page.build(json::array({line("E1", kNoDetails), line("E2", kNoDetails),
                                                  line("P1", failing("PENDING_UPGRADE_TRANSACTION"))}));
    EXPECT_EQ(row(sections, "E1")->bannerIcon, "reservation_info");
    EXPECT_EQ(row(sections, "E1")->action, rizirara::Action::SELF);
    EXPECT_FALSE(row(sections, "E2")->bannerIcon);
    EXPECT_FALSE(row(sections, "P1")->bannerIcon);
    EXPECT_FALSE(row(sections, "P1")->bannerLabel);
    // A pending line cannot be tapped, whereas the reserved but eligible E1 keeps its action.
    EXPECT_EQ(row(sections, "P1")->action, rizirara::Action::NONE);
}

} // namespace shopping_intent_view_manager_tests
