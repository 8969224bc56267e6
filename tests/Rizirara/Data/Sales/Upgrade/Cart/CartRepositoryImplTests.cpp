/*
 * Drives CartRepositoryImpl against a scripted fake server and checks the requests, the caches and
 * the shared session after its calls. Reads are answered from the cache until they expire or stop
 * decoding, while package changes drop what depends on the cart. The largest group follows an add
 * whose answer was lost: the cart is read again, and the next try looks for the package there
 * before it posts. ShoppingEntity, ShoppingCartEntity and the disk cache carry state from call to
 * call, so tests set them up beforehand and the loops over add cases build them anew each round.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStoreNetwork.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"
#include "tests/Rizirara/Data/Sales/Upgrade/Cart/CartTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace cart_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class CartRepositoryTest : public CartTest {
protected:
    // Gives the session enough for an add to have a body; without these choices addPackage fails
    // before it sends. The ptn has to be the one serverCart() writes into its upgrade package,
    // since an upgrade found in the server's cart is recognised by its line. Tests for a new line
    // change the flow and set a planID afterwards.
    void chooseUpgrade() {
        auto session = ShoppingEntity::shared();
        session->flow = ShoppingEntity::Flow::upgrade;
        session->itemId = "ITEM-TP13-128-MID";
        session->contractPricing = contractPricing("ITEM-TP13-128-MID-FIN24", false);
        session->ptn = "5550100";
    }
    Result<std::shared_ptr<CartDetailsEntity>> details() {
        return run<std::shared_ptr<CartDetailsEntity>>([this](auto success, auto failure) {
            CartRepositoryImpl().getCartDetails(success, failure, countingStatusBlock());
        });
    }
    Result<std::shared_ptr<AddedPackageToCartEntity>> add() {
        return run<std::shared_ptr<AddedPackageToCartEntity>>([this](auto success, auto failure) {
            CartRepositoryImpl().addPackage(success, failure, countingStatusBlock());
        });
    }
    // Every cache the package changes drop, filled.
    void fillDependentCaches() {
        cache(CacheNames::cartDetails, "", CartFixtures::cart({"A"}).dump());
        cache(CacheNames::cartSummary, "", CartFixtures::summary("10001").dump());
        // The CART-1 suffix is fixed, yet the delete test runs with another cart id and still
        // expects these entries to go. The drop is therefore not limited to the current cart's id.
        cache(CacheNames::cartStatus, "CART-1", "{}");
        cache(CacheNames::salesShipping, "CART-1", "{}");
        cache(CacheNames::mandatoryServices, "ITEM-A", "{}");
        cache(CacheNames::CTA, std::string("Shop") + kLine, "{}");
        cache(CacheNames::lumoraReservations, kAccount, "{}");
        // This entry and plansContent are the controls. A drop that took every account's
        // reservations, or emptied the whole cache, would remove them too.
        cache(CacheNames::lumoraReservations, "OTHER-ACCOUNT", "{}");
        cache(CacheNames::plansContent, "", "{}");
    }
    void expectDependentCachesDropped() {
        for (auto [name, suffix] : std::vector<std::pair<CacheNames, std::string>>{
                 {CacheNames::cartDetails, ""},
                 {CacheNames::cartSummary, ""},
                 {CacheNames::cartStatus, "CART-1"},
                 {CacheNames::salesShipping, "CART-1"},
                 {CacheNames::mandatoryServices, "ITEM-A"},
                 {CacheNames::CTA, std::string("Shop") + kLine},
                 {CacheNames::lumoraReservations, kAccount}}) {
            // The name is printed because the same check runs for each entry of the loop, and a
            // bare failure would not tell which one stayed.
            EXPECT_FALSE(cached(name, suffix)) << veltro::rawValue(name);
        }
        EXPECT_TRUE(cached(CacheNames::lumoraReservations, "OTHER-ACCOUNT"));
        EXPECT_TRUE(cached(CacheNames::plansContent));
    }
};

TEST_F(CartRepositoryTest, CartDetailsComeFromTheCacheWhileTheyDecode) {
    fake->script(cart(), {Answer::respond(200, CartFixtures::cart({"ITEM-A"}).dump())});
    EXPECT_EQ(details().value->cartID, "CART-1");
    EXPECT_EQ(details().value->cartID, "CART-1");
    // Two reads, one request: the second was answered from the cache, and without a status block
    // call.
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // This entry lacks most of what CartFixtures::cart() writes and does not decode, so the next
    // read goes to the server and returns CART-2 instead of failing.
    cache(CacheNames::cartDetails, "", R"({"cartId":"stale"})");
    fake->script(cart(), Answer::respond(200, CartFixtures::cart({"ITEM-B"}, "CART-2").dump()));
    EXPECT_EQ(details().value->cartID, "CART-2");
    EXPECT_EQ(statusBlockCalls, 2);

    // An answer that does not decode is reported and not kept.
    veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
    // The disk cache has just been emptied. Otherwise the good CART-2 entry would answer, and this
    // broken body would never be asked for.
    fake->script(cart(), Answer::respond(200, R"({"cartId":"X"})"));
    auto broken = details();
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(cached(CacheNames::cartDetails));

    // The broken answer was not kept, so this read goes out as well. The code sits inside
    // error.errors here and still has to arrive in error->code.
    fake->script(cart(), Answer::respond(409, R"({"error":{"errors":[{"code":"C1","message":"M1"}]}})"));
    auto refused = details();
    EXPECT_EQ(refused.error->code, "C1");
    EXPECT_EQ(refused.error->statusCode, 409);
}

TEST_F(CartRepositoryTest, TheSummaryIsReadWithoutAnIndicator) {
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001").dump()));
    auto first = run<std::shared_ptr<CartSummaryEntity>>(
        [](auto success, auto failure) { CartRepositoryImpl().getCartSummary(success, failure); });
    EXPECT_EQ(first.value->shoppingZipCode, "10001");
    // The result is ignored: this second read is there for the request count below, which stays at
    // one when the summary comes from the cache.
    run<std::shared_ptr<CartSummaryEntity>>(
        [](auto success, auto failure) { CartRepositoryImpl().getCartSummary(success, failure); });
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 0);
}

// The cart's reads are kept for the sales gateway's lifetime (300 s here),
// not the gateway's longer one: past it the cart is asked for again.
TEST_F(CartRepositoryTest, CartReadsExpireWithTheSalesLifetime) {
    constexpr int kSalesGatewayLifetime = 300;
    // The test can tell the two lifetimes apart only while the sales one is the shorter, so the
    // build stops if that changes.
    static_assert(kSalesGatewayLifetime < kGatewayLifetime);
    struct Case {
        const char* name;
        std::string url;
        std::string answer;
        std::function<bool()> read;
    };
    const std::vector<Case> cases{
        {"details", cart(), CartFixtures::cart({"ITEM-A"}).dump(), [this] { return details().value != nullptr; }},
        {"summary", cart("CURRENT/summary"), CartFixtures::summary("10001").dump(),
         [this] {
             return run<std::shared_ptr<CartSummaryEntity>>([](auto success, auto failure) {
                        CartRepositoryImpl().getCartSummary(success, failure);
                    }).value != nullptr;
         }},
    };
    for (const auto& c : cases) {
        // Requests add up over the cases, so each one counts from where the previous one ended.
        const auto before = fake->requestCount();
        fake->script(c.url, Answer::respond(200, c.answer));
        EXPECT_TRUE(c.read()) << c.name;
        // The reads fall at 0, 299 and 301 seconds. The one at 299 is still answered from the
        // cache, and the one at 301 is asked for again. This also shows that reading an entry does
        // not extend its life: renewed at 299, it would still answer at 301.
        loop->advance(kSalesGatewayLifetime - 1);
        EXPECT_TRUE(c.read()) << c.name;
        EXPECT_EQ(fake->requestCount(), before + 1) << c.name;
        loop->advance(2);
        fake->script(c.url, Answer::respond(200, c.answer));
        EXPECT_TRUE(c.read()) << c.name;
        EXPECT_EQ(fake->requestCount(), before + 2) << c.name;
    }
}

TEST_F(CartRepositoryTest, AddSendsTheLineAndReservationAndStartsAfresh) {
    struct Case {
        std::optional<ShoppingEntity::Flow> flow;
        ShoppingEntity::Campaign campaign;
        bool reservation;
        std::string query;
    };
    // The line goes into the query for an upgrade, and the uid for a pre-order with a reservation.
    // The second row holds reservation 41 but is a regular campaign, so no uid is sent. The last
    // row is a pre-order without a reservation and has no flow, so the query stays away
    // altogether.
    const std::vector<Case> cases{
        {ShoppingEntity::Flow::upgrade, ShoppingEntity::Campaign::preOrder, true, "?subscriptionId=SUB-1&uid=41"},
        {ShoppingEntity::Flow::upgrade, ShoppingEntity::Campaign::regular, true, "?subscriptionId=SUB-1"},
        {ShoppingEntity::Flow::grossAdd, ShoppingEntity::Campaign::preOrder, true, "?uid=41"},
        {std::nullopt, ShoppingEntity::Campaign::preOrder, false, ""},
    };
    for (const auto& c : cases) {
        // A successful add drops these caches, the cart id and the session, so each round has to
        // set all of them again.
        fillDependentCaches();
        ShoppingCartEntity::shared()->cartID = "CART-1";
        chooseUpgrade();
        auto session = ShoppingEntity::shared();
        session->flow = c.flow;
        session->planID = "PLAN-1";
        session->campaign = c.campaign;
        if (c.reservation) session->quorvel = ShoppingEntity::Quorvel("ITEM-TP13-128-MID", 41);
        // Scripted by prefix so that the answer comes whatever the query is; the exact URL is
        // compared afterwards.
        fake->scriptPrefix(cart("CURRENT/packages"), Answer::respond(200, R"({"packages":[{"packageId":"PK-9"}]})"));
        auto added = add();
        ASSERT_TRUE(added.value) << c.query;
        EXPECT_EQ(added.value->packages.at(0).packageId, "PK-9");
        ASSERT_TRUE(fake->lastRequest()) << c.query;
        EXPECT_EQ(fake->lastRequest()->url, cart("CURRENT/packages") + c.query);
        EXPECT_EQ(fake->lastRequest()->method, "POST");
        // A different pointer means that the add put a new session in place and did not just empty
        // the old one.
        EXPECT_NE(ShoppingEntity::shared(), session);
        EXPECT_FALSE(ShoppingCartEntity::shared()->cartID);
        expectDependentCachesDropped();
    }
}

TEST_F(CartRepositoryTest, AnAddWithoutABodySendsNothingAndAnUnreadableAnswerDropsTheCart) {
    // Nothing has been chosen yet, so there is no body to send, and the failure comes before the
    // request and the status block.
    EXPECT_EQ(add().error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);

    chooseUpgrade();
    auto session = ShoppingEntity::shared();
    ShoppingCartEntity::shared()->cartID = "CART-1";
    fillDependentCaches();
    // The status says the add was accepted, but packages is a string where an array is expected,
    // so the answer cannot be decoded.
    fake->scriptPrefix(cart("CURRENT/packages"), Answer::respond(201, R"({"packages":"PK-9"})"));
    auto unreadable = add();
    ASSERT_TRUE(unreadable.error);
    EXPECT_EQ(unreadable.error->errorConstant, ErrorConstants::error_PARSER);
    // The package may be in the cart: what was read of the cart goes, the
    // session and the rest stay.
    EXPECT_FALSE(cached(CacheNames::cartDetails));
    EXPECT_FALSE(cached(CacheNames::cartSummary));
    EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-1"));
    EXPECT_TRUE(cached(CacheNames::salesShipping, "CART-1"));
    EXPECT_EQ(ShoppingEntity::shared(), session);
    EXPECT_EQ(ShoppingCartEntity::shared()->cartID, "CART-1");
}

// The server's cart after an add whose answer was lost: line 5550100's
// upgrade (P1) and each new line's package of the Testphone 13 (P2 ...).
json serverCart(bool lineUpgraded, int newLines) {
    json cart = CartFixtures::cart({});
    if (lineUpgraded) {
        auto upgrade = CartFixtures::package("P1", "ITEM-TP13-128-MID");
        // This is the number chooseUpgrade() puts into the session. It ties the package to the
        // line being upgraded, so a package of the same phone for a new line is not taken for it.
        upgrade["subpackages"][0]["currentSubscriberInfo"] = {{"ptn", "5550100"}};
        cart["packages"].push_back(upgrade);
    }
    for (int line = 0; line < newLines; ++line) {
        // P1 stays reserved for the upgrade even when that is left out, so new lines count from
        // P2: two of them are P2 and P3.
        auto added = CartFixtures::package("P" + std::to_string(line + 2), "ITEM-TP13-128-MID");
        // Marks the package as a new line, which has no subscriber number to be recognised by.
        // That is why such an add is settled by counting lines.
        added["packageType"] = "GROSS_ADD";
        cart["packages"].push_back(added);
    }
    return cart;
}

// An add without an answer (timed out, the connection lost, a server
// failure) or with an accepted answer that does not read may have put the
// package in the cart: the cart and its summary are read again from the
// server before the failure is reported. The next add of those choices reads
// the cart from the server first: the package there is answered as added and
// nothing is sent; without it the package is sent again.
TEST_F(CartRepositoryTest, AnAddOfOpenFateIsSettledFromTheServersCartBeforeAnotherTry) {
    using Flow = ShoppingEntity::Flow;
    // One lost add and its next try: lost answers the first post, lineUpgraded and newLines
    // describe the server's cart from then on, and found is the package id the next try must
    // report, or empty when it must post again.
    struct Case {
        std::string name;
        Flow flow;
        Answer lost;
        // The server's cart afterwards.
        bool lineUpgraded;
        int newLines;
        // The next try: the package found in the cart, or sent again.
        std::optional<std::string> found;
    };
    const Answer dropped = Answer::failure(platform::HttpError::networkConnectionLost, "lost");
    // An upgrade counts as added when the cart holds a package for its line; the second row has a
    // new line of the same phone, which must not be mistaken for it. A new line counts as added
    // when there are more of them than before. With one earlier, two now means that P3 is the lost
    // add, while still one means that it has to be sent again, even with an upgrade in the cart.
    const std::vector<Case> cases{
        {"upgrade timed out, added", Flow::upgrade, Answer::timeout(), true, 0, "P1"},
        {"upgrade broken off, not added", Flow::upgrade, dropped, false, 1, std::nullopt},
        {"upgrade answered 502, added", Flow::upgrade, Answer::respond(502), true, 0, "P1"},
        {"upgrade accepted, answer unreadable", Flow::upgrade, Answer::respond(201, R"({"packages":"P1"})"), true, 0,
         "P1"},
        {"new line timed out, added", Flow::grossAdd, Answer::timeout(), true, 2, "P3"},
        {"new line broken off, not added", Flow::grossAdd, dropped, true, 1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the last round left would change this one: a cached summary would hold the old
        // count, and old scripts or requests would mix with the new ones.
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        ShoppingEntity::shared()->clear();
        fake->clearScript();
        fake->clearRequests();
        chooseUpgrade();
        auto session = ShoppingEntity::shared();
        session->flow = c.flow;
        session->planID = "UNLPLUS";
        // The cart held one new line before.
        fake->script(cart("CURRENT/summary"),
                     {Answer::respond(200, CartFixtures::summary("10001", 1).dump()),
                      Answer::respond(200, CartFixtures::summary("10001", c.newLines).dump())},
                     "GET");
        // Takes the count before the add, which is one, and leaves it in the cache, so add()
        // itself starts with the post. It also uses up the first summary answer, so the read after
        // the lost add gets c.newLines. An upgrade needs no count, since its line identifies it.
        if (c.flow == Flow::grossAdd) {
            run<std::shared_ptr<CartSummaryEntity>>(
                [](auto success, auto failure) { CartRepositoryImpl().getCartSummary(success, failure); });
        }
        fake->scriptPrefix(cart("CURRENT/packages"), c.lost, "POST");
        fake->script(cart(), Answer::respond(200, serverCart(c.lineUpgraded, c.newLines).dump()), "GET");
        // Forgets the summary read above, so that the list checked below begins with the post.
        fake->clearRequests();

        auto first = add();
        ASSERT_TRUE(first.error);
        // The failure is reported once, although two more reads follow the post.
        EXPECT_EQ(first.calls, 1);
        std::vector<std::string> asked;
        for (const auto& request : fake->requests()) {
            // Cuts off everything before /carts/, which leaves the method and the path to compare.
            asked.push_back(request.method + " " + request.url.substr(request.url.find("/carts/")));
        }
        ASSERT_EQ(asked.size(), 3u);
        // rfind with position 0 is a starts-with test; a query may follow the path, as it does for
        // an upgrade.
        EXPECT_EQ(asked[0].rfind("POST /carts/CURRENT/packages", 0), 0u);
        EXPECT_EQ(asked[1], "GET /carts/CURRENT") << "the cart is read again from the server";
        EXPECT_EQ(asked[2], "GET /carts/CURRENT/summary");
        EXPECT_EQ(ShoppingEntity::shared(), session) << "the choices stay for the next try";

        // From here a post would be answered with PK-9, an id serverCart() never uses. The id in
        // the result therefore tells whether the package was sent again or found in the cart.
        fake->scriptPrefix(cart("CURRENT/packages"), Answer::respond(200, R"({"packages":[{"packageId":"PK-9"}]})"),
                           "POST");
        fake->clearRequests();
        auto next = add();
        ASSERT_TRUE(next.value) << (next.error && next.error->code ? *next.error->code : "");
        std::size_t posts = 0;
        std::size_t reads = 0;
        for (const auto& request : fake->requests()) {
            posts += request.method == "POST";
            // The comparison with the whole URL leaves summary reads out of the count.
            reads += request.method == "GET" && request.url == cart();
        }
        EXPECT_EQ(reads, 1u) << "the cart as the server holds it first";
        if (c.found) {
            EXPECT_EQ(posts, 0u);
            // The cart may hold more than the lost package, as in the row with P1, P2 and P3, but
            // the one that was added is answered alone.
            ASSERT_EQ(next.value->packages.size(), 1u);
            EXPECT_EQ(next.value->packages[0].packageId, *c.found);
        } else {
            EXPECT_EQ(posts, 1u);
            ASSERT_EQ(next.value->packages.size(), 1u);
            EXPECT_EQ(next.value->packages[0].packageId, "PK-9");
        }
        EXPECT_NE(ShoppingEntity::shared(), session) << "the session goes as after an answered add";
    }
}

// The next try's read of the server's cart is the add's: a person who leaves
// the screen (or whose screen loads anew) while it is read still has the
// package sent, when the cart does not hold it.
TEST_F(CartRepositoryTest, TheCartReadBeforeAnotherTryRunsOnWhenTheScreenStopsWaiting) {
    chooseUpgrade();
    fake->scriptPrefix(cart("CURRENT/packages"), Answer::timeout(), "POST");
    fake->script(cart(), Answer::respond(200, serverCart(false, 0).dump()), "GET");
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001").dump()), "GET");
    // The timeout is what leaves the add's fate open. Without it the next add would post at once,
    // and there would be no cart read to interrupt.
    ASSERT_EQ(add().error->errorConstant, ErrorConstants::error_NETWORK_TIMEOUT);

    // The answer is held back so that the read is still under way when the screen stops waiting.
    // The cart is empty, so the add has to go on to its post.
    fake->script(cart(), Answer::hold(Answer::respond(200, serverCart(false, 0).dump())), "GET");
    fake->scriptPrefix(cart("CURRENT/packages"), Answer::respond(200, R"({"packages":[{"packageId":"PK-9"}]})"),
                       "POST");
    fake->clearRequests();
    // The result is shared, so callbacks that run after the starting lambda has returned still
    // have a place to write to.
    auto next = std::make_shared<Result<std::shared_ptr<AddedPackageToCartEntity>>>();
    screenStopsWaitingDuring([&](const auto&) {
        auto [success, failure] = into(next);
        CartRepositoryImpl().addPackage(success, failure, countingStatusBlock());
    });
    // The read was not cancelled along with the screen, and the add behind it still reported
    // exactly once.
    EXPECT_TRUE(fake->cancelledTasks().empty());
    EXPECT_EQ(next->calls, 1);
    ASSERT_TRUE(next->value) << (next->error ? static_cast<int>(next->error->errorConstant) : -1);
    EXPECT_EQ(next->value->packages.at(0).packageId, "PK-9");
    EXPECT_EQ(fake->lastRequest()->method, "POST");
}

// A new line's add reads the cart's summary first, to tell later from the
// lines the cart holds whether an unanswered add went in. That read is the
// add's: a person who leaves the screen while it is read still has the count
// taken. Without it, a line of the same phone already in the cart would be
// taken for the add that was lost, and the new line never sent.
TEST_F(CartRepositoryTest, TheSummaryReadBeforeANewLinesAddRunsOnWhenTheScreenStopsWaiting) {
    chooseUpgrade();
    auto session = ShoppingEntity::shared();
    session->flow = ShoppingEntity::Flow::grossAdd;
    session->planID = "UNLPLUS";
    // The cart holds one new line of the phone, before the add and after it.
    fake->script(cart("CURRENT/summary"),
                 {Answer::hold(Answer::respond(200, CartFixtures::summary("10001", 1).dump())),
                  Answer::respond(200, CartFixtures::summary("10001", 1).dump())},
                 "GET");
    fake->scriptPrefix(cart("CURRENT/packages"), Answer::failure(platform::HttpError::networkConnectionLost, "lost"),
                       "POST");
    // The cart holds P1 for the upgrade and P2 for the new line that was there before the add. One
    // line was counted then and one is counted now, so the lost add did not go in.
    fake->script(cart(), Answer::respond(200, serverCart(true, 1).dump()), "GET");
    auto first = std::make_shared<Result<std::shared_ptr<AddedPackageToCartEntity>>>();
    screenStopsWaitingDuring([&](const auto&) {
        auto [success, failure] = into(first);
        CartRepositoryImpl().addPackage(success, failure, countingStatusBlock());
    });
    // The held summary read ran to its end, so the count of one was taken before the post went out
    // and lost its connection.
    EXPECT_TRUE(fake->cancelledTasks().empty());
    ASSERT_TRUE(first->error) << "the add's connection was lost";

    fake->scriptPrefix(cart("CURRENT/packages"), Answer::respond(200, R"({"packages":[{"packageId":"PK-9"}]})"),
                       "POST");
    // Drops the lost post from the list, so the count below covers the next try alone.
    fake->clearRequests();
    auto next = add();
    ASSERT_TRUE(next.value) << (next.error ? static_cast<int>(next.error->errorConstant) : -1);
    std::size_t posts = 0;
    for (const auto& request : fake->requests()) posts += request.method == "POST";
    EXPECT_EQ(posts, 1u) << "the line that was not added is sent";
    ASSERT_EQ(next.value->packages.size(), 1u);
    EXPECT_EQ(next.value->packages[0].packageId, "PK-9");
}

// A refusal is no open fate: nothing is read and the next add is sent at
// once. A cart that cannot be read on the next try fails it, and nothing is
// sent until it can be read.
TEST_F(CartRepositoryTest, ARefusedAddIsTriedAgainAtOnceAndAnUnreadableCartHoldsTheNextTryBack) {
    chooseUpgrade();
    fake->scriptPrefix(cart("CURRENT/packages"),
                       Answer::respond(409, R"({"error":{"errors":[{"code":"CART_LOCKED","message":"Locked."}]}})"),
                       "POST");
    auto refused = add();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "CART_LOCKED");
    EXPECT_EQ(fake->requestCount(), 1u) << "nothing read";
    EXPECT_TRUE(add().error);
    // One request per refused add: no read of the cart comes between the two posts.
    EXPECT_EQ(fake->requestCount(), 2u) << "sent again at once";

    fake->clearScript();
    fake->scriptPrefix(cart("CURRENT/packages"), Answer::timeout(), "POST");
    // The read after the timed-out post fails as well, so the fate of the add stays open.
    fake->script(cart(), Answer::failure(platform::HttpError::notConnectedToInternet), "GET");
    fake->clearRequests();
    EXPECT_EQ(add().error->errorConstant, ErrorConstants::error_NETWORK_TIMEOUT);
    // The post and the failed cart read make two. The next add makes one more, again a read that
    // fails, and stops there.
    ASSERT_EQ(fake->requestCount(), 2u);
    auto held = add();
    ASSERT_TRUE(held.error);
    EXPECT_EQ(held.calls, 1);
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(fake->lastRequest()->method, "GET") << "no second post while the cart cannot be read";

    // Now the cart can be read and holds P1 for the chosen line, so the third try is answered from
    // it without a post.
    fake->script(cart(), Answer::respond(200, serverCart(true, 0).dump()), "GET");
    fake->script(cart("CURRENT/summary"), Answer::respond(200, CartFixtures::summary("10001").dump()), "GET");
    auto settled = add();
    ASSERT_TRUE(settled.value);
    EXPECT_EQ(settled.value->packages.at(0).packageId, "P1");
    std::size_t posts = 0;
    for (const auto& request : fake->requests()) posts += request.method == "POST";
    // Counted since the requests were last cleared, so this covers all three tries.
    EXPECT_EQ(posts, 1u) << "only the post whose answer was lost";
}

TEST_F(CartRepositoryTest, PackageChangesNeedTheCartIdAndDropTheCartAfterwards) {
    auto remove = [this](const std::string& packageId) {
        return runVoid([&](auto success, auto failure) {
            CartRepositoryImpl().deletePackage(packageId, success, failure, countingStatusBlock());
        });
    };
    // The id has a space and a slash, and the package id below a question mark. Left as they are,
    // the slash would start another path segment and the question mark a query, so they must
    // arrive as %20, %2F and %3F.
    ShoppingCartEntity::shared()->cartID = "CART 1/x";
    fillDependentCaches();
    // The body is not JSON, yet the delete and the update both succeed: a package change goes by
    // the status and does not decode the answer.
    fake->scriptPrefix(gateway(kCarts), Answer::respond(200, "not read"));
    EXPECT_TRUE(remove("P?1").value);
    ASSERT_TRUE(fake->lastRequest());
    EXPECT_EQ(fake->lastRequest()->method, "DELETE");
    // Path values are encoded for their place.
    EXPECT_EQ(fake->lastRequest()->url, cart("CART%201%2Fx/packages/P%3F1"));
    EXPECT_FALSE(fake->lastRequest()->body);
    expectDependentCachesDropped();

    // The first delete also dropped the cart id, so this one has no path to send to and fails
    // before a request.
    auto again = remove("P1");
    EXPECT_EQ(again.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 1u);

    // The id has to be set again after the delete, because an update needs it for its path too.
    ShoppingCartEntity::shared()->cartID = "CART-1";
    chooseUpgrade();
    auto update = runVoid([this](auto success, auto failure) {
        CartRepositoryImpl().updatePackage("P2", success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(update.value);
    ASSERT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(fake->lastRequest()->method, "PUT");
    EXPECT_EQ(fake->lastRequest()->url, cart("CART-1/packages/P2"));
    ASSERT_TRUE(fake->lastRequest()->body);
    // Checks just the start of the body: the package type UPG comes from the session's upgrade
    // flow.
    EXPECT_EQ(fake->lastRequest()->body->rfind(R"({"packages":[{"packageType":"UPG")", 0), 0u);
    // An update keeps the shopping session.
    EXPECT_TRUE(ShoppingEntity::shared()->itemId);
}

TEST_F(CartRepositoryTest, AZipChangeDropsWhatWasPricedForTheOldZip) {
    fillDependentCaches();
    fake->script(cart(), Answer::respond(200, "{}"), "PUT");
    auto changed = runVoid([this](auto success, auto failure) {
        CartRepositoryImpl().updateCart(CartRequestEntity(""), success, failure, countingStatusBlock());
    });
    EXPECT_TRUE(changed.value);
    ASSERT_TRUE(fake->lastRequest() && fake->lastRequest()->body);
    EXPECT_EQ(*fake->lastRequest()->body, R"({"shoppingZipCode":""})");
    EXPECT_FALSE(cached(CacheNames::cartDetails));
    EXPECT_FALSE(cached(CacheNames::cartSummary));
    EXPECT_FALSE(cached(CacheNames::cartStatus, "CART-1"));
    // A zip change drops what was read of the cart itself, while the shipping entry stays. A
    // delete or a successful add drops that as well.
    EXPECT_TRUE(cached(CacheNames::salesShipping, "CART-1"));
}

// The parameters keep a fixed order, subscriptionId before uid. Whichever comes first takes the
// question mark and the other the ampersand; with neither, the URL comes back unchanged.
TEST(CartDataStoreNetwork, TheAddQueryCarriesTheLineAndTheReservation) {
    const std::string url = "https://g/p";
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, 7, std::string("S1")), url + "?subscriptionId=S1&uid=7");
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, 7, std::nullopt), url + "?uid=7");
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, std::nullopt, std::string("S1")), url + "?subscriptionId=S1");
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, std::nullopt, std::nullopt), url);
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, 7, std::string("")), url + "?subscriptionId=&uid=7");
    // The value is encoded before it is joined on. Otherwise the ampersand in the id would end it
    // early, and the server would read a uid of 9 that nobody passed.
    EXPECT_EQ(CartDataStoreNetwork::getURLForAddPackage(url, std::nullopt, std::string("S 1&uid=9")),
              url + "?subscriptionId=S%201%26uid%3D9");
}

} // namespace cart_repository_impl_tests
} // namespace rizirara::testing
