/*
 * Drives the lease preference screen inside a real navigation stack and checks its option rows,
 * its Save button and what follows an answer to a save. A test puts contract JSON into
 * answers->contracts, calls open() to build the screen and give it its interactors, then taps and
 * runs the loop until idle before it reads any state. Saves go to LeaseSaves, which parks both
 * callbacks; the test takes one out and calls it to play the answer. Contracts are set before
 * open(), so that they are in place when the screen appears.
 */
#include "tests/CorvanaApp/Veltro/Presentation/Account/Zuva/LeaseScreenTest.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaLeaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/ZuvaLeasePreference/ZuvaTableViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeaseInteractor.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace zuva_lease_preference_tests {

using json = nlohmann::json;
using platform::UIDriver;
using veltro::ZuvaLeaseViewController;
using Preference = rizirara::SubscriptionContractEntity::ZuvaPreference;

// Records every save and holds its answer until the test gives it.
class LeaseSaves : public rizirara::ZuvaLeaseInteractor {
public:
    // Neither callback runs here, so a save stays unanswered until the test calls one. A second
    // save would replace the parked pair but still add to saved, which is how a double tap that
    // got through would show.
    void saveZuvaLeasePreference(Preference preference, rizirara::VoidBlock success,
                                 rizirara::FailureBlock failure) override {
        saved.push_back(preference);
        pendingSuccess = std::move(success);
        pendingFailure = std::move(failure);
    }
    // One entry per call, in call order. Nothing clears it between the cases of a looping test.
    std::vector<Preference> saved;
    rizirara::VoidBlock pendingSuccess;
    rizirara::FailureBlock pendingFailure;
};

