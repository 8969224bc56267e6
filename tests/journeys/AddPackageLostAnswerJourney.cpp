#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace add_package_lost_answer_journey {

using journeys::Journey;

class AddPackageLostAnswerJourney : public journeys::DesktopLanguage {};

constexpr const char* kAccount = "100000001";
constexpr const char* kPackages = "/api/digital/inappupgrade/carts/CURRENT/packages";
constexpr const char* kCart = "/api/digital/inappupgrade/carts/CURRENT";
constexpr const char* kLines = "/api/digital/inappupgrade/carts/CURRENT/summary";

// The requests after the first add-package post: how many more posts, how
// many reads of the cart and of its summary (its lines).
struct AfterThePost {
    std::size_t posts = 0;
    std::size_t cartReads = 0;
    std::size_t lineReads = 0;
};

AfterThePost afterThePost(Journey& j) {
    AfterThePost after;
    bool posted = false;
    for (const auto& request : j.sandbox().requests()) {
        const auto method = request.value("method", "");
        const auto path = request.value("path", "");
        if (method == "POST" && path == kPackages) {
            if (posted) ++after.posts;
            posted = true;
        }
        if (posted && method == "GET" && path == kCart) ++after.cartReads;
        if (posted && method == "GET" && path == kLines) ++after.lineReads;
    }
    return after;
}

// The packages of that kind the Sandbox holds in owner1's cart.
std::size_t inTheCart(Journey& j, const std::string& type) {
    std::size_t count = 0;
    const auto cart = j.sandbox().document(kAccount, "cart");
    if (!cart || !cart->is_object() || !cart->contains("packages")) return 0;
    for (const auto& package : (*cart)["packages"]) count += package.value("packageType", "") == type;
    return count;
}

// Alex upgrades his phone to a Testphone 13; the answer to the add never
// reaches the application (the Sandbox adds the package, then closes the
// connection instead of answering). While the cart is read again the screen
// shows it is at work; then it says it could not confirm the add and stays. The next
// Continue goes on from the cart the Sandbox holds: the review cart with the
// one package, and no second post. The desktop speaks English or Spanish.
TEST_P(AddPackageLostAnswerJourney, ALostAnswerIsSettledFromTheCartWithoutASecondPost) {
    Journey j;
    j.launch().answerTheFirstRun();
    // What the screen says of an add whose outcome is unknown.
    const std::string unknown = Journey::word("Sales.AddToCart.OutcomeUnknown");
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    j.click(Journey::word("Tab.Shop")).clickInert(Journey::copy("Phones"), "the Shop shows the phones first");
    j.click(Journey::copy("All phones")).waitFor(Journey::word("Sales.Shopping.Intent.Title"));
    j.click("Alex's phone").waitFor("Testphone 13");
    j.click("Testphone 13").waitFor(Journey::copy("Add to cart"));
    j.click("256 GB").waitFor(Journey::copy("Storage") + " - 256GB");
    j.click(Journey::copy("Add to cart")).waitFor(Journey::copy("Pay monthly for 24 months"));
    j.click(Journey::copy("Pay monthly for 24 months")).click(Journey::word("Continue"));
    j.waitFor(Journey::copy("Choose protection"));
    j.click(Journey::copy("Select")).waitFor(Journey::copy("Turn in your leased device"));
    // The card's middle holds its "Learn more": the card is picked by its amount.
    j.click("$120.50").shot("the-return-chosen");
    ASSERT_EQ(inTheCart(j, "UPG"), 0u);

    // The add's answer is lost on its way back; reading the cart again takes three seconds.
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"},
                   {"path", "/api/digital/inappupgrade/carts/{cartId}/packages"},
                   {"dropConnection", true},
                   {"times", 1}}));
    ASSERT_TRUE(j.sandbox().control(
        "faults",
        {{"method", "GET"}, {"path", "/api/digital/inappupgrade/carts/{cartId}"}, {"delayMs", 3000}, {"times", 1}}));
    j.click(Journey::word("Continue"));
    j.waitUntil([&j] { return afterThePost(j).cartReads == 1; }, "the cart read again after the lost answer");
    // While the cart is read the screen shows it is at work (a second Continue
    // would be the flow's step still under way, refused).
    EXPECT_TRUE(j.shows(Journey::word("Usage.Processing")));
    j.shot("the-cart-read-again");
    j.waitForContaining(unknown).shot("the-outcome-is-unknown");
    EXPECT_EQ(j.sandbox().requests("POST", kPackages).size(), 1u) << "one add";
    EXPECT_EQ(afterThePost(j).lineReads, 1u) << "the cart's lines read again too";
    EXPECT_EQ(inTheCart(j, "UPG"), 1u) << "the Sandbox did add the package";
    j.click(Journey::word("OK")).waitGone(unknown);
    EXPECT_EQ(j.screen(), "CurrentDeviceViewController") << "the screen stays for the next try";

    j.click(Journey::word("Continue")).waitFor(Journey::copy("Checkout", "chkOutBtnTxt")).shot("the-review-cart");
    const auto after = afterThePost(j);
    EXPECT_EQ(after.posts, 0u) << "the next try goes on from the cart without posting again";
    EXPECT_GE(after.cartReads, 2u) << "the cart as the Sandbox holds it, read before the next try (and by the review cart)";
    EXPECT_EQ(inTheCart(j, "UPG"), 1u) << "one package";
    EXPECT_TRUE(j.shows("Testphone 13"));
}

INSTANTIATE_TEST_SUITE_P(, AddPackageLostAnswerJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace add_package_lost_answer_journey
