#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"

namespace platform {
class ViewController;
} // namespace platform

namespace veltro::testing {

class SandboxScreenTest;

// The application's screens, each opened as a person reaches it with the
// Sandbox's data (account 100000001, signed in as its owner unless the entry
// says otherwise) and loaded. The tests that hold every screen to a rule
// (spoken names, freed when left, scrolled to its end, bar buttons clicked in
// the window) walk this one list: a new screen joins them by one entry.
struct CatalogueScreen {
    // How a person leaves the screen.
    enum class Leave {
        back,         // the back button of its stack
        dismiss,      // the stack or sheet it was presented in is dismissed
        tabsRebuilt,  // a tab's first screen: the tabs are built anew (a sign-out does so)
    };
    std::string name;
    // Opens the screen (on top once the loop ran dry) and hands it back.
    std::function<std::shared_ptr<platform::ViewController>(SandboxScreenTest&)> open;
    Leave leave = Leave::back;
    // The Sandbox user signed in first (empty: only the device session).
    std::string user = "owner1";
    // The registered storyboard and scene the screen is made from (empty:
    // the storyboard of the entry's name, its first scene).
    std::string storyboard;
    std::string scene;

    const std::string& storyboardName() const { return storyboard.empty() ? name : storyboard; }
};

// A registered storyboard that no catalogue entry opens, and why no test can open it.
struct CatalogueExclusion {
    std::string storyboard;
    std::string reason;
};

const std::vector<CatalogueScreen>& screenCatalogue();
// The entry of that name; throws when there is none (a test names a missing screen).
const CatalogueScreen& catalogueScreen(const std::string& name);
// The names, for parameterised tests.
std::vector<std::string> catalogueNames();
// The registered storyboards the catalogue leaves out, each with its reason.
const std::vector<CatalogueExclusion>& catalogueExclusions();

// Signs the entry's user in, builds the tabs and opens the screen.
std::shared_ptr<platform::ViewController> openCatalogueScreen(SandboxScreenTest& test, const CatalogueScreen& entry);
// Leaves the screen as a person would and lets the loop run dry.
void leaveCatalogueScreen(SandboxScreenTest& test, const CatalogueScreen& entry);

// An upgrade of line 1 to the Testphone 13 256 GB in 24 installments put into
// the signed-in account's cart, which becomes the cart the checkout works on
// (the Sandbox then asks for a financing offer). The added package's id;
// empty when the Sandbox refused.
std::string putFinancedUpgradeIntoCart(SandboxScreenTest& test);
// That financed upgrade (line 1's own leased phone settled as `lineOnesPhone`
// says, when given) and an upgrade of line 2 to the Testphone 12 256 GB paid
// in full, with the cart's details and device content loaded into the shared
// cart, as the checkout holds them. False when the Sandbox refused.
bool putFinancedAndFullPriceUpgradesIntoCart(
    SandboxScreenTest& test,
    std::optional<rizirara::ContractTerminationInfoEntity::ContractTerminationOption> lineOnesPhone = std::nullopt);
// Line 1's leased phone going on in monthly installments: its PPOIB agreement.
inline constexpr auto kLineOnesPhoneInInstallments =
    rizirara::ContractTerminationInfoEntity::ContractTerminationOption::createPPOIB;
// New lines on the plans, in order, put into the signed-in account's cart
// (Testphone 13 128 GB Midnight and Testphone 12 256 GB by turns, paid in
// full), with the cart's details and device content loaded into the shared
// cart. False when the Sandbox refused.
bool putNewLinesIntoCart(SandboxScreenTest& test, const std::vector<std::string>& plans);
// The financed upgrade of line 1 in the Sandbox cart with every checkout
// section marked complete, as the checkout summary finds it after the delivery
// step; the package's id, or nothing when the cart refused it.
std::string putCompletedUpgradeIntoCart(SandboxScreenTest& test);

} // namespace veltro::testing
