#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsFixture.hpp"

namespace lumora_subscriber_card_manager_tests {

using nlohmann::json;
using veltro::AccountRoleType;
using veltroui::Colors;

// The programme actions of the lines as the reservation service would
// answer them; a line without an entry fails to load.
class ScriptedLumoraManager : public veltro::LumoraSubscriberCardManager {
public:
    void getLumoraButton(const CardModels& subscribers, platform::DispatchGroup group,
                         rizirara::ShowStatusBlock) override {
        std::weak_ptr<ScriptedLumoraManager> weak = std::static_pointer_cast<ScriptedLumoraManager>(shared_from_this());
        for (const auto& model : subscribers) {
            group.enter();
            const std::string id = model->subscriber->id;
            platform::DispatchQueue::main()->async([weak, id, group]() mutable {
                if (auto manager = weak.lock()) {
                    const auto found = manager->actions.find(id);
                    if (found != manager->actions.end()) {
                        manager->setButtonID(id, found->second);
                    } else {
                        manager->setErrorEntity(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_SYSTEM));
                    }
                }
                group.leave();
            });
        }
    }
    std::map<std::string, std::optional<std::string>> actions;
};

class LumoraSubscriberCardManagerTest : public veltro::testing::SubscriberCardsTest {
protected:
    void SetUp() override {
        SubscriberCardsTest::SetUp();
        lumora = std::make_shared<ScriptedLumoraManager>();
        manager = lumora;
        useRole(AccountRoleType::account_owner);
    }
    std::shared_ptr<veltroui::CardView> cardOf(const std::vector<std::shared_ptr<veltroui::CardView>>& cards,
                                               const std::string& id) {
        for (const auto& card : cards) {
            if (phoneOf(card) == veltro::formatAsPhone(mdnOf(id))) return card;
        }
        return nullptr;
    }
    std::shared_ptr<ScriptedLumoraManager> lumora;
};

const json kEligible = {{"eligible", true}};

// A reservation shows the purple bar, the notice and the button of its
// action; a line to reserve keeps the plain alert with the reserve button;
// a line that is not of the programme's kinds, that cannot be upgraded, or
// whose action did not load keeps its plain card. Every card is delivered.
TEST_F(LumoraSubscriberCardManagerTest, EachLineGetsTheProgrammeCardItsActionAndKindAllow) {
    lumora->actions = {{"L01", "QV_CHG_RESERVATION"},
                       {"L02", "GET_READY_UPGRADE"},
                       {"L03", "QV_CHG_RESERVATION"},
                       {"L04", "PRE_ORDER_UPGRADE"}};
    scriptLines({{"L01", true, "ACTIVE", "SMRTPH", json::array(), kEligible},
                 {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEligible},
                 {"L03", false, "ACTIVE", "TABLET", json::array(), kEligible},
                 {"L04", false, "ACTIVE", "XYZ", json::array(), kEligible},
                 {"L05", false, "ACTIVE", "SMRTPH", json::array(), kEligible}});
    auto outcome = request(false);
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_FALSE(outcome->error) << "a failed programme-action load keeps the line's plain card";
    ASSERT_EQ(outcome->cards.size(), 5u);

    struct Case {
        const char* id;
        std::optional<platform::Color> bar;
        std::string status;
        std::string image;
        std::optional<std::string> button;
    };
    const std::vector<Case> cases = {
        {"L01", Colors::appPurpleColor(), "Your reservation is in", "reservation_info", "Manage reservation"},
        {"L02", Colors::appGreenColor(), "Ready to upgrade", "icon-confirm", "Reserve"},
        {"L03", Colors::appGreenColor(), "Ready to upgrade", "icon-confirm", "Get a new device"},
        {"L04", std::nullopt, "", "", std::nullopt},
        {"L05", Colors::appGreenColor(), "Ready to upgrade", "icon-confirm", "Get a new device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto card = cardOf(outcome->cards, c.id);
        ASSERT_TRUE(card);
        auto stack = std::dynamic_pointer_cast<platform::StackView>(card->contentView());
        ASSERT_TRUE(stack);
        auto status = first<veltro::LabelWithImageView>(card);
        if (c.bar) {
            EXPECT_EQ(stack->arrangedSubviews().front()->backgroundColor(), c.bar);
            ASSERT_TRUE(status);
            EXPECT_EQ(text(status->titleLabel()), c.status);
            ASSERT_TRUE(status->imageView()->image());
            EXPECT_EQ(status->imageView()->image()->name, c.image);
        } else {
            EXPECT_FALSE(status);
        }
        auto button = upgradeButton(card);
        ASSERT_EQ(static_cast<bool>(button), c.button.has_value());
        if (button) {
            EXPECT_EQ(button->title(platform::ControlState::normal), c.button);
        }
    }
}

// Without its configuration text the reservation notice still stands under
// the purple bar, with its picture and no words.
TEST_F(LumoraSubscriberCardManagerTest, ANoticeWithoutItsTextShowsItsPictureAlone) {
    fake->scriptPrefix(configurationPrefix(),
                       rizirara::testing::Answer::respond(200, json{{"Upgrade_eligible", "Ready to upgrade"}}.dump()));
    lumora->actions = {{"L01", "QV_CHG_RESERVATION"}};
    scriptLines({{"L01", true, "ACTIVE", "SMRTPH", json::array(), kEligible}});
    auto outcome = request(false);
    ASSERT_EQ(outcome->cards.size(), 1u);
    auto card = cardOf(outcome->cards, "L01");
    ASSERT_TRUE(card);
    auto stack = std::dynamic_pointer_cast<platform::StackView>(card->contentView());
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->arrangedSubviews().front()->backgroundColor(), Colors::appPurpleColor());
    auto status = first<veltro::LabelWithImageView>(card);
    ASSERT_TRUE(status);
    EXPECT_FALSE(status->titleLabel()->attributedText());
    EXPECT_EQ(text(status->titleLabel()), "");
    ASSERT_TRUE(status->imageView()->image());
    EXPECT_EQ(status->imageView()->image()->name, "reservation_info");
}

