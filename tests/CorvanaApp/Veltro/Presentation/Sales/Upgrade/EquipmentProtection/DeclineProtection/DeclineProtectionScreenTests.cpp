#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/CorvanaApp/support/ViewTree.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltro::testing {
namespace decline_protection_screen_tests {

using nlohmann::json;
using platform::UIDriver;
using rizirara::ShoppingEntity;
using Answer = platform::FakeTransport::Answer;

constexpr const char* kKeep = "Keep protection";
constexpr const char* kWithout = "Continue without protection";

std::shared_ptr<rizirara::LookupServiceEntity> service(const std::string& soc, double price) {
    const json offered = {{"serviceSOCSKU", soc}, {"socFinalPrice", price}, {"preselect", false}};
    return std::make_shared<rizirara::LookupServiceEntity>(Decoder(offered));
}

// The decline page of a new line, opened as the offer's skip opens it: with
// the pick, the services offered (A at $15, B at $9.99) and the pick's content.
class DeclineProtectionTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        rizirara::testing::useAccountAndLine(kAccount, "SUB-1");
        rizirara::ShoppingCartEntity::shared()->cartID = "CART-1";
        chooseNewLine();
        fake->scriptPrefix(gateway("/api/digital/inappupgrade/carts/CURRENT/packages"),
                           Answer::respond(200, R"({"packages":[{"packageId":"PKG-1"}]})"), "POST");
        // The road stops at the add: no review cart follows, so the page stays on top.
        platform::Storyboard::registerScene(
            "CartSummary", "CartSummary", [] { return std::shared_ptr<platform::ViewController>(); }, true);
        captureDebugLog();
    }

    // The session of a new line as the steps before leave it (adding the package empties it).
    static void chooseNewLine() {
        ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd);
        auto session = ShoppingEntity::shared();
        session->itemId = "ITEM-1";
        session->contractPricing = rizirara::testing::contractPricing("C24", false);
        session->planID = "PLAN-1";
    }

    std::shared_ptr<DeclineProtectionViewController> open(const std::optional<std::string>& selectedId,
                                                          const std::string& addendum = "per month") {
        auto screen = std::dynamic_pointer_cast<DeclineProtectionViewController>(
            platform::Storyboard::named("DeclineProtection")->instantiateInitialViewController());
        EXPECT_TRUE(screen);
        if (!screen) return nullptr;
        screen->setSelectedId(selectedId);
        screen->setLookupServicesEntity(std::vector{service("A", 15), service("B", 9.99)});
        auto content = rizirara::testing::ContentFixtures::byIds("equipment-protection")["CPXPLUS"];
        content["priceaddendum"] = addendum;
        screen->setEquipmentProtectionEntity(veltro::BaseEntity::parse<rizirara::EquipmentProtectionEntity>(content.dump()));
        push(screen);
        return screen;
    }
    void tapText(const std::string& text, int times = 1) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        }
        loop->runUntilIdle();
    }
    // The protection services of each package added to the cart, in turn.
    std::vector<std::vector<std::string>> adds() const {
        std::vector<std::vector<std::string>> added;
        for (const auto& request : fake->requests()) {
            if (request.method != "POST" || request.url.find("/carts/CURRENT/packages") == std::string::npos) continue;
            std::vector<std::string> services;
            for (const char* soc : {"A", "B", "OLD"}) {
                if (request.body && request.body->find(std::string(R"("serviceSOCSKU":")") + soc + "\"") != std::string::npos) {
                    services.emplace_back(soc);
                }
            }
            added.push_back(services);
        }
        return added;
    }
    std::string heading(const std::shared_ptr<DeclineProtectionViewController>& screen) {
        std::vector<std::shared_ptr<DeclineOptionDetailView>> panels;
        std::function<void(const std::shared_ptr<platform::View>&)> walk = [&](const auto& view) {
            if (auto panel = std::dynamic_pointer_cast<DeclineOptionDetailView>(view)) panels.push_back(panel);
            for (const auto& child : view->subviews()) walk(child);
        };
        walk(screen->view());
        EXPECT_EQ(panels.size(), 1u);
        if (panels.size() != 1) return {};
        auto text = panels.front()->leftHeaderTitleLabel()->attributedText();
        return text ? text->string() : std::string();
    }
};

