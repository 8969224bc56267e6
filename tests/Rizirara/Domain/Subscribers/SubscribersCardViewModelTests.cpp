/*
 * Tests two decisions of a card view model: which filter key a line's device kind maps to, and
 * which upgrade status the line has. Small builders write JSON and parse it into the line, the
 * shop document and the eligibility record, and the cards are constructed directly from these. The
 * account role is not passed in: signInAs puts it into the shared session, so it has to be called
 * before a status is asked for.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace subscribers_card_view_model_tests {

using Status = SubscribersCardViewModel::UpgradeEligibiltyStatus;
using FilterKey = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
using veltro::AccountRoleType;

// The device kind is the only thing that varies, as it is what the shop's types are matched
// against.
std::shared_ptr<SubscriberEntity> line(const std::string& deviceType) {
    return veltro::BaseEntity::parse<SubscriberEntity>(
        nlohmann::json{{"id", "L1"}, {"ptn", "5555550100"}, {"nickName", "n"}, {"itemId", "I1"}, {"deviceType", deviceType}}
            .dump());
}

// A shop document with these device types; the members the cards do not read
// are filled in.
std::shared_ptr<ShopComponentsEntity> shop(nlohmann::json items) {
    // The items were taken by value, so the caller's document stays as it was. An allowUpgrade
    // that a test leaves out is not filled in here, and one test depends on that.
    for (auto& item : items) {
        item["title"] = item.value("key", "");
        item["icon"] = "/icons/" + item.value("key", "");
        item["filters"] = nlohmann::json::array();
    }
    const nlohmann::json document = {{"shopBrwsDvcsLbl", "Browse devices"},
                                     {"sorting", nlohmann::json::array()},
                                     {"carousel", nlohmann::json::array()},
                                     {"items", std::move(items)}};
    return veltro::BaseEntity::parse<ShopComponentsEntity>(document.dump());
}

// Keeps "not stated" apart from "no": with nullopt the eligible key is left out of the JSON, while
// false is written out.
std::shared_ptr<UpgradeEligibilityEntity> eligibility(std::optional<bool> eligible, bool early) {
    nlohmann::json body = {{"earlyUpgradeEligible", early}};
    if (eligible) body["eligible"] = *eligible;
    return veltro::BaseEntity::parse<UpgradeEligibilityEntity>(body.dump());
}

class SubscribersCardViewModelTest : public DomainTest {
protected:
    // The old session is ended first, so the role of one table row cannot carry over into the
    // next. With no role there is a device session but no account data in it.
    static void signInAs(std::optional<AccountRoleType> role) {
        auto sessions = veltro::SessionRepository::sharedInstance();
        sessions->invalidateSession("MAG");
        startDeviceSession();
        if (role) {
            sessions->setMagAccountData(veltro::AccountData("100000001", std::string("L1"), "I", "R", 1, *role, *role,
                                                            std::string("5555550100"), std::nullopt, false,
                                                            std::nullopt));
        }
    }
};

TEST_F(SubscribersCardViewModelTest, TheUpgradeSituationFollowsTheShopRuleTheRoleAndTheEligibility) {
    // Three shop rules for a phone: allowed, refused and not listed. The spelling is part of the
    // test, as "TRUE" in capitals has to count as permission.
    const nlohmann::json phonesAllowed = {{{"key", "PHONES"}, {"allowUpgrade", "TRUE"}, {"deviceTypes", {{{"key", "SMRTPH"}}}}}};
    const nlohmann::json phonesRefused = {{{"key", "PHONES"}, {"allowUpgrade", "no"}, {"deviceTypes", {{{"key", "SMRTPH"}}}}}};
    const nlohmann::json tabletsOnly = {{{"key", "TABLETS"}, {"allowUpgrade", "true"}, {"deviceTypes", {{{"key", "TABLET"}}}}}};
    struct Case {
        const char* name;
        std::shared_ptr<ShopComponentsEntity> shopContent;
        std::optional<AccountRoleType> role;
        std::shared_ptr<UpgradeEligibilityEntity> record;
        Status expected;
    };
    const auto owner = AccountRoleType::account_owner;
    const auto deviceUser = AccountRoleType::device_user;
    // A refusal by the shop wins even over an eligible record. With permission the record decides:
    // eligible gives eligible; failing that, early gives earlyUpgrade, whether eligible is false
    // or absent; both false gives fullpriceUpgrade. Where the shop has no rule for the kind, the
    // device user's record still counts, but an owner with both flags true ends at
    // cannotDetermine. Without a record the status is cannotDetermine too, unless the shop
    // refuses.
    const Case cases[] = {
        {"refused by the shop", shop(phonesRefused), deviceUser, eligibility(true, true), Status::notEligible},
        {"allowed, no record", shop(phonesAllowed), owner, nullptr, Status::cannotDetermine},
        {"allowed, eligible", shop(phonesAllowed), owner, eligibility(true, false), Status::eligible},
        {"allowed, early", shop(phonesAllowed), owner, eligibility(false, true), Status::earlyUpgrade},
        {"allowed, early, no eligible", shop(phonesAllowed), owner, eligibility(std::nullopt, true),
         Status::earlyUpgrade},
        {"allowed, full price", shop(phonesAllowed), owner, eligibility(false, false), Status::fullpriceUpgrade},
        {"not listed, owner", shop(tabletsOnly), owner, eligibility(true, true), Status::cannotDetermine},
        {"no shop content, authorized", nullptr, AccountRoleType::account_authorized, eligibility(true, true),
         Status::cannotDetermine},
        {"no shop content, no account data", nullptr, std::nullopt, eligibility(true, true), Status::cannotDetermine},
        {"not listed, device user, eligible", shop(tabletsOnly), deviceUser, eligibility(true, false),
         Status::eligible},
        {"no shop content, device user, no record", nullptr, deviceUser, nullptr, Status::cannotDetermine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(c.role);
        SubscribersCardViewModel card(nullptr, line("SMRTPH"), c.record, nullptr);
        EXPECT_EQ(card.getUpgradeEligiblity(c.shopContent), c.expected);
    }
}

// SMRTPH is listed by the second, third and fourth entries. The second is reached first, so the
// phone gets the watch key of WEARABLES although PHONES lists it as well.
TEST_F(SubscribersCardViewModelTest, TheFilterKeyComesFromTheFirstTypeListingTheDeviceKind) {
    // The kind "other" never gets a key, even when a type lists it.
    auto content = shop({{{"key", "HOTSPOTS"}, {"allowUpgrade", "false"}, {"deviceTypes", {{{"key", "other"}}}}},
                         {{"key", "WEARABLES"}, {"deviceTypes", {{{"key", "CDWVOI"}}, {{"key", "SMRTPH"}}}}},
                         {{"key", "PHONES"}, {"allowUpgrade", "true"}, {"deviceTypes", {{{"key", "SMRTPH"}}}}},
                         {{"key", "WEARABLES"}, {"allowUpgrade", "true"}, {"deviceTypes", {{{"key", "SMRTPH"}}}}}});
    ASSERT_TRUE(content);
    EXPECT_FALSE(SubscribersCardViewModel(nullptr, line("other"), nullptr, nullptr).getAEMDeviceType(content->types));
    // Having no list of types gives the same answer as a list that does not name the kind, as with
    // ROUTER below: no key.
    EXPECT_FALSE(SubscribersCardViewModel(nullptr, line("SMRTPH"), nullptr, nullptr).getAEMDeviceType(std::nullopt));
    EXPECT_FALSE(SubscribersCardViewModel(nullptr, line("ROUTER"), nullptr, nullptr).getAEMDeviceType(content->types));
    SubscribersCardViewModel phone(nullptr, line("SMRTPH"), eligibility(true, false), nullptr);
    EXPECT_EQ(phone.getAEMDeviceType(content->types), FilterKey::watch);
    // The permission then comes from the first type with that key: the second
    // entry, which does not allow upgrades.
    signInAs(AccountRoleType::account_owner);
    // The second entry has no allowUpgrade at all, which counts as a refusal. The fourth has the
    // same key and "true", but is not consulted, and the eligible record does not help either.
    EXPECT_EQ(phone.getUpgradeEligiblity(content), Status::notEligible);
}

} // namespace subscribers_card_view_model_tests
} // namespace rizirara::testing
