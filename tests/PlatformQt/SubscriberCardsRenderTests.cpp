#include "QtRenderTestSupport.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsViewBuilder.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsFixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace subscriber_cards_render_tests {

using nlohmann::json;
using veltro::AccountRoleType;

// The line cards drawn in a phone-sized window, with the application's own
// English texts. The grabs are left in the build folder for a person to look at.
class SubscriberCardsRenderTest : public veltro::testing::SubscriberCardsTest {
protected:
    void SetUp() override {
        qtTestApplication();
        SubscriberCardsTest::SetUp();
        renderer = std::make_unique<platform::QtRenderer>(window);
        renderer->widget()->resize(390, 760);
        renderer->widget()->show();
    }
    void TearDown() override {
        renderer.reset();
        SubscriberCardsTest::TearDown();
    }
    // The cards one above the other on the screen.
    void show(const std::vector<std::shared_ptr<veltroui::CardView>>& cards) {
        auto page = std::make_shared<platform::StackView>();
        page->setAxis(platform::StackView::Axis::vertical);
        page->setSpacing(12);
        page->setLayoutMargins({12, 12, 12, 12});
        for (const auto& card : cards) page->addArrangedSubview(card);
        // As tall as the cards want, from the top of the screen.
        page->setFrame({0, 0, 390, page->fittingHeight(390)});
        screen->view()->addSubview(page);
        loop->runUntilIdle();
        renderer->update();
        qttest::settle();
    }

    QWidget* root() { return renderer->widget(); }

    std::unique_ptr<platform::QtRenderer> renderer;
};

// An owner's eligible lease line, an early-upgrade line with two agreements
// and a suspended line; then a device user's card.
TEST_F(SubscriberCardsRenderTest, OwnerLeaseAndDeviceUserCards) {
    useRole(AccountRoleType::account_owner);
    auto cards = cardsOf({{"L01", true, "ACTIVE", "SMRTPH",
                           json::array({contract("LEASE", {{"timeRemainingInMonths", 7}})}), {{"eligible", true}}, "Ann"},
                          {"L02", false, "ACTIVE", "SMRTPH",
                           json::array({contract("LEASE", {{"timeRemainingInMonths", 2}}),
                                        contract("LOAN", {{"timeRemainingInMonths", 9}})}),
                           {{"eligible", false}, {"earlyUpgradeEligible", true}, {"buyoutAmount", 300.0}}, "Ben"},
                          {"L03", false, "SUSPENDED", "TABLET", json::array(), {{"eligible", false}}, "Cy"}});
    ASSERT_EQ(cards.size(), 3u);
    show(cards);
    EXPECT_TRUE(qttest::showsLabel(root(), "Ready to upgrade"));
    EXPECT_TRUE(qttest::showsLabel(root(), "Lease: 7 months remaining"));
    EXPECT_TRUE(qttest::showsLabel(root(), QString::fromStdString(veltro::getLocalizedString("Dashboard.MultipleAgreements"))));
    EXPECT_GT(qttest::saveGrab(root(), "line-cards-owner"), 0u);

    screen->view()->subviews().back()->removeFromSuperview();
    forgetCachedAnswers();
    scriptSharedContent();
    useRole(AccountRoleType::device_user, mdnOf("L04"));
    cards = cardsOf({{"L04", true, "ACTIVE", "SMRTPH", json::array(), {{"eligible", true}}, "Dee"}}, true);
    ASSERT_EQ(cards.size(), 1u);
    show(cards);
    EXPECT_TRUE(qttest::showsLabel(root(), "Dee"));
    EXPECT_GT(qttest::saveGrab(root(), "line-cards-device-user"), 0u);
}

} // namespace subscriber_cards_render_tests