// A programme tap makes its line current and, once its action has opened
// its screen, starts an upgrade session and reports the tap under the
// button's title. A line whose action has no item for the signed-in role (a
// device user's, say) gets no button: a blank one nobody could name would
// only fail when tapped.
TEST_F(LumoraSubscriberCardManagerTest, AProgrammeTapMakesItsLineCurrentAndAnActionWithoutItsItemOffersNoButton) {
    lumora->actions = {{"L01", "GET_READY_UPGRADE"}, {"L02", "QV_UNKNOWN_ACTION"}};
    // The reserve action as the content server words it: a screen of the app.
    auto reserveRow = contentRow("GET_READY_UPGRADE", "Reserve");
    reserveRow["actionType"] = "internal";
    scriptActionList({}, {reserveRow});
    scriptLines({{"L01", true, "ACTIVE", "SMRTPH", json::array(), kEligible},
                 {"L02", false, "ACTIVE", "SMRTPH", json::array(), kEligible}});
    auto outcome = request(false);
    ASSERT_EQ(outcome->cards.size(), 2u);

    auto reserve = upgradeButton(cardOf(outcome->cards, "L01"));
    ASSERT_TRUE(reserve);
    ASSERT_TRUE(platform::UIDriver::tapButton(reserve));
    loop->runUntilIdle();
    EXPECT_EQ(rizirara::SubscriberRepositoryImpl().getCurrentSubscriberId(), "L01");
    EXPECT_TRUE(recorder->errors.empty());
    EXPECT_EQ(rizirara::ShoppingEntity::shared()->flow, rizirara::ShoppingEntity::Flow::upgrade);
    std::vector<std::string> taps;
    for (const auto& event : analytics->events) {
        if (event.kind != "action") continue;
        taps.push_back(event.name);
        const auto widget = event.data.find("app.widgetInteraction");
        ASSERT_NE(widget, event.data.end());
        EXPECT_EQ(widget->second, "Account - Reserve");
    }
    EXPECT_EQ(taps, std::vector<std::string>{"MyVeltroApp : Account : Account - Reserve"});

    EXPECT_FALSE(upgradeButton(cardOf(outcome->cards, "L02"))) << "no item: no button";
    EXPECT_EQ(outcome->calls, 1);
}

} // namespace lumora_subscriber_card_manager_tests
