#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Domain/ABTesting/Entities/ABTestEntity.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/CallToAction/CallToActionBanner.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewBuilder.hpp"
#include "Rizirara/Domain/CTA/CTAInteractor.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CTACell.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardTestSupport.hpp"

namespace veltro::testing {
namespace dashboard_view_builder_tests {

// The call-to-action card on a page whose loads have answered.
class DashboardCallToActionTest : public DashboardScreenTest {
protected:
    void SetUp() override {
        DashboardScreenTest::SetUp();
        answerLines(1);
        answerContent({});
        open();
        answerCards("bill", {"line"});
        analytics->events.clear();
    }
public:
    static std::shared_ptr<rizirara::ActionListItem> callToAction() {
        const nlohmann::json item = {{"id", "CTA-1"},          {"title", "Upgrade today"}, {"subtitle", "New phones"},
                                     {"actionType", "internal"}, {"actionUri", "/shop"},     {"icon", "cta.png"},
                                     {"analyticsId", "abc"},     {"color", "#112233"}};
        return std::make_shared<rizirara::ActionListItem>(Decoder(item));
    }
protected:
    void build() {
        DashboardViewBuilder(presenter).build();
        loop->runUntilIdle();
    }
    std::shared_ptr<veltroui::CardView> ctaCard() const {
        auto stack = presenter->ctaView();
        if (!stack) return nullptr;
        for (const auto& view : stack->arrangedSubviews()) {
            if (auto card = std::dynamic_pointer_cast<veltroui::CardView>(view)) return card;
        }
        return nullptr;
    }
    std::shared_ptr<veltroui::CTACell> ctaCell() const {
        auto card = ctaCard();
        return card ? std::dynamic_pointer_cast<veltroui::CTACell>(card->contentView()) : nullptr;
    }
};

// The regular card goes on top with its reveal; rebuilding the page puts the
// same stack back at once and never adds a second card; a component that
// arrives later refills the kept stack with the targeted card.
TEST_F(DashboardCallToActionTest, TheKeptStackReturnsOnTopAndIsRefilledByALaterComponent) {
    presenter->setCtaAccountEntity(callToAction());
    build();
    auto stack = presenter->ctaView();
    ASSERT_TRUE(stack);
    EXPECT_EQ(screen->stackView()->arrangedSubviews().front(), stack);
    EXPECT_FALSE(stack->isHidden()) << "revealed";
    // Room the page gives the stack goes between its rows, never into the card.
    EXPECT_EQ(stack->distribution(), platform::StackView::Distribution::equalSpacing);
    ASSERT_TRUE(ctaCell());
    EXPECT_EQ(ctaCell()->titleLabel()->text(), "Upgrade today");
    EXPECT_EQ(ctaCard()->backgroundView()->backgroundColor(), veltroui::Colors::hexString("#112233", 1.0));
    EXPECT_EQ(stack->arrangedSubviews().size(), 3u) << "spacer, card, spacer";

    build();
    build();
    EXPECT_EQ(presenter->ctaView(), stack);
    EXPECT_EQ(screen->stackView()->arrangedSubviews().front(), stack);
    EXPECT_EQ(stack->arrangedSubviews().size(), 3u);
    EXPECT_EQ(page(), (std::vector<std::string>{"<call to action>", "# Dashboard.Yourbill", "bill",
                                                "# Dashboard.Yourdevices", "line"}));

    presenter->setCtaComponent(CTAComponent("UPGRADE", "B", "Targeted", std::nullopt, "img.png",
                                            CTAComponent::Style("#445566", "#AA0000")));
    build();
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u) << "card and bottom spacer";
    ASSERT_TRUE(ctaCell());
    EXPECT_EQ(ctaCell()->titleLabel()->text(), "Targeted");
    EXPECT_EQ(ctaCell()->textLabel()->text(), "New phones") << "no component subtitle: the item's text stays";
    EXPECT_EQ(ctaCell()->titleLabel()->textColor(), veltroui::Colors::hexString("#AA0000", 1.0));
    EXPECT_EQ(ctaCard()->backgroundView()->backgroundColor(), veltroui::Colors::hexString("#445566", 1.0));
    EXPECT_FALSE(ctaCell()->backgroundColor()) << "the component's background shows through the cell";
    EXPECT_EQ(presenter->targettedCTAView(), ctaCell());