class LeasePreferenceScreen : public veltro::testing::LeaseScreenTest {
protected:
    void SetUp() override {
        LeaseScreenTest::SetUp();
        // The %@ takes the formatted price, so a price of 540 reads "Keep it for $540.00".
        writeTexts({{"ZuvaLease.Upgrade", "UPGRADE"},
                    {"ZuvaLease.Buy", "BUY"},
                    {"ZuvaLease.Buy.Message", "Keep it for %@"},
                    {"Save", "Save"},
                    {"Ok", "OK"},
                    {"ZuvaLease.Option.Confirmation.Title", "Preference saved"}});
    }
    void TearDown() override {
        // Callbacks that were never answered are dropped before the base class tears down, so
        // nothing they captured is kept alive through this fixture.
        saves->pendingSuccess = nullptr;
        saves->pendingFailure = nullptr;
        LeaseScreenTest::TearDown();
    }
    // An empty optional leaves its key out of the JSON instead of writing null. With two empty
    // optionals the lease has neither a stored preference nor a price from here; with the default
    // it costs 540.
    static json leaseWith(std::optional<std::string> preference, std::optional<double> price = 540) {
        auto contract = lease(1, "Testphone 12");
        if (preference) contract["zuvaPurchasePreferenceInd"] = *preference;
        if (price) contract["purchaseOptionPrice"] = *price;
        return contract;
    }
    // Both interactors are set before the push, so the screen already has the test's objects when
    // it appears. The function returns void because ASSERT_TRUE leaves it with a plain return.
    void open() {
        screen = std::dynamic_pointer_cast<ZuvaLeaseViewController>(
            platform::Storyboard::named(ZuvaLeaseViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->presenter()->setContractInteractor(contracts);
        screen->presenter()->setLeaseInteractor(saves);
        selectedStack()->pushViewController(screen, true);
        loop->runUntilIdle();
    }
    // Asks the table manager anew on each call, so after a reload it gives the button of the
    // current Save row and not a kept one.
    std::shared_ptr<platform::Button> save() const { return screen->zuvaTableViewManager()->button(); }
    // A missing button counts as disabled, so a false result does not prove that a Save row
    // exists.
    bool saveEnabled() const { return save() && save()->isEnabled(); }
    // Finds the option by its visible text, not by its id. The two match here only because SetUp
    // writes the titles as "BUY" and "UPGRADE".
    void pick(const std::string& option) {
        ASSERT_TRUE(UIDriver::tapText(window, option).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    // Searches all sections and gives the first row with this id, or null. A caller has to know
    // that the row exists before it reads the style.
    std::shared_ptr<veltroui::ListRowItem> row(const std::string& id) const {
        for (const auto& section : screen->zuvaTableViewManager()->data()) {
            for (const auto& item : section.listRowItems) {
                if (item->id == id) return item;
            }
        }
        return nullptr;
    }
    // The ids of the rows drawn with the check mark.
    std::vector<std::string> checked() const {
        std::vector<std::string> ids;
        auto table = screen->tableView();
        const auto& data = screen->zuvaTableViewManager()->data();
        // Only section 0 is read, and the table's row number is used as the index into the first
        // data section, so both must list the rows in the same order. The empty check comes first
        // because data.front() needs a section.
        for (int row = 0; !data.empty() && row < table->numberOfRows(0); ++row) {
            auto cell = table->cellForRow({0, row});
            if (cell && cell->accessoryType() == platform::TableViewCell::AccessoryType::checkmark) {
                ids.push_back(data.front().listRowItems[static_cast<std::size_t>(row)]->id);
            }
        }
        return ids;
    }
    // Compares pointers, so another instance of the same screen class in the stack does not count.
    bool inStack() const {
        for (const auto& shown : selectedStack()->viewControllers()) {
            if (shown == screen) return true;
        }
        return false;
    }

    std::shared_ptr<LeaseSaves> saves = std::make_shared<LeaseSaves>();
    std::shared_ptr<ZuvaLeaseViewController> screen;
};

// The stored choice is marked; Save follows the pick against the stored
// preferences; it saves the pick once, also on a double tap, and the
// confirmation closes the screen.
TEST_F(LeasePreferenceScreen, SaveStoresThePickOnceAndTheConfirmationCloses) {
    answers->contracts = json::array({leaseWith("NOT_SET")});
    open();
    ASSERT_TRUE(row("BUY") && row("UPGRADE"));
    EXPECT_EQ(row("BUY")->style, veltroui::ListRowStyle::style6);
    EXPECT_EQ(row("BUY")->displaySubTitle(), "Keep it for $540.00");
    // NOT_SET is stored and nothing is picked yet, so there is nothing to save.
    EXPECT_FALSE(saveEnabled());
    pick("BUY");
    EXPECT_EQ(screen->presenter()->newPreference(), Preference::interested);
    ASSERT_TRUE(saveEnabled());
    ASSERT_TRUE(UIDriver::tapText(window, "Save").ok()) << UIDriver::lastResult().reason();
    // Sent before the loop runs, and its result is ignored on purpose: whether or not the tap
    // lands, saved must hold exactly one entry.
    UIDriver::tapText(window, "Save");
    loop->runUntilIdle();
    EXPECT_EQ(saves->saved, std::vector<Preference>{Preference::interested});
    // Moved to a local first, so the call does not depend on the member, which a further save
    // would overwrite.
    auto answer = std::move(saves->pendingSuccess);
    answer();
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "Preference saved");
    dismissAlert();
    EXPECT_FALSE(inStack());
}

// The two options show what the line's leases store: a lease's choice marks
// its row, BUY offers the price of the last lease that has one, and a loan's
// preference marks nothing.
TEST_F(LeasePreferenceScreen, TheOptionsShowWhatTheLeasesStore) {
    const auto marked = veltroui::ListRowStyle::style4;
    const auto plain = veltroui::ListRowStyle::style6;
    auto interestedFor300 = leaseWith("INTERESTED", 300);
    auto notInterestedFor400 = leaseWith("NOT_INTERESTED", 400);
    // Both leases come from the same helper with number 1, so the second gets a sequence number of
    // its own to be a separate lease.
    notInterestedFor400["leaseSequenceNumber"] = 2;
    // Stores INTERESTED under the same key as a lease does. If the contract type were ignored,
    // this loan would mark BUY.
    const auto loan = json{{"contractType", "LOAN"},      {"loanSequenceNumber", 3},
                           {"contractTermInMonths", 24}, {"durationInMonths", 20},
                           {"zuvaPurchasePreferenceInd", "INTERESTED"}};
    struct Case {
        const char* what;
        json contracts;
        std::string buySubtitle;
        veltroui::ListRowStyle upgrade;
        veltroui::ListRowStyle buy;
    };
    // With two leases, the first marks BUY and the second marks UPGRADE, so both rows are marked
    // at once, and the price shown is 400, not 300.
    const std::vector<Case> cases{
        {"no contracts", json::array(), "", plain, plain},
        {"a lease interested", json::array({leaseWith("INTERESTED")}), "Keep it for $540.00", plain, marked},
        {"a lease not set", json::array({leaseWith("NOT_SET")}), "Keep it for $540.00", plain, plain},
        {"a loan's preference only", json::array({loan}), "", plain, plain},
        {"two leases", json::array({interestedFor300, notInterestedFor400}), "Keep it for $400.00", marked, marked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->contracts = c.contracts;
        open();
        ASSERT_TRUE(row("BUY") && row("UPGRADE"));
        // A row without a subtitle and one with an empty subtitle both compare equal to "" here.
        EXPECT_EQ(row("BUY")->attributedSubTitle ? row("BUY")->attributedSubTitle->string() : std::string(),
                  c.buySubtitle);
        EXPECT_EQ(row("UPGRADE")->style, c.upgrade);
        EXPECT_EQ(row("BUY")->style, c.buy);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// Save is usable exactly when a contract's stored preference differs from the pick.
TEST_F(LeasePreferenceScreen, SaveFollowsThePickAgainstTheStoredPreferences) {
    struct Case {
        const char* what;
        json contracts;
        const char* pick;
        bool enabled;
        veltroui::ListRowStyle buy;
    };
    // Has no preference key at all, which counts as different from the pick. That is why picking
    // BUY enables Save beside a lease that already stores INTERESTED.
    auto loan = json{{"contractType", "LOAN"}, {"loanSequenceNumber", 2}, {"contractTermInMonths", 24},
                     {"durationInMonths", 20}};
    const std::vector<Case> cases{
        {"the stored choice again", json::array({leaseWith("INTERESTED")}), "BUY", false, veltroui::ListRowStyle::style4},
        {"the other choice", json::array({leaseWith("INTERESTED")}), "UPGRADE", true, veltroui::ListRowStyle::style4},
        {"a loan without a preference", json::array({leaseWith("INTERESTED"), loan}), "BUY", true,
         veltroui::ListRowStyle::style4},
        {"nothing stored", json::array({leaseWith(std::nullopt, std::nullopt)}), "UPGRADE", true,
         veltroui::ListRowStyle::style6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers->contracts = c.contracts;
        open();
        // Read before the pick, so this is the mark of the stored preference and not of the tap.
        EXPECT_EQ(row("BUY")->style, c.buy);
        pick(c.pick);
        EXPECT_EQ(saveEnabled(), c.enabled);
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

// A Save the pick enabled stays enabled when its row is made again: after
// scrolling it out and back, and after the page is rebuilt.
TEST_F(LeasePreferenceScreen, ARemadeSaveRowKeepsThePicksSave) {
    answers->contracts = json::array({leaseWith("NOT_SET")});
    open();
    pick("UPGRADE");
    ASSERT_TRUE(saveEnabled());
    // Makes the table build its rows again. The new Save row must take its enabled state from the
    // pick that was kept, not from the earlier button.
    screen->tableView()->reloadData();
    loop->runUntilIdle();
    EXPECT_TRUE(saveEnabled()) << "a remade Save row";
    // Calls the appearance hook directly. The stored value is still NOT_SET, so a check mark on
    // UPGRADE afterwards can only come from the pick.
    screen->viewWillAppear(false);
    loop->runUntilIdle();
    EXPECT_TRUE(saveEnabled()) << "a rebuilt page keeps the pick";
    EXPECT_EQ(checked(), std::vector<std::string>{"UPGRADE"}) << "and shows it";
}

// A refused save stays with the pick and Save usable; the code "345" counts
// as saved; a line without a lease to store for is an error like any other.
TEST_F(LeasePreferenceScreen, ARefusedSaveStaysExceptTheCodeThatMeansSaved) {
    struct Case {
        const char* what;
        std::shared_ptr<veltro::ErrorEntity> error;
        bool saved;
    };
    // The first and last errors are both external, yet only the one with code "345" must end as
    // saved. The internal error is built without a code.
    for (const auto& c : std::vector<Case>{
             {"refused", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "500", "no", 500),
              false},
             {"no lease to store for", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_INTERNAL), false},
             {"already stored", std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, "345", "", 409),
              true}}) {
        SCOPED_TRACE(c.what);
        answers->contracts = json::array({leaseWith("NOT_SET")});
        open();
        pick("BUY");
        ASSERT_TRUE(UIDriver::tapButton(save()).ok());
        loop->runUntilIdle();
        auto answer = std::move(saves->pendingFailure);
        ASSERT_TRUE(answer);
        answer(c.error);
        loop->runUntilIdle();
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        // The title is an optional, so an alert without one compares as not saved.
        EXPECT_EQ(alert->title() == std::optional<std::string>("Preference saved"), c.saved);
        dismissAlert();
        EXPECT_EQ(inStack(), !c.saved);
        if (!c.saved) {
            EXPECT_TRUE(saveEnabled());
            EXPECT_EQ(screen->presenter()->newPreference(), Preference::interested);
        }
        // A refused case leaves its screen on the stack; going back to the root lets the next case
        // start from the same place.
        selectedStack()->popToRootViewController(false);
        loop->runUntilIdle();
    }
}

} // namespace zuva_lease_preference_tests
