/*
 * Checks a plan card through its public setters and the widgets it then exposes, and the price
 * text builder on its own. The helpers build the content the card takes: offers and plans decoded
 * from JSON, service and plan details filled in directly. The card tests install a run loop before
 * loading a card from its nib, then set it up and read back hidden flags, borders, text or item
 * counts. Cards are loaded anew for each table case and each language, so nothing shown by one can
 * carry over to the next. The price text test needs neither a card nor a run loop.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanFeatureGrid.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanPriceText.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/Platform/System/ScopedEnvironment.hpp"
#include "tests/support/DeviceLanguage.hpp"
#include "tests/support/ShownScreen.hpp"
#include "tests/support/TestPaths.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace veltro {
namespace plan_view_tests {

using nlohmann::json;
using ServiceDetails = rizirara::ServiceContentEntity::ServiceContentDetails;
using PlanDetails = rizirara::SalesPlansContentEntity::PlansContentDetails;

std::shared_ptr<PlanView> loadCard() {
    // The nib is registered only when it is not there yet, because several tests, and several
    // rounds within a test, load cards in one process.
    if (!platform::Nib::exists(PlanView::kNibName)) PlanView::registerNib();
    // The cast gives null when the nib's first view is missing or of another type, so callers
    // assert on the card before they use it.
    return std::dynamic_pointer_cast<PlanView>(platform::Nib::firstView(PlanView::kNibName));
}

// The final price also fills the MRC price, so the two can't be told apart in these tests. Equal
// arguments, as in offer(45, 45), make an offer without a discount. The service's own price stays
// 9 whatever is passed.
rizirara::SalesPlansEntity::PlanWithAddon offer(double base, double final) {
    const json j = {{"planWithSocName", "Unlimited Plus with Protection"}, {"planWIthSoc", "UNLPLUS-CPX"},
                    {"planWithSocBasePrice", base}, {"planWithSocFinalPrice", final}, {"planWithSocMRCPrice", final},
                    {"service", {{"serviceSKU", "SKU-CPX"}, {"serviceSOCSKU", "CPX"}, {"preselect", false},
                                 {"socBasePrice", 9}, {"socFinalPrice", 9}}}};
    return rizirara::SalesPlansEntity::PlanWithAddon(Decoder(j));
}

// A plan with a single line whose base and final prices both equal the plan's totals of 65, so
// there is no discount.
rizirara::SalesPlansEntity::Plan plan() {
    const json j = {{"planDetails",
                     {{"planName", "Unlimited Start"}, {"planType", "INDIVIDUAL"}, {"existingInAccount", false},
                      {"totalBasePrice", 65}, {"totalFinalPrice", 65},
                      {"linesDetail", json::array({{{"uniqueId", "L"}, {"planSOCSKU", "UNLSTART"}, {"planBasePrice", 65},
                                                    {"planFinalPrice", 65}}})}}}};
    return rizirara::SalesPlansEntity::Plan(Decoder(j));
}

// The title is set in every case, so a card that hides it does so for want of a usable image. A
// missing image (nullopt) and a blank path are separate inputs, and zero bullets leaves the list
// empty.
ServiceDetails service(std::optional<std::string> image, int bullets) {
    ServiceDetails details{};
    details.productLevelData.values.serviceBundleExtraTitle = "VeltroComplete";
    details.productLevelData.values.serviceBundleExtraImage = std::move(image);
    for (int i = 0; i < bullets; ++i) {
        details.productLevelData.values.serviceBasicBullets.push_back({"/icons/" + std::to_string(i), "Feature " + std::to_string(i)});
    }
    return details;
}

// With zero icons the loop adds nothing and the content exists but holds an empty icon list,
// unlike an absent content.
PlanDetails planContent(int icons) {
    PlanDetails details{};
    for (int i = 0; i < icons; ++i) {
        details.productLevelData.values.planIconBullets.push_back(PlanDetails::PlanIcon::fromJSON(
            {{"planIconTitle", "Icon " + std::to_string(i)}, {"planIconImagePath", "/icons/p" + std::to_string(i)}}));
    }
    return details;
}

// What a card shows for each kind of content: the bundle extra, the feature
// grid (and its count) and the two dividers around the extra.
TEST(PlanViewTest, ACardShowsWhatItsContentHolds) {
    auto loop = platform::TestRunLoop::install();
    struct Case {
        const char* name;
        std::function<void(PlanView&)> setUp;
        bool bundle;
        bool grid;
        int features;
        bool topDivider;
        bool centerDivider;
    };
    // Across the table the top divider goes with the grid, while the center divider needs both the
    // image and at least one bullet. An add-on that has content keeps its grid even with zero
    // features, but a plan without icons hides it.
    const std::vector<Case> cases{
        {"an add-on with its image and bullets", [](PlanView& v) { v.setDataWithAddons(offer(80, 70), service("/extra", 2), true); },
         true, true, 2, true, true},
        {"an add-on with its image, no bullets", [](PlanView& v) { v.setDataWithAddons(offer(80, 70), service("/extra", 0), true); },
         true, true, 0, true, false},
        {"an add-on with bullets, no image", [](PlanView& v) { v.setDataWithAddons(offer(80, 70), service(std::nullopt, 3), true); },
         false, true, 3, true, false},
        {"an add-on without content", [](PlanView& v) { v.setDataWithAddons(offer(80, 70), std::nullopt, true); },
         false, false, 0, false, false},
        {"an add-on whose image path is blank", [](PlanView& v) { v.setDataWithAddons(offer(80, 70), service("  ", 0), true); },
         false, true, 0, true, false},
        {"a plan with icons", [](PlanView& v) { v.setDatWithoutAddons(plan(), planContent(4), true, false); },
         false, true, 4, true, false},
        {"a plan without icons", [](PlanView& v) { v.setDatWithoutAddons(plan(), planContent(0), false, false); },
         false, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto card = loadCard();
        ASSERT_TRUE(card);
        c.setUp(*card);
        EXPECT_EQ(!card->bundledExtrasImage()->isHidden(), c.bundle);
        EXPECT_EQ(!card->bundledExtrasTitle()->isHidden(), c.bundle);
        EXPECT_EQ(!card->featuresCollectionView()->isHidden(), c.grid);
        // The count is read even when the grid is hidden, so a hidden grid has to report zero
        // items rather than merely be out of sight.
        EXPECT_EQ(card->featuresCollectionView()->numberOfItems(0), c.features);
        EXPECT_EQ(!card->topDividerView()->isHidden(), c.topDivider);
        EXPECT_EQ(!card->centerDividerView()->isHidden(), c.centerDivider);
    }
}

TEST(PlanViewTest, TheBorderShowsThePickAndTheDetailsButtonRunsItsBlockOnly) {
    auto loop = platform::TestRunLoop::install();
    auto card = loadCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->planView()->borderWidth(), PlanView::kBorderWidth);
    EXPECT_EQ(card->planView()->borderColor(), veltroui::Colors::greyColor());
    // The second round picks a card that is already picked: the border must stay as it is, not
    // toggle back or grow.
    for (int i = 0; i < 2; ++i) {
        card->setIsCurrentSelectedPlan(true);
        EXPECT_EQ(card->planView()->borderWidth(), PlanView::kPickedBorderWidth);
        EXPECT_EQ(card->planView()->borderColor(), veltroui::Colors::appBlueColor());
    }
    card->setIsCurrentSelectedPlan(false);
    EXPECT_EQ(card->planView()->borderWidth(), PlanView::kBorderWidth);

    // The outline is rendered from a window, so the card has to be shown in one before its text
    // can be searched.
    testsupport::ShownScreen shown{card};
    // The pick is said, as a screen reader says it, on the picked card only.
    card->planname()->setText("Shared Data 20 GB");
    card->setIsCurrentSelectedPlan(true);
    EXPECT_NE(platform::OutlineRenderer::render(*shown.window).find("(chosen) Shared Data 20 GB"), std::string::npos)
        << platform::OutlineRenderer::render(*shown.window);
    card->setIsCurrentSelectedPlan(false);
    EXPECT_EQ(platform::OutlineRenderer::render(*shown.window).find("(chosen)"), std::string::npos);

    EXPECT_TRUE(platform::UIDriver::tapButton(card->detailsButton()).ok()) << "without a block nothing happens";
    int opened = 0;
    card->detailsClickedBlock = [&opened] { ++opened; };
    EXPECT_TRUE(platform::UIDriver::tapButton(card->detailsButton()).ok());
    // Exactly one: the earlier tap, made before the block was set, is not kept and replayed.
    EXPECT_EQ(opened, 1);
}

// The card's month is the device's language's: a Spanish desktop read "$45.00/mo.".
TEST(PlanViewTest, ThePriceSaysItsMonthInTheDevicesLanguage) {
    auto loop = platform::TestRunLoop::install();
    platform::test::ScopedEnvironment environment;
    environment.set("VELTRO_RESOURCES", std::string(VELTRO_SHIPPED_RESOURCES));
    for (const auto& [language, shown] : {std::pair{"en-US", "$45.00/mo."}, std::pair{"es-US", "$45.00/mes"}}) {
        testsupport::speakLanguage(language);
        // The card is loaded after the language is chosen, so both its loading and its price text
        // happen under that language.
        auto card = loadCard();
        ASSERT_TRUE(card);
        // Base and final are equal, so no old price comes first and the whole text is one amount
        // with its month.
        card->setDataWithAddons(offer(45, 45), std::nullopt, false);
        EXPECT_EQ(card->planPrice()->text(), shown) << language;
    }
    // Both are reached through static calls, so their state would outlast this test's local
    // objects.
    platform::DeviceInfo::reset();
    platform::RunLoop::setMain(nullptr);
}

// The card strikes the old price out only when the new one is lower; the
// details page whenever they differ. Only the first amount is struck, in the
// SectionTitle font.
TEST(PlanPriceTextTest, TheOldPriceIsStruckOutBeforeTheNewOne) {
    struct Case {
        double base;
        double final;
        PlanPriceText::Strike strike;
        std::string text;
        bool struck;
    };
    using S = PlanPriceText::Strike;
    for (const auto& c : {Case{60, 45, S::whenLower, "$60.00 $45.00/mo.", true},
                          Case{45, 45, S::whenLower, "$45.00/mo.", false},
                          Case{45, 60, S::whenLower, "$60.00/mo.", false},
                          Case{60, 45, S::whenDifferent, "$60.00 $45.00/mo.", true},
                          Case{45, 45, S::whenDifferent, "$45.00/mo.", false},
                          Case{60, 60.5, S::whenDifferent, "$60.00 $60.50/mo.", true},
                          Case{60, 60, S::whenDifferent, "$60.00/mo.", false}}) {
        // The month is handed in ready made, so the expected texts do not depend on the device's
        // language.
        const auto text = PlanPriceText::make(c.base, c.final, "/mo.", c.strike);
        EXPECT_EQ(text.string(), c.text);
        // Index 0 falls in the old price when there is one, otherwise in the only price, which
        // must stay unstruck.
        EXPECT_EQ(text.attributesAt(0).strikethrough, c.struck) << c.text;
        EXPECT_FALSE(text.attributesAt(text.string().size() - 1).strikethrough) << c.text;
        if (c.struck) {
            EXPECT_EQ(text.attributesAt(0).font, veltroui::FontStyles::GetFont(ornamentable::FontStyle::SectionTitle));
            // In "$60.00 $45.00/mo." the old price takes indexes 0 to 5 and the space 6, so 7 is
            // the new price's dollar sign. This holds for the struck cases because each has an old
            // price of six characters.
            EXPECT_FALSE(text.attributesAt(7).strikethrough) << "only the first amount";
        }
    }
}

} // namespace plan_view_tests
} // namespace veltro
