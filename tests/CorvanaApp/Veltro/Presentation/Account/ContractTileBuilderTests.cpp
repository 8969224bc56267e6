/*
 * Builds contract tiles from small JSON contracts and checks what a person would read, hear or tap
 * on them. The helper functions turn JSON into decoded entities, the builder turns an entity into
 * a stack view, and `shown`, `header`, `buttonIn` and `imageButtonIn` read the result back out of
 * the view tree. Taps go through the UI driver to a recording actions object shared by a test's
 * builders, so the order of its recorded calls can be compared. A second fixture, derived from the
 * first, runs the real screen and presenter to check how the tiles end up in the carousel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountLandingViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractCarousel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileActions.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ContractTileBuilder.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/PageControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace contract_tile_builder_tests {

using nlohmann::json;
using veltro::ContractTileBuilder;
using Tiles = std::vector<std::shared_ptr<platform::StackView>>;
using Texts = std::vector<std::string>;

// Records what the tiles' buttons ask of the presenter.
class RecordingActions : public veltro::ContractTileActions {
public:
    void setUpUpgradeEligibilityViewController() override { calls.push_back("upgrade"); }
    // The tag is recorded together with the name, so a test can tell which lease a button was
    // built for: sequence number 7 gives "learnMore 7".
    void showLearnMoreInfo(const platform::Button& sender) override {
        calls.push_back("learnMore " + std::to_string(sender.tag()));
    }
    void cancelPendingContract(const platform::Button& sender) override {
        calls.push_back("cancel " + std::to_string(sender.tag()));
    }
    void showUpgradeEligibilyDescription() override { calls.push_back("description"); }
    void shopDevicesButton() override { calls.push_back("shop"); }
    // Null until a test sets it, which stands for an answer without an upgrade row;
    // `buttonComponent` likewise starts empty.
    std::shared_ptr<veltroui::ListRowItem> getUpgradeEligibilityItem() override { return upgradeItem; }
    std::optional<veltro::ButtonComponent> buttonComponent() const override { return component; }

    // Calls are kept in tap order. Tests compare the whole vector, so an unexpected extra call
    // fails them as well as a missing one.
    std::vector<std::string> calls;
    std::shared_ptr<veltroui::ListRowItem> upgradeItem;
    std::optional<veltro::ButtonComponent> component;
};

// A complete lease that gives one tile. The two prices differ on purpose for the checks: the lease
// tile shows 450.25 and the pending tile's payoff shows 480.50, so a mix-up of the fields is
// visible. Likewise the term is 24 and `durationInMonths` is 10, and the tiles show 24.
json lease(json changes = json::object()) {
    json c = {{"contractType", "LEASE"},          {"monthlyPayment", 35},   {"contractTermInMonths", 24},
              {"durationInMonths", 10},           {"timeRemainingInMonths", 14}, {"purchaseOptionPrice", 480.5},
              {"amtFromCustToPurchase", 450.25},  {"leaseSequenceNumber", 7}};
    // `update` overwrites top-level keys and adds new ones. It does not merge nested objects, so a
    // changed `ppoContractDetails` must be given whole, usually through `pending()`.
    c.update(changes);
    return c;
}

// An agreement in status "P", the one status here that gets a tile. The regular instalment (40.04)
// differs from the last one (40.06), so the tile's "$40.04" shows which of them it reads.
json pending(json changes = json::object()) {
    json details = {{"term", 12},           {"loanAmount", 480.5},
                    {"installmentAmount", 40.04}, {"lastInstallmentAmount", 40.06},
                    {"firstInstallmentDueDate", "2026-02-01"}, {"lastInstallmentDueDate", "2027-01-01"},
                    {"status", "P"}};
    details.update(changes);
    return details;
}

// The contract as the gateway sends it: the counts it always has default to 24.
json complete(json value) {
    // Only absent keys are filled. A key set to null counts as present and stays null, and a test
    // that erases one of these two keys gets 24 back, so their absence can't be tested through
    // these helpers.
    for (const char* key : {"contractTermInMonths", "durationInMonths"}) {
        if (!value.contains(key)) value[key] = 24;
    }
    return value;
}

// Decodes one contract by way of a whole entity with a one-element list, so that the test's values
// take the same decoding path as a full answer.
rizirara::SubscriptionContractEntity::Contract contract(const json& value) {
    const json entity = {{"contracts", {complete(value)}}};
    // The entity is a temporary that ends with this statement, so the contract is returned by
    // value and not as a reference into it.
    return rizirara::SubscriptionContractEntity(veltro::Decoder(entity)).contracts.at(0);
}

std::shared_ptr<rizirara::SubscriptionContractEntity> contracts(const std::vector<json>& list) {
    // Starting from an explicit array makes an empty list decode as "contracts": [] and not as
    // null; the area test relies on this for a line without contracts.
    json entity = {{"contracts", json::array()}};
    for (const auto& value : list) entity["contracts"].push_back(complete(value));
    return std::make_shared<rizirara::SubscriptionContractEntity>(veltro::Decoder(entity));
}

// Nothing is filled in here, unlike for contracts: a test that leaves out `leaseEligibleDate`
// really decodes an answer without it.
std::shared_ptr<rizirara::UpgradeEligibilityEntity> eligibility(const json& value) {
    return std::make_shared<rizirara::UpgradeEligibilityEntity>(veltro::Decoder(value));
}

// What a person reads on a view, top to bottom: the shown labels' and buttons' texts.
void collect(const platform::View& view, Texts& out) {
    // A hidden view hides everything below it, so the walk stops here and doesn't look at its
    // children.
    if (view.isHidden()) return;
    if (auto label = dynamic_cast<const platform::Label*>(&view)) {
        if (!label->text().empty()) out.push_back(label->text());
        return;
    }
    // Buttons are treated as leaves: returning here keeps views inside a button from adding its
    // text a second time. An image button without a title adds nothing.
    if (auto button = dynamic_cast<const platform::Button*>(&view)) {
        if (!button->currentTitle().empty()) out.push_back(button->currentTitle());
        return;
    }
    // Depth first, in subview order. The expected text lists therefore depend on rows being added
    // in the order they are read.
    for (const auto& kid : view.subviews()) collect(*kid, out);
}

Texts shown(const platform::View& view) {
    Texts out;
    collect(view, out);
    return out;
}

// Depth-first search that starts with the view itself and returns the first button with exactly
// this title, or null. Unlike `collect`, it does not skip hidden views.
std::shared_ptr<platform::Button> buttonIn(const std::shared_ptr<platform::View>& view, const std::string& title) {
    if (auto button = std::dynamic_pointer_cast<platform::Button>(view); button && button->currentTitle() == title) {
        return button;
    }
    for (const auto& kid : view->subviews()) {
        if (auto found = buttonIn(kid, title)) return found;
    }
    return nullptr;
}

// The learn-more and badge buttons carry an image and no title.
std::shared_ptr<platform::Button> imageButtonIn(const std::shared_ptr<platform::View>& view) {
    // The first button with an image wins, so callers narrow the search to a view where that is
    // the one they mean: the header group for the badge, the whole lease tile for learn-more.
    if (auto button = std::dynamic_pointer_cast<platform::Button>(view); button && button->currentImage()) return button;
    for (const auto& kid : view->subviews()) {
        if (auto found = imageButtonIn(kid)) return found;
    }
    return nullptr;
}

// The texts a person reads, from the application's string table.
std::string L(const std::string& key) { return veltro::getLocalizedString(key); }
// The suffix begins with the slash and has no space before it. The shown price joins it directly,
// while the spoken value of the lease and loan tiles puts a space between amount and slash, so
// expectations add that space themselves.
std::string perMonth() { return "/" + L("Account.Summary.Month"); }

// Fixture for single tiles. They are built without a screen, and only tiles that are to be tapped
// need to be put in the window.
class ContractTileBuilderTest : public veltro::testing::ScreenTest {
protected:
    // The tiles' images, from the application's own.
    void SetUp() override {
        // The base fixture is set up first, because the image and window helpers used afterwards
        // belong to it.
        ScreenTest::SetUp();
        useBundledImages({"tooltip-yellow", "pending_icon-EN", "pending_icon-ES"});
    }
    // A new builder for each call, all sharing `actions`. A test can thus change `actions` or the
    // device's language and have the next tile built under the new conditions.
    ContractTileBuilder builder(std::shared_ptr<veltro::AccountLandingViewController> screen = nullptr) {
        return ContractTileBuilder(actions, std::move(screen));
    }
    // The tile in the window, where a person can tap it.
    std::shared_ptr<platform::StackView> showing(const std::shared_ptr<platform::StackView>& tile) {
        window->addSubview(tile);
        return tile;
    }
    // The header group: one accessibility element carrying the tile's label and value.
    static std::shared_ptr<platform::View> header(const platform::StackView& tile) {
        // Looks at the tile's own rows only, not deeper, and returns the first accessibility
        // element. Null means that the tile has no such row, so most callers assert on it before
        // use.
        for (const auto& view : tile.arrangedSubviews()) {
            if (view->isAccessibilityElement()) return view;
        }
        return nullptr;
    }

    // Calls pile up over all taps of one test; a test with several stages clears them in between.
    // GoogleTest makes a new fixture for each test, so nothing carries over.
    std::shared_ptr<RecordingActions> actions = std::make_shared<RecordingActions>();
};

// The lease tile's title, price and rows by the kind of lease.
TEST_F(ContractTileBuilderTest, TheLeaseTileShowsTheLeasesTitlePriceAndTerms) {
    // The first entry of `texts` is the title and also serves as the expected accessibility label.
    // `spokenValue` is separate because it has a space before the slash.
    struct Case {
        const char* name;
        json changes;
        Texts texts;
        std::string spokenValue;
    };
    // Each case changes only what it is about. For the third, the month-to-month status outranks
    // the Zuva title, and the extended price 41.5 replaces 35 in both the shown and the spoken
    // price; without an extended price the tile falls back to 35. Remaining months of 1 read in
    // the singular, and -2 is shown as 0 in the plural.
    const std::vector<Case> cases = {
        {"plain lease",
         json::object(),
         {L("Account.Summary.Lease"), "$35.00" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "14 " + L("Account.Summary.Months"), L("Accounts.Lease.Ownit"),
          "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$35.00 " + perMonth()},
        {"Zuva lease",
         {{"zuvaLeaseInd", true}},
         {L("Account.Summary.ZuvaLease"), "$35.00" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "14 " + L("Account.Summary.Months"),
          L("Accounts.Lease.Ownit"), "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$35.00 " + perMonth()},
        {"month-to-month Zuva lease with an extended price",
         {{"zuvaLeaseInd", true}, {"currentLeaseTermStatus", "M2M"}, {"extendedMonthly", 41.5}},
         {L("Account.Extended.Lease.Title"), "$41.50" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "14 " + L("Account.Summary.Months"), L("Accounts.Lease.Ownit"),
          "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$41.50 " + perMonth()},
        {"month-to-month lease without an extended price",
         {{"currentLeaseTermStatus", "LSEM2M"}},
         {L("Account.Extended.Lease.Title"), "$35.00" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "14 " + L("Account.Summary.Months"), L("Accounts.Lease.Ownit"),
          "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$35.00 " + perMonth()},
        {"one month left",
         {{"timeRemainingInMonths", 1}},
         {L("Account.Summary.Lease"), "$35.00" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "1 " + L("Account.Summary.Month"), L("Accounts.Lease.Ownit"),
          "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$35.00 " + perMonth()},
        {"overdue",
         {{"timeRemainingInMonths", -2}},
         {L("Account.Summary.Lease"), "$35.00" + perMonth(), L("Account.Summary.LearnMore"), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "0 " + L("Account.Summary.Months"), L("Accounts.Lease.Ownit"),
          "$450.25", L("Account.Summary.UpgradeEligibility")},
         "$35.00 " + perMonth()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tiles = builder().createLeaseSummary(contract(lease(c.changes)));
        // The result is a list because a lease can give a second tile for its agreement; without
        // `ppoContractDetails` there is exactly one.
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(shown(*tiles[0]), c.texts);
        auto group = header(*tiles[0]);
        ASSERT_TRUE(group);
        EXPECT_EQ(group->accessibilityLabel(), c.texts.front());
        EXPECT_EQ(group->accessibilityValue(), c.spokenValue);
        const auto& rows = tiles[0]->arrangedSubviews();
        // The rows include the spacers, which carry no text and so don't appear in `shown`; they
        // have to be checked by position.
        EXPECT_EQ(rows.front()->backgroundColor(), veltroui::Colors::charcoalColor()) << "opening spacer";
        EXPECT_EQ(rows.back()->layoutHints().height, 20) << "closing spacer";
    }
}

// A lease without one of the figures its tile shows gives no tile, not even
// for its pending agreement.
TEST_F(ContractTileBuilderTest, ALeaseMissingAFigureGivesNoTile) {
    // None of these three is among the keys `complete` fills in, so an erased figure really is
    // absent when the contract is decoded.
    for (const char* missing : {"monthlyPayment", "timeRemainingInMonths", "amtFromCustToPurchase"}) {
        SCOPED_TRACE(missing);
        // The agreement itself is complete and could be cancelled, so an empty result shows that
        // the lease's missing figure also holds back the agreement's tile.
        json value = lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}});
        value.erase(missing);
        EXPECT_TRUE(builder().createLeaseSummary(contract(value)).empty());
    }
}

// A waiting purchase-option agreement gets a second tile: its instalment,
// length, payoff and the cancel button for this lease; an agreement in any
// other state gets none.
TEST_F(ContractTileBuilderTest, APendingAgreementGetsItsOwnTileAfterTheLease) {
    const auto tiles = builder().createLeaseSummary(
        contract(lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}})));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(shown(*tiles[0]).front(), L("Account.Summary.Lease"));
    EXPECT_EQ(shown(*tiles[1]),
              (Texts{L("Account.Summary.InstallmentBilling"), "$40.04" + perMonth(), L("Account.Summary.Duration"), "12 " + L("Account.Summary.Months"), L("Account.Summary.PayOffAmount"), "$480.50", L("Cancel")}));
    auto group = header(*tiles[1]);
    ASSERT_TRUE(group);
    // Only the title and the comma are checked here, since the word after them depends on the
    // reader's language. The full label is compared in the next test, where the language is set.
    EXPECT_TRUE(group->accessibilityLabel().starts_with(L("Account.Summary.InstallmentBilling") + ", "))
        << group->accessibilityLabel();
    // No space before the slash here, unlike in the lease and loan tiles' spoken values.
    EXPECT_EQ(group->accessibilityValue(), "$40.04" + perMonth());
    auto badge = imageButtonIn(group);
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->currentImage()->name, "pending_icon-EN");
    // The badge is a button only by type. It is there to be seen, and a tap on it must not do
    // anything.
    EXPECT_FALSE(badge->isUserInteractionEnabled());

    showing(tiles[1]);
    // The 7 comes from the lease's `leaseSequenceNumber`, carried as the button's tag. The
    // agreement has no number of its own in this data.
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tiles[1], L("Cancel"))));
    EXPECT_EQ(actions->calls, std::vector<std::string>{"cancel 7"});

    // The lease tile stays in these cases, so the expected count is 1 and not 0.
    for (const char* status : {"U", "F", "unknown"}) {
        SCOPED_TRACE(status);
        EXPECT_EQ(builder().createLeaseSummary(contract(lease({{"ppoContractDetails", pending({{"status", status}})}}))).size(),
                  1u);
    }
}

// The agreement's tile: without a payoff price no payoff row; an agreement
// that cannot be cancelled offers the upgrade-eligibility pop-up instead; the
// Spanish badge for a Spanish reader.
TEST_F(ContractTileBuilderTest, ThePendingTileFollowsWhatTheAgreementAllows) {
    // The agreement still has its `loanAmount` of 480.5 here. That the payoff row goes away shows
    // that its figure comes from the lease's `purchaseOptionPrice`.
    json noPrice = lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}});
    noPrice.erase("purchaseOptionPrice");
    EXPECT_EQ(shown(*builder().createLeaseSummary(contract(noPrice)).at(1)),
              (Texts{L("Account.Summary.InstallmentBilling"), "$40.04" + perMonth(), L("Account.Summary.Duration"), "12 " + L("Account.Summary.Months"), L("Cancel")}));

    // `canCancelIBPPO` is left out, not set to false: an absent flag also means that no cancel
    // button is offered.
    auto tile = showing(builder().createLeaseSummary(contract(lease({{"ppoContractDetails", pending()}}))).at(1));
    EXPECT_EQ(shown(*tile).back(), L("Account.Summary.UpgradeEligibility"));
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tile, L("Account.Summary.UpgradeEligibility"))));
    EXPECT_EQ(actions->calls, std::vector<std::string>{"upgrade"});

    // The badge is read as a word of its own, in the reader's language.
    veltro::testing::copyTheApplicationsTexts(resources, {"en", "es"});
    // From here on the labels are compared as literal words, because the point is which language
    // the title and the badge's word are in.
    EXPECT_EQ(header(*builder().createLeaseSummary(contract(lease({{"ppoContractDetails", pending()}}))).at(1))
                  ->accessibilityLabel(),
              "Installment billing, Pending");
    // A regional language, "es-MX", has to lead to the "es" texts and the "ES" badge. The change
    // reaches the tile because a new one is built afterwards.
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-MX"}; });
    auto spanish = builder().createLeaseSummary(contract(lease({{"ppoContractDetails", pending()}}))).at(1);
    EXPECT_EQ(imageButtonIn(header(*spanish))->currentImage()->name, "pending_icon-ES");
    EXPECT_EQ(header(*spanish)->accessibilityLabel(), "Facturación a plazos, Pendiente");
    // With the Spanish image gone and the device still set to Spanish, the tile falls back to the
    // English badge, so an agreement is not left without one.
    std::filesystem::remove(resources / "Images" / "pending_icon-ES.svg");
    spanish = builder().createLeaseSummary(contract(lease({{"ppoContractDetails", pending()}}))).at(1);
    EXPECT_EQ(imageButtonIn(header(*spanish))->currentImage()->name, "pending_icon-EN") << "without the Spanish badge";
}

// A lease the answer gives no number for offers nothing that acts on that one
// lease: no learn-more row, and its agreement offers upgrade eligibility, not
// a cancel button that could name no contract.
TEST_F(ContractTileBuilderTest, ALeaseWithoutItsNumberOffersNothingThatActsOnIt) {
    // `canCancelIBPPO` stays true, so the missing number alone is what takes the cancel button
    // away.
    json unnumbered = lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}});
    unnumbered.erase("leaseSequenceNumber");
    const auto tiles = builder().createLeaseSummary(contract(unnumbered));
    // The sequence number is not a figure the tile shows, so its absence drops buttons but not
    // tiles.
    ASSERT_EQ(tiles.size(), 2u);
    // The same texts as for the plain lease, less the learn-more row.
    EXPECT_EQ(shown(*tiles[0]),
              (Texts{L("Account.Summary.Lease"), "$35.00" + perMonth(), L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"),
                     L("Account.Summary.Remaining"), "14 " + L("Account.Summary.Months"), L("Accounts.Lease.Ownit"), "$450.25",
                     L("Account.Summary.UpgradeEligibility")}));
    EXPECT_EQ(shown(*tiles[1]).back(), L("Account.Summary.UpgradeEligibility"));
}

// The pending tile tells no remaining months it does not know: the answer
// gives the agreement's length only, which is neither what is left of it nor
// to be paired with the lease's month word.
TEST_F(ContractTileBuilderTest, ThePendingTileShowsNoRemainingMonthsItDoesNotKnow) {
    // The lease's months choose its month word: 1 gives the singular, 14 the plural. The
    // agreement's own length is 12 in both rounds, so a word borrowed from the lease would show up
    // in the first round as 12 with the singular.
    for (int leaseMonthsLeft : {1, 14}) {
        SCOPED_TRACE(leaseMonthsLeft);
        const auto tiles = builder().createLeaseSummary(
            contract(lease({{"timeRemainingInMonths", leaseMonthsLeft}, {"ppoContractDetails", pending()}})));
        ASSERT_EQ(tiles.size(), 2u);
        const auto texts = shown(*tiles[1]);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), L("Account.Summary.Remaining")), 0);
        // `std::count` compares whole strings, so the correct plural text for the duration is not
        // counted here.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "12 " + L("Account.Summary.Month")), 0);
    }
}

// The learn-more and cancel buttons act on the lease their tag names: a lease
// without a sequence number offers neither (the upgrade button stands in for
// the cancel button), rather than acting on whatever agreement the tag's
// default names.
TEST_F(ContractTileBuilderTest, ButtonsActOnTheirLeaseAndALeaseWithoutANumberOffersNone) {
    auto tiles = builder().createLeaseSummary(
        contract(lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}})));
    showing(tiles[0]);
    // The lease tile has no badge, so the first image button found in it is the learn-more button.
    ASSERT_TRUE(platform::UIDriver::tapButton(imageButtonIn(tiles[0])));
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tiles[0], L("Account.Summary.UpgradeEligibility"))));
    // Learn-more names its lease by tag, while upgrade eligibility is not tied to one contract and
    // is recorded without a number.
    EXPECT_EQ(actions->calls, (std::vector<std::string>{"learnMore 7", "upgrade"}));

    json unnumbered = lease({{"ppoContractDetails", pending()}, {"canCancelIBPPO", true}});
    unnumbered.erase("leaseSequenceNumber");
    tiles = builder().createLeaseSummary(contract(unnumbered));
    ASSERT_EQ(tiles.size(), 2u);
    const auto leaseTexts = shown(*tiles[0]);
    EXPECT_EQ(std::count(leaseTexts.begin(), leaseTexts.end(), L("Account.Summary.LearnMore")), 0);
    // The learn-more row has a text and an image button; both must be gone, so the button is
    // looked for separately from the text.
    EXPECT_FALSE(imageButtonIn(tiles[0]));
    EXPECT_FALSE(buttonIn(tiles[1], L("Cancel")));
    EXPECT_EQ(shown(*tiles[1]).back(), L("Account.Summary.UpgradeEligibility"));
}

// The loan tile: monthly amount, the three terms and the upgrade button; the
// duration always says "months"; a missing figure gives no tile.
TEST_F(ContractTileBuilderTest, TheLoanTileShowsItsTermsOrNothing) {
    // Term and remaining time are both 1 on purpose: the same number must read in the plural as a
    // duration and in the singular as time left.
    const json loan = {{"contractType", "LOAN"}, {"monthlyPayment", 20}, {"contractTermInMonths", 1},
                       {"timeRemainingInMonths", 1}, {"payOffAmount", 1080.4}};
    // A loan gives one tile or null, not a list as a lease does, because it has no agreement tile
    // to add.
    auto tile = showing(builder().createLoanSummary(contract(loan)));
    ASSERT_TRUE(tile);
    // The payoff amount 1080.4 checks the money format: a thousands separator and two decimals,
    // "$1,080.40".
    EXPECT_EQ(shown(*tile), (Texts{L("Account.Summary.InstallmentBilling"), "$20.00" + perMonth(), L("Account.Summary.Duration"), "1 " + L("Account.Summary.Months"), L("Account.Summary.Remaining"), "1 " + L("Account.Summary.Month"),
                                   L("Account.Summary.PayOffAmount"), "$1,080.40", L("Account.Summary.UpgradeEligibility")}));
    EXPECT_EQ(header(*tile)->accessibilityLabel(), L("Account.Summary.InstallmentBilling"));
    EXPECT_EQ(header(*tile)->accessibilityValue(), "$20.00 " + perMonth());
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tile, L("Account.Summary.UpgradeEligibility"))));
    EXPECT_EQ(actions->calls, std::vector<std::string>{"upgrade"});

    // Only one month left reads in the singular; none, several or a count
    // below zero (shown as none) in the plural.
    for (const auto& [months, text] : std::vector<std::pair<int, std::string>>{
             {0, "0 " + L("Account.Summary.Months")},
             {2, "2 " + L("Account.Summary.Months")},
             {-3, "0 " + L("Account.Summary.Months")}}) {
        SCOPED_TRACE(months);
        json value = loan;
        value["timeRemainingInMonths"] = months;
        auto left = builder().createLoanSummary(contract(value));
        ASSERT_TRUE(left);
        const auto texts = shown(*left);
        // Stops the test before the index below could run past the end of a shorter list.
        ASSERT_GE(texts.size(), 6u);
        // Index 5 is the remaining time: title, price, duration label, duration, remaining label,
        // then this value. A new row above it would shift the index.
        EXPECT_EQ(texts[5], text);
    }

    // The contract term is not in this list because `complete` would put it back as 24.
    for (const char* missing : {"monthlyPayment", "timeRemainingInMonths", "payOffAmount"}) {
        SCOPED_TRACE(missing);
        json value = loan;
        value.erase(missing);
        EXPECT_FALSE(builder().createLoanSummary(contract(value)));
    }
}

// A row whose nib gives another view is left out and the tile goes on: without
// the button cell the loan tile ends with its payoff row and closing spacer.
TEST_F(ContractTileBuilderTest, ARowWhoseCellDoesNotLoadIsLeftOut) {
    using veltroui::ListRowCellIdentifier;
    auto& registry = veltroui::ListRowCellRegistry::shared();
    // Fetched before the nib is replaced below, so that the working factory is still at hand to be
    // registered again.
    const auto buttonCell = registry.factory(ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier);
    ASSERT_TRUE(buttonCell);
    platform::Nib::registerNib(ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.nibName,
                               [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<platform::View>()}; });
    // The registry is shared beyond this test, so the button cell must be put back or later tests
    // would build tiles without buttons. A destructor does it because a failing ASSERT returns
    // from the test early.
    struct Restore {
        veltroui::ListRowCellRegistry::Factory factory;
        ~Restore() { veltroui::ListRowCellRegistry::shared().registerCell(ListRowCellIdentifier::LIST_ROW_CELL_BUTTON, factory); }
    } restore{buttonCell};

    const json loan = {{"contractType", "LOAN"}, {"monthlyPayment", 20}, {"contractTermInMonths", 24},
                       {"timeRemainingInMonths", 6}, {"payOffAmount", 120}};
    auto tile = builder().createLoanSummary(contract(loan));
    ASSERT_TRUE(tile);
    const auto texts = shown(*tile);
    ASSERT_FALSE(texts.empty());
    // The payoff amount is the last text, which shows that the rows before the missing button were
    // all kept and nothing was put in its place.
    EXPECT_EQ(texts.back(), "$120.00");
    EXPECT_FALSE(buttonIn(tile, L("Account.Summary.UpgradeEligibility")));
    const auto rows = tile->arrangedSubviews();
    ASSERT_GE(rows.size(), 2u);
    // An empty charcoal view at the end is the spacer; the plain view from the replaced nib must
    // not stand in the tile as a row.
    EXPECT_TRUE(rows.back()->subviews().empty()) << "the closing spacer";
    EXPECT_EQ(rows.back()->backgroundColor(), veltroui::Colors::charcoalColor());
    EXPECT_TRUE(header(*tile)) << "the header group stays";
}

// The subsidy tile: its title above the header, the end date as the large
// figure and spoken value, the start date in the short style; a start date
// that is no date gives no tile.
TEST_F(ContractTileBuilderTest, TheSubsidyTileShowsItsDatesOrNothing) {
    const json subsidy = {{"contractType", "SUBSIDY"}, {"startDate", "2024-03-05"}, {"endDate", "2026-03-05"},
                          {"contractTermInMonths", 24}, {"timeRemainingInMonths", 2}};
    // The decoded contract is kept so that the end date can be compared with the text the entity
    // holds, whatever form decoding gave it, and not with the JSON's own spelling.
    const auto agreement = contract(subsidy);
    ASSERT_TRUE(agreement.endDate);
    auto tile = builder().createSubsidySummary(agreement);
    ASSERT_TRUE(tile);
    // The start date "2024-03-05" becomes "3/5/24", while the end date is shown just as the entity
    // holds it.
    EXPECT_EQ(shown(*tile), (Texts{L("Account.Summary.AgreementSummary"), *agreement.endDate, L("Account.Summary.AgreementEndDate"), L("Account.Summary.StartDate"),
                                   "3/5/24", L("Account.Summary.Duration"), "24 " + L("Account.Summary.Months"), L("Account.Summary.TimeRemaining"), "2 " + L("Account.Summary.Months"),
                                   L("Account.Summary.UpgradeEligibility")}));
    auto group = header(*tile);
    EXPECT_EQ(group->accessibilityLabel(), L("Account.Summary.AgreementEndDate"));
    EXPECT_EQ(group->accessibilityValue(), *agreement.endDate);
    // The title must stay outside the group, since the group's label is the end date's caption and
    // a screen reader would otherwise not meet the title as a text of its own.
    EXPECT_EQ(shown(*group).front(), *agreement.endDate) << "the title row stands above the header group";

    // One month left reads in the singular; the duration always in the plural.
    json lastMonth = subsidy;
    lastMonth.update({{"contractTermInMonths", 1}, {"timeRemainingInMonths", 1}});
    tile = builder().createSubsidySummary(contract(lastMonth));
    ASSERT_TRUE(tile);
    const auto lastTexts = shown(*tile);
    ASSERT_GE(lastTexts.size(), 4u);
    // Counted from the end: the button is last, the time remaining second to last, its label third
    // and the duration fourth. Both counts are 1, so only the month words tell them apart.
    EXPECT_EQ(lastTexts[lastTexts.size() - 4], "1 " + L("Account.Summary.Months")) << "the duration";
    EXPECT_EQ(lastTexts[lastTexts.size() - 2], "1 " + L("Account.Summary.Month")) << "the time remaining";

    // The first date is in another order than the year-month-day form used elsewhere and can't be
    // read as a start date. The others are set to null and not erased, so the key is present but
    // holds no value.
    for (const json& broken : {json{{"startDate", "03/05/2024"}}, json{{"startDate", nullptr}}, json{{"endDate", nullptr}},
                               json{{"timeRemainingInMonths", nullptr}}}) {
        SCOPED_TRACE(broken.dump());
        json value = subsidy;
        value.update(broken);
        EXPECT_FALSE(builder().createSubsidySummary(contract(value)));
    }
}

// The upgrade-eligibility tile's date row by the eligibility date.
TEST_F(ContractTileBuilderTest, TheUpgradeTileShowsWhenTheLineMayUpgrade) {
    // `rows` counts the tile's arranged subviews, including those without text, so it catches a
    // spacer or separator left behind by a row that is not shown.
    struct Case {
        json entity;
        Texts texts;
        std::size_t rows;
    };
    // The date is handled in three ways: the word "TODAY" is translated, a date such as
    // "2025-07-01" becomes "7/1/25", and any other text is shown unchanged. Without a date its row
    // goes away together with its extra views, leaving 6 instead of 9. The second row reads today
    // in every case.
    const std::vector<Case> cases = {
        {{{"leaseEligibleDate", "TODAY"}},
         {L("UpgradeEligibility.Title"), L("Account.Summary.LearnMore"), L("UpgradeEligibility.FirstLeft.Label"), L("TODAY"), L("UpgradeEligibility.SecondLeft.Label"), L("TODAY"),
          L("Account.Summary.UpgradeEligibility")},
         9},
        {{{"leaseEligibleDate", "2025-07-01"}},
         {L("UpgradeEligibility.Title"), L("Account.Summary.LearnMore"), L("UpgradeEligibility.FirstLeft.Label"), "7/1/25", L("UpgradeEligibility.SecondLeft.Label"), L("TODAY"),
          L("Account.Summary.UpgradeEligibility")},
         9},
        {{{"leaseEligibleDate", "after the next bill"}},
         {L("UpgradeEligibility.Title"), L("Account.Summary.LearnMore"), L("UpgradeEligibility.FirstLeft.Label"), "after the next bill", L("UpgradeEligibility.SecondLeft.Label"),
          L("TODAY"), L("Account.Summary.UpgradeEligibility")},
         9},
        {{{"eligible", true}},
         {L("UpgradeEligibility.Title"), L("Account.Summary.LearnMore"), L("UpgradeEligibility.SecondLeft.Label"), L("TODAY"), L("Account.Summary.UpgradeEligibility")},
         6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity.dump());
        auto tile = builder().createUpgradeEligibilityItems(*eligibility(c.entity));
        EXPECT_EQ(shown(*tile), c.texts);
        EXPECT_EQ(tile->arrangedSubviews().size(), c.rows);
    }
}

// The tile's button: the server's titled upgrade row starts shopping, else the
// pop-up opens; the learn-more row explains eligibility; an A/B style colours
// the button, no style keeps its own look.
TEST_F(ContractTileBuilderTest, TheUpgradeTileButtonShopsOrOpensThePopUp) {
    const auto entity = eligibility({{"leaseEligibleDate", "TODAY"}});
    auto tile = showing(builder().createUpgradeEligibilityItems(*entity));
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tile, L("Account.Summary.UpgradeEligibility"))));
    // This tile has no badge, so its one image button is learn-more. Here it asks for the
    // eligibility description and not for a lease by tag.
    const auto described = platform::UIDriver::tapButton(imageButtonIn(tile));
    ASSERT_TRUE(described) << described.reason();
    EXPECT_EQ(actions->calls, (std::vector<std::string>{"upgrade", "description"}));
    // Kept as the reference for the later check that a component without a style leaves the
    // button's colour alone.
    const auto plainBackground = buttonIn(tile, L("Account.Summary.UpgradeEligibility"))->backgroundColor();

    // `actions` is shared by every builder in this test, so the recorded calls are emptied before
    // each new stage.
    actions->calls.clear();
    veltroui::ListRowItem::Params untitled;
    // An upgrade row with an identifier but no title does not count as an offer to shop: the
    // button keeps its usual text and opens the pop-up.
    untitled.id = "UPGRADE_BTN";
    actions->upgradeItem = veltroui::ListRowItem::make(untitled);
    tile = showing(builder().createUpgradeEligibilityItems(*entity));
    ASSERT_TRUE(platform::UIDriver::tapButton(buttonIn(tile, L("Account.Summary.UpgradeEligibility"))));
    EXPECT_EQ(actions->calls, std::vector<std::string>{"upgrade"});

    actions->calls.clear();
    veltroui::ListRowItem::Params titled = untitled;
    // The title does two things: it becomes the button's text, and it switches the tap from the
    // pop-up to shopping.
    titled.title = "Shop new phones";
    actions->upgradeItem = veltroui::ListRowItem::make(titled);
    actions->component = veltro::ButtonComponent("UPGRADE_BTN");
    tile = showing(builder().createUpgradeEligibilityItems(*entity));
    auto shop = buttonIn(tile, "Shop new phones");
    ASSERT_TRUE(platform::UIDriver::tapButton(shop));
    EXPECT_EQ(actions->calls, std::vector<std::string>{"shop"});
    EXPECT_EQ(shop->backgroundColor(), plainBackground) << "a component without a style keeps the look";

    actions->component = veltro::ButtonComponent(
        "UPGRADE_BTN", std::nullopt, std::nullopt,
        veltro::ButtonComponent::Style("#112233", "#445566", "#778899", "#AABBCC", "#DDEEFF", "#102030"));
    // Only colours are read, so this tile isn't put in the window. The tile is a temporary, and
    // the returned shared pointer keeps the button alive after it is gone.
    shop = buttonIn(builder().createUpgradeEligibilityItems(*entity), "Shop new phones");
    // Six different colours make a swapped argument visible. The first is the background, the
    // second the normal title, the third the border and the fifth the disabled title.
    EXPECT_EQ(shop->backgroundColor(), veltroui::Colors::hexString("#112233"));
    EXPECT_EQ(shop->titleColor(platform::ControlState::normal), veltroui::Colors::hexString("#445566"));
    EXPECT_EQ(shop->borderColor(), veltroui::Colors::hexString("#778899"));
    EXPECT_EQ(shop->titleColor(platform::ControlState::disabled), veltroui::Colors::hexString("#DDEEFF"));
}

// On the page: the tiles of a line's contracts go into a new carousel in the
// contract area, in order, with the presenter told of page changes; a line
// without contracts gets the upgrade tile and a taller area; a full-price
// contract without eligibility gives an empty carousel; the next assembly
// replaces the carousel.
class ContractAreaTest : public ContractTileBuilderTest {
protected:
    // The screen is pushed before the presenter is fetched, and a null presenter fails here;
    // GoogleTest then skips the test body, which would otherwise use it.
    void SetUp() override {
        ContractTileBuilderTest::SetUp();
        screen = veltro::AccountLandingViewController::makeScene();
        push(screen);
        presenter = screen->presenter();
        ASSERT_TRUE(presenter);
        presenter->hideRefreshView();
    }
    // Runs the whole view model builder with only the contracts and eligibility varying, then
    // finds the carousel in the screen's contract area. Null means that the area is empty or its
    // first view is no carousel, so tests assert on the result.
    std::shared_ptr<veltro::ContractCarousel> assemble(
        const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity,
        const std::shared_ptr<rizirara::UpgradeEligibilityEntity>& upgrade = nullptr) {
        veltro::AccountLandingViewModelBuilder(presenter).build({}, contractEntity, upgrade,
                                                                veltro::AccountRoleType::account_owner, nullptr,
                                                                std::nullopt);
        const auto& area = screen->contractCarouselContainer()->subviews();
        // On a second call this also checks the replacement: if the earlier carousel were still in
        // the area, there would be two views.
        EXPECT_EQ(area.size(), 1u);
        return area.empty() ? nullptr : std::dynamic_pointer_cast<veltro::ContractCarousel>(area.front());
    }
    // Takes the first shown text of each page as its title, so every page must show at least one
    // text.
    static Texts titles(const veltro::ContractCarousel& carousel) {
        Texts out;
        for (const auto& page : *carousel.pagesStack()) out.push_back(shown(*page).front());
        return out;
    }

    std::shared_ptr<veltro::AccountLandingViewController> screen;
    std::shared_ptr<veltro::AccountLandingPresenter> presenter;
};

TEST_F(ContractAreaTest, TheLinesTilesFillANewCarouselInTheContractArea) {
    // Three contracts, three pages, but not one each: the lease gives two, itself and its pending
    // agreement, the first loan gives one, and the second loan has no figures and gives none.
    auto carousel = assemble(contracts({lease({{"ppoContractDetails", pending()}}),
                                        {{"contractType", "LOAN"}, {"monthlyPayment", 20}, {"contractTermInMonths", 24},
                                         {"timeRemainingInMonths", 4}, {"payOffAmount", 80}},
                                        {{"contractType", "LOAN"}}}));
    ASSERT_TRUE(carousel);
    EXPECT_EQ(titles(*carousel), (Texts{L("Account.Summary.Lease"), L("Account.Summary.InstallmentBilling"), L("Account.Summary.InstallmentBilling")}));
    EXPECT_EQ(carousel->pageControl()->numberOfPages(), 3);
    // The presenter is converted to the delegate type first, because the address of a base part
    // can differ from that of the whole object.
    EXPECT_EQ(carousel->delegate().get(), static_cast<veltro::ContractCarouselDelegate*>(presenter.get()));
    EXPECT_EQ(carousel->frame().width, screen->contractCarouselContainer()->frame().width);
    EXPECT_EQ(screen->contractTileCarouselHeight(), veltro::AccountLandingViewController::kContractCarouselHeight);

    // `carousel` still holds the first carousel, which lets the test check below that it was taken
    // out of the area.
    auto next = assemble(contracts({}), eligibility({{"leaseEligibleDate", "TODAY"}}));
    ASSERT_TRUE(next);
    EXPECT_NE(next, carousel);
    EXPECT_FALSE(carousel->superview()) << "the earlier carousel is gone";
    EXPECT_EQ(titles(*next), Texts{L("UpgradeEligibility.Title")});
    EXPECT_EQ(screen->contractTileCarouselHeight(), ContractTileBuilder::kUpgradeEligibilityCarouselHeight);
    // The new height must reach the carousel's own frame as well as the screen's height value, or
    // the taller upgrade tile would not get its room.
    EXPECT_EQ(next->frame().height, ContractTileBuilder::kUpgradeEligibilityCarouselHeight);

    // Without eligibility there is nothing to build a tile from, yet a carousel is still put in
    // the area, only with no pages.
    auto empty = assemble(contracts({{{"contractType", "FULLPRICE"}}}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->pagesStack()->empty());

    // A full-price contract gives the upgrade tile in its place. Two of them give two tiles from
    // the same eligibility, not one shared tile.
    auto twice = assemble(contracts({{{"contractType", "FULLPRICE"}}, {{"contractType", "FULLPRICE"}}}),
                          eligibility({{"eligible", true}}));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->pagesStack()->size(), 2u) << "each full-price contract builds its own tile";
}

} // namespace contract_tile_builder_tests