    // Both cards run the call to action and report the tap.
    ctaCard()->gestureRecognizers().front()->fire();
    loop->runUntilIdle();
    ASSERT_FALSE(analytics->events.empty());
    EXPECT_TRUE(analytics->events.front().name.ends_with(": Clicked abc")) << analytics->events.front().name;
    EXPECT_EQ(analytics->events.front().data.at("app.widgetInteraction"), "Account  Clicked abc");
}

// Template "A" shows no picture even with an image link; another template
// with a link shows the item's own picture.
TEST_F(DashboardCallToActionTest, TemplateAShowsNoPicture) {
    for (const char* templateID : {"A", "B"}) {
        presenter->setCtaView(nullptr);
        presenter->setCtaAccountEntity(callToAction());
        presenter->setCtaComponent(CTAComponent("UPGRADE", std::string(templateID), std::nullopt, std::nullopt, "img.png"));
        build();
        ASSERT_TRUE(ctaCell()) << templateID;
        EXPECT_EQ(ctaCell()->imageHolder()->isHidden(), std::string(templateID) == "A") << templateID;
        EXPECT_EQ(ctaCell()->titleLabel()->text(), "Upgrade today") << "no component title: the item's title stays";
    }
}

// removeCTA() takes the kept stack off the page and keeps it; the next
// build puts it back; once the presenter forgot it a new stack is made.
TEST_F(DashboardCallToActionTest, RemovingKeepsTheStackForTheNextBuild) {
    presenter->setCtaAccountEntity(callToAction());
    build();
    auto stack = presenter->ctaView();
    DashboardViewBuilder(presenter).removeCTA();
    EXPECT_NE(page().front(), "<call to action>");
    EXPECT_EQ(presenter->ctaView(), stack);
    DashboardViewBuilder(presenter).removeCTA();  // not in the page: nothing changes
    build();
    EXPECT_EQ(screen->stackView()->arrangedSubviews().front(), stack);

    presenter->setCtaView(nullptr);
    build();
    ASSERT_TRUE(presenter->ctaView());
    EXPECT_NE(presenter->ctaView(), stack);
    EXPECT_EQ(screen->stackView()->arrangedSubviews().front(), presenter->ctaView());
}

// The call-to-action service: each request waits until the test answers it.
class HeldCallToAction : public rizirara::CTAInteractor {
public:
    void getCTA(TabTypes, rizirara::CTABlock success, rizirara::FailureBlock failure) override {
        pending.push_back({std::move(success), std::move(failure)});
    }
    void answer(std::size_t request, std::shared_ptr<rizirara::ActionListItem> item,
                std::shared_ptr<ErrorEntity> error = nullptr) {
        auto [success, failure] = pending.at(request);
        if (item) success(std::move(item));
        if (error) failure(std::move(error));
    }
    std::vector<std::pair<rizirara::CTABlock, rizirara::FailureBlock>> pending;
};

// The page loads its call to action beside its own loads: the card goes on
// top with the A/B look; a failed request takes it away again, reporting the
// failure unless the answer was no call to action; the answer of an older
// load never shows.
class DashboardCallToActionLoadTest : public DashboardScreenTest {
protected:
    void SetUp() override {
        DashboardScreenTest::SetUp();
        CallToActionBanner::setComponentSource(
            [document = components](ABTestName, std::function<void(CallToActionBanner::Document)> done) { done(document); });
        answerLines(1);
        answerContent({});
    }
    void TearDown() override {
        CallToActionBanner::setComponentSource(nullptr);
        DashboardScreenTest::TearDown();
    }
    void load() {
        presenter->presentScene();
        loop->runUntilIdle();
        answerCards("bill", {"line"});
    }
    int pageViewsOf(const std::string& page) const {
        int count = 0;
        for (const auto& event : analytics->events) count += event.kind == "page" && event.name.ends_with(page);
        return count;
    }
    const nlohmann::json document = {
        {"ctaComponent", {{{"id", "OTHER"}, {"title", "Other"}}, {{"id", "UPGRADE"}, {"title", "Targeted"}}}}};
    std::shared_ptr<ABTestEntity> components = std::make_shared<ABTestEntity>(Decoder(document));
    std::shared_ptr<HeldCallToAction> service = std::make_shared<HeldCallToAction>();
};

TEST_F(DashboardCallToActionLoadTest, TheCallToActionComesBesideThePageAndGoesWhenItFails) {
    open();
    presenter->setCtaInteractor(service);
    analytics->events.clear();
    load();
    ASSERT_EQ(service->pending.size(), 1u);
    service->answer(0, DashboardCallToActionTest::callToAction());
    loop->runUntilIdle();
    EXPECT_EQ(page().front(), "<call to action>");
    ASSERT_TRUE(presenter->ctaComponent());
    EXPECT_EQ(presenter->ctaComponent()->title(), std::optional<std::string>("Targeted"));
    bool viewed = false;
    for (const auto& event : analytics->events) viewed |= event.name.ends_with(": Viewed abc");
    EXPECT_TRUE(viewed);

    // An answer that is no call to action: the card goes, nothing is reported.
    load();
    service->answer(1, nullptr, std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER));
    loop->runUntilIdle();
    EXPECT_NE(page().front(), "<call to action>");
    EXPECT_EQ(pageViewsOf("Account CTA"), 0);

    // A newer load started: the older answer shows nothing; a failure of the newer one is reported.
    load();
    load();
    service->answer(2, DashboardCallToActionTest::callToAction());
    service->answer(3, nullptr, std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM));
    loop->runUntilIdle();
    EXPECT_FALSE(presenter->ctaAccountEntity());
    EXPECT_NE(page().front(), "<call to action>");
    EXPECT_EQ(pageViewsOf("Account CTA"), 1);
}

// A screen whose view has not loaded, and no screen at all: building adds
// nothing and fails nothing; without a screen the kept stack has no card.
TEST_F(DashboardScreenTest, BuildingWithoutAPageAddsNothing) {
    const nlohmann::json item = {{"title", "T"}, {"actionType", "internal"}, {"actionUri", "/x"}};
    auto unloaded = AppBaseViewController::fromInterfaceFile<DashboardViewController>();
    auto withScreen = std::make_shared<HeldDashboardPresenter>();
    unloaded->setPresenterObject(withScreen);
    withScreen->setCtaAccountEntity(std::make_shared<rizirara::ActionListItem>(Decoder(item)));
    DashboardViewBuilder(withScreen).build();
    EXPECT_FALSE(unloaded->isViewLoaded());

    auto alone = std::make_shared<HeldDashboardPresenter>();
    alone->setCtaAccountEntity(std::make_shared<rizirara::ActionListItem>(Decoder(item)));
    DashboardViewBuilder(alone).build();
    ASSERT_TRUE(alone->ctaView()) << "the stack is kept without a page";
    EXPECT_EQ(alone->ctaView()->arrangedSubviews().size(), 2u) << "two spacers, no card";
}

} // namespace dashboard_view_builder_tests
} // namespace veltro::testing