// The heading's price is the one of the service the accept button keeps,
// and reads apart from the content's addendum.
TEST_F(DeclineProtectionTest, TheHeadingShowsThePickedServicesPrice) {
    struct Case {
        std::optional<std::string> selected;
        std::string addendum;
        std::string heading;
    };
    for (const auto& c : {Case{"A", "per month", "$15 per month"}, Case{"B", "per month", "$9.99 per month"},
                          Case{"GONE", "per month", "per month"}, Case{"A", "/mo", "$15/mo"},
                          Case{"A", " a month", "$15 a month"}}) {
        SCOPED_TRACE(c.selected.value_or("none") + c.addendum);
        auto screen = open(c.selected, c.addendum);
        ASSERT_TRUE(screen);
        EXPECT_EQ(heading(screen), c.heading);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Going on without protection keeps the pick: coming back to the page, the
// customer can still keep it after all.
TEST_F(DeclineProtectionTest, GoingOnWithoutProtectionKeepsThePickForAReturn) {
    ShoppingEntity::shared()->protectionServices = {"OLD"};
    auto screen = open("B");
    ASSERT_TRUE(screen);
    tapText(kWithout);
    EXPECT_EQ(adds(), (std::vector<std::vector<std::string>>{{}})) << joinedLog();
    EXPECT_EQ(screen->selectedId(), std::optional<std::string>("B"));

    // Back on the page (no review cart here: the page is still on top).
    ASSERT_EQ(topScreen(), screen);
    chooseNewLine();
    tapText(kKeep);
    EXPECT_EQ(adds(), (std::vector<std::vector<std::string>>{{}, {"B"}})) << joinedLog();
}

// A pick that is none of the services offered is not kept as if it were: the
// internal error shows, the session stays as it was and the flow stays.
TEST_F(DeclineProtectionTest, KeepingAPickThatIsNotOfferedShowsTheInternalError) {
    ShoppingEntity::shared()->protectionServices = {"OLD"};
    auto screen = open("GONE");
    ASSERT_TRUE(screen);
    tapText(kKeep);
    EXPECT_TRUE(shownAlert()) << joinedLog();
    EXPECT_EQ(ShoppingEntity::shared()->protectionServices, std::vector<std::string>{"OLD"});
    EXPECT_TRUE(adds().empty());
}

// The page is reported at each appearance, built anew each time (one header,
// one panel, one pair of buttons); each button is reported by its action,
// under the page of the shop flow, after the step it takes.
TEST_F(DeclineProtectionTest, EachAppearanceAndEachButtonIsReported) {
    const auto count = [&](const std::string& kind, const std::string& name) {
        return std::count_if(analytics->events.begin(), analytics->events.end(), [&](const auto& event) {
            return event.kind == kind && event.name.find(name) != std::string::npos;
        });
    };
    const std::string page = "Gross Add - Protection Option - Reminder";
    struct Case {
        const char* button;
        std::string action;
        std::string actionPage;
    };
    for (const auto& c : {Case{kKeep, "Clicked Continue With Protection", "Gross Add - Clicked Continue With Protection"},
                          Case{kWithout, "Clicked Continue Without Protection",
                               "Gross Add - Clicked Continue Without Protection"}}) {
        SCOPED_TRACE(c.button);
        analytics->events.clear();
        chooseNewLine();
        auto screen = open("A");
        ASSERT_TRUE(screen);
        EXPECT_EQ(count("page", page), 1);
        const auto rows = screen->stackView()->arrangedSubviews().size();
        const auto bottom = screen->bottomStackView()->arrangedSubviews().size();
        push(std::make_shared<AppBaseViewController>());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(count("page", page), 2);
        EXPECT_EQ(screen->stackView()->arrangedSubviews().size(), rows);
        EXPECT_EQ(screen->bottomStackView()->arrangedSubviews().size(), bottom);

        tapText(c.button);
        ASSERT_EQ(count("action", c.action), 1) << joinedLog();
        const auto action = std::find_if(analytics->events.begin(), analytics->events.end(),
                                         [&](const auto& event) { return event.kind == "action"; });
        ASSERT_NE(action, analytics->events.end());
        for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
                 {"app.siteSubSubSection", "Device"}, {"app.prodView", "1"}, {"app.widgetInteraction", c.action}}) {
            const auto found = action->data.find(key);
            ASSERT_NE(found, action->data.end()) << key;
            EXPECT_EQ(found->second, value) << key;
        }
        const bool namesItsPage = std::any_of(action->data.begin(), action->data.end(),
                                              [&](const auto& entry) { return entry.second.find(c.actionPage) != std::string::npos; });
        EXPECT_TRUE(namesItsPage) << c.actionPage;
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The bottom bar: a space of 15 points above each button, and one below the
// second except on a phone with a home indicator, whose bar keeps that room.
TEST_F(DeclineProtectionTest, TheButtonsStandApartAndTheLastSpaceFollowsTheDevice) {
    using DeviceType = veltroui::VeltroUIUtils::DeviceType;
    const auto rows = [](const DeclineProtectionViewController& screen) {
        std::vector<std::string> kinds;
        for (const auto& row : screen.bottomStackView()->arrangedSubviews()) {
            const auto buttons = veltro::testing::viewsOfKind<platform::Button>(row);
            kinds.push_back(!buttons.empty() ? buttons.front()->currentTitle()
                                             : "space " + std::to_string(static_cast<int>(row->layoutHints().height.value_or(-1))));
        }
        return kinds;
    };
    const struct {
        DeviceType device;
        std::vector<std::string> rows;
    } cases[] = {
        {DeviceType::standard, {"space 15", kKeep, "space 15", kWithout, "space 15"}},
        {DeviceType::tablet, {"space 15", kKeep, "space 15", kWithout, "space 15"}},
        {DeviceType::notched, {"space 15", kKeep, "space 15", kWithout}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        veltroui::VeltroUIUtils::setCurrentDeviceType(c.device);
        auto screen = open("A");
        ASSERT_TRUE(screen);
        EXPECT_EQ(rows(*screen), c.rows);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
    veltroui::VeltroUIUtils::setCurrentDeviceType(DeviceType::standard);
}

// A double click on either button takes one step.
TEST_F(DeclineProtectionTest, ADoubleClickTakesOneStep) {
    struct Case {
        const char* button;
        std::vector<std::string> protection;
    };
    for (const auto& c : {Case{kKeep, {"A"}}, Case{kWithout, {}}}) {
        SCOPED_TRACE(c.button);
        fake->clearRequests();
        chooseNewLine();
        auto screen = open("A");
        ASSERT_TRUE(screen);
        tapText(c.button, 2);
        EXPECT_EQ(adds(), std::vector<std::vector<std::string>>{c.protection}) << joinedLog();
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// The close button goes back to the offer; the page shows no icons on the right.
TEST_F(DeclineProtectionTest, TheCloseButtonGoesBack) {
    const auto before = selectedStack()->viewControllers().size();
    auto screen = open("A");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->navigationItem().rightBarButtonItems().empty());
    auto close = screen->navigationItem().leftBarButtonItems();
    ASSERT_EQ(close.size(), 1u);
    ASSERT_TRUE(UIDriver::tapBarButton(close.front(), screen).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), before);
}

} // namespace decline_protection_screen_tests
} // namespace veltro::testing
