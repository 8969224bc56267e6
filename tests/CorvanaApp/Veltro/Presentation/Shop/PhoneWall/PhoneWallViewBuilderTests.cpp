/*
 * Checks how the phone wall's builder sorts its rows, turns catalogue devices into row models, and
 * behaves when it builds again. The fixture first opens a real wall, so the builder has its
 * presenter, table and bar; the cases then replace its models or call it directly. Sorting and
 * model building run from tables of cases whose names become test names. The remaining tests
 * rebuild the loaded wall and look at the table, the bar and the filter sheet.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallScreen.hpp"

namespace veltro::testing {
namespace phone_wall_view_builder_tests {

using nlohmann::json;
using platform::UIDriver;

// Stands for a missing rating. NaN compares unequal even to itself, so an expected NaN has to be
// checked with std::isnan rather than an equality check.
constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

// A wall loaded from the Sandbox; the cases then hand its builder their own devices.
class PhoneWallBuilder : public PhoneWallScreen {
protected:
    void SetUp() override {
        PhoneWallScreen::SetUp();
        screen = open();
        // A fatal failure in SetUp makes gtest skip the test body, so the cases can use presenter
        // and builder without checking them.
        ASSERT_TRUE(screen);
        presenter = screen->presenter();
        builder = presenter->viewBuilder();
    }
    // Reads the builder's models, not the table cells, so it shows the sorted order itself.
    std::vector<std::string> order() const {
        std::vector<std::string> ids;
        for (const auto& model : builder->phoneSpecsViewModel) ids.push_back(model->itemID);
        return ids;
    }
    std::shared_ptr<PhoneWallViewController> screen;
    std::shared_ptr<PhoneWallPresenter> presenter;
    std::shared_ptr<PhoneWallViewBuilder> builder;
};

struct SortDevice {
    std::string id;
    double rating;
    double monthly;
    double today;
};

// featuredIndex is the device's place in the server's order, the one thing that lets the featured
// sort undo earlier sorts.
std::shared_ptr<PhoneSpecsModel> model(const SortDevice& device, int featuredIndex) {
    PhoneSpecsFields fields;
    fields.itemID = device.id;
    fields.featuredIndex = featuredIndex;
    fields.rating = device.rating;
    fields.dueMonthlyPrice = device.monthly;
    fields.dueTodayPrice = device.today;
    return PhoneSpecsModel::make(fields);
}

struct SortCase {
    const char* name;
    std::vector<std::string> keysInTurn;  // the sorts chosen one after another
    std::vector<std::string> expected;
};

// In server order: a, b, c, d, e. b and d have no rating; a and e cost the same.
const std::vector<SortDevice> kSortDevices{
    {"a", 4.1, 20.0, 0.0}, {"b", kNoNumber, 10.0, 99.0}, {"c", 4.8, 30.0, 50.0},
    {"d", kNoNumber, 25.0, 10.0}, {"e", 4.1, 20.0, 10.0},
};

// Equal values keep the order they had. By upfront cost that is a (0), d and e (10 each), c (50),
// b (99); by monthly payment b (10), a and e (20 each), d (25), c (30). By rating c (4.8) leads, a
// and e (4.1 each) follow, and the unrated b and d close the list.
const SortCase kSortCases[] = {
    {"HighestRatingPutsDevicesWithoutARatingLastInTheirOrder", {"highestrating"}, {"c", "a", "e", "b", "d"}},
    {"LowestMonthlyKeepsTheOrderOfEqualPayments", {"lowestmonthlypayment"}, {"b", "a", "e", "d", "c"}},
    {"LowestUpfrontKeepsTheOrderOfEqualAmounts", {"lowestupfrontcost"}, {"a", "d", "e", "c", "b"}},
    {"FeaturedRestoresTheServersOrder", {"highestrating", "lowestupfrontcost", "featured"}, {"a", "b", "c", "d", "e"}},
    {"AnUnknownKeyKeepsTheOrder", {"lowestmonthlypayment", "priceLowHigh"}, {"b", "a", "e", "d", "c"}},
};

class PhoneWallSorts : public PhoneWallBuilder, public ::testing::WithParamInterface<SortCase> {};

TEST_P(PhoneWallSorts, TheRowsFollowTheChosenSort) {
    const auto& c = GetParam();
    // Drops the devices loaded by the fixture, so the order compared below holds the five test
    // devices alone.
    builder->phoneSpecsViewModel.clear();
    for (std::size_t i = 0; i < kSortDevices.size(); ++i) {
        builder->phoneSpecsViewModel.push_back(model(kSortDevices[i], static_cast<int>(i)));
    }
    // Each sort works on the result of the one before. That is why featured is tried after two
    // others, and why an unknown key must leave the monthly order standing.
    for (const auto& key : c.keysInTurn) builder->sortResults({key, "Title of " + key});
    EXPECT_EQ(order(), c.expected);
    EXPECT_EQ(presenter->sorting.key, c.keysInTurn.back()) << "the sort chosen is the wall's, also one it does not know";
    // The table shows the spacer, then the devices in that order.
    auto rows = table(screen);
    ASSERT_EQ(rows->numberOfRows(0), static_cast<int>(c.expected.size()) + 1);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Keys, PhoneWallSorts, ::testing::ValuesIn(kSortCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One device of the catalogue answer with one pricing (or none), and its content.
struct ModelCase {
    const char* name;
    json pricings;
    std::optional<std::string> rating;  // none: the content lacks the device
    std::optional<std::string> picture;
    // What createViewModel is expected to return. When false, the test stops there and the two
    // fields below are not read.
    bool built;
    double expectedRating;
    bool hidePromotion;
};

// Builds one contract pricing from the final and base monthly payments and the two discount lists;
// amounts due today are zero throughout.
json pricing(double monthly, double baseMonthly, json mac, json nonMac) {
    return {{"contractInfo", {{"contractId", "C1"}, {"tradeInRequired", false}}},
            {"nonMACDiscounts", nonMac},
            {"macDiscounts", mac},
            {"todaysTotal", 0.0},
            {"baseMonthlyPayment", baseMonthly},
            {"baseTodaysTotal", 0.0},
            {"finalMonthlyPayment", monthly},
            {"portInDiscount", false}};
}

// The 5.00 credit is the gap between base and final payment in the first model case: 34.17 -
// 29.17.
const json kCredit = json::array({{{"macId", "MAC-1"}, {"macStatus", "NEW_MAC"}, {"macType", "DEVICE"},
                                   {"amount", 5.0}, {"duration", 24}, {"title", "Monthly device credit"},
                                   {"displayPriority", 1}}});

// A rating counts when its whole text is a finite number. "4.5 stars" starts with a number and
// "inf" is one that common parsers accept, yet both give a row without stars. Missing pricings or
// missing content are different: they fail the build instead of dropping a detail.
const ModelCase kModelCases[] = {
    {"ADecimalRatingIsKept", json::array({pricing(29.17, 34.17, kCredit, json::array())}), "4.5", "/devices/X1", true,
     4.5, false},
    {"NoOfferHidesThePromotion", json::array({pricing(20, 20, json::array(), json::array())}), "4", "/devices/X1",
     true, 4.0, true},
    {"ARatingThatIsNoNumberShowsWithoutStars", json::array({pricing(20, 20, json::array(), json::array())}), "4.5 stars",
     "/devices/X1", true, kNoNumber, true},
    {"AnEmptyRatingShowsWithoutStars", json::array({pricing(20, 20, json::array(), json::array())}), "", std::nullopt,
     true, kNoNumber, true},
    {"ANonFiniteRatingShowsWithoutStars", json::array({pricing(20, 20, json::array(), json::array())}), "inf",
     std::nullopt, true, kNoNumber, true},
    {"NoPricingFailsTheWall", json::array(), "4.5", std::nullopt, false, 0, true},
    {"NoContentFailsTheWall", json::array({pricing(20, 20, json::array(), json::array())}), std::nullopt,
     std::nullopt, false, 0, true},
};

class PhoneWallModels : public PhoneWallBuilder, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(PhoneWallModels, EachDeviceBecomesOneRowModel) {
    const auto& c = GetParam();
    // One group, product and item, joined by ids: defaultProductId P1 names the product and
    // defaultItemId X1 its item.
    const json list = {{"devices",
                        {{{"groupId", "G1"},
                          {"defaultProductId", "P1"},
                          {"products",
                           {{{"productId", "P1"},
                             {"defaultItemId", "X1"},
                             {"items",
                              {{{"itemId", "X1"},
                                {"inventoryStatus", "IN_STOCK"},
                                {"contractPricings", c.pricings},
                                {"deviceCharacteristics", json::array()}}}}}}}}}}};
    // With no rating in the case, the content describes item OTHER, so nothing in it matches X1.
    json item = {{"ensembleId", c.rating ? "X1" : "OTHER"}};
    // Left out altogether when the case has no picture; the row's image name is then expected to
    // be empty.
    if (c.picture) item["skuImagePath"] = *c.picture;
    const json content = {{"devices",
                           {{{"groupId", "G1"},
                             {"groupName", "Phone One"},
                             {"reviewcount", "3"},
                             {"averagerating", c.rating.value_or("4")},
                             {"deviceDetails", {{{"skuColorData", {item}}}}}}}}};
    const rizirara::DeviceListEntity devices{veltro::Decoder(list)};
    const rizirara::DevicesContentEntity catalogue{veltro::Decoder(content)};

    ASSERT_EQ(builder->createViewModel(devices, catalogue), c.built);
    // A refused build leaves no model to look at, and front() below needs one.
    if (!c.built) return;
    ASSERT_EQ(builder->phoneSpecsViewModel.size(), 1u);
    const auto& row = *builder->phoneSpecsViewModel.front();
    EXPECT_EQ(row.itemID, "X1");
    EXPECT_EQ(row.featuredIndex, 0);
    EXPECT_EQ(row.phoneTitle, "Phone One");
    if (std::isnan(c.expectedRating)) {
        EXPECT_TRUE(std::isnan(row.rating));
    } else {
        EXPECT_DOUBLE_EQ(row.rating, c.expectedRating);
    }
    EXPECT_EQ(row.hidePromotion, c.hidePromotion);
    EXPECT_EQ(row.phoneImageName, c.picture.value_or(""));
    EXPECT_EQ(row.placeholderImage, "ic_phone_placeholder");
    EXPECT_EQ(row.dueMonthlyText, "Due monthly");
    EXPECT_EQ(row.id, "") << "the device is told apart by its item id";
}

INSTANTIATE_TEST_SUITE_P(Devices, PhoneWallModels, ::testing::ValuesIn(kModelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A wall whose filter matches none of the options stays open and filled, its
// filter button neutral, and the filter sheet marks nothing.
TEST_F(PhoneWallBuilder, AFilterMatchingNoOptionKeepsTheWallOpenWithANeutralButton) {
    // No option has this key. It is set straight on the presenter, because the filter sheet could
    // not offer it.
    presenter->setFilter("DISCONTINUED");
    builder->build();
    loop->runUntilIdle();
    EXPECT_FALSE(shownAlert()) << "no error";
    EXPECT_EQ(topScreen(), screen);
    // The spacer and the two phones already loaded.
    EXPECT_EQ(table(screen)->numberOfRows(0), 3);
    EXPECT_EQ(bar(screen)->filterButton()->currentTitle(), getLocalizedString("DeviceWall.Filter"));
    ASSERT_TRUE(UIDriver::tapButton(bar(screen)->filterButton()).ok());
    loop->runUntilIdle();
    // The titles are compared whole, so a check mark on any option would fail this.
    EXPECT_EQ(alertTitles(shownAlert()), (std::vector<std::string>{"All phones", "New arrivals", "Cancel"}));
}

// The bar is made once: every build keeps the one bar in the top container.
TEST_F(PhoneWallBuilder, TheBarIsMadeOnceAndBuildsKeepItInPlace) {
    auto first = bar(screen);
    builder->build();
    builder->build();
    // Compares pointers: the same bar object must survive both builds, not be replaced by an equal
    // one.
    EXPECT_EQ(bar(screen), first);
    // One subview shows that building again does not stack further bars in the container.
    EXPECT_EQ(screen->topBarContainer()->subviews().size(), 1u);
}

} // namespace phone_wall_view_builder_tests
} // namespace veltro::testing
