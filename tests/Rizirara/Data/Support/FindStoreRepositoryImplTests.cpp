/*
 * Drives FindStoreInteractor against a scripted network and checks the URLs it builds, the way
 * answers and errors are mapped, and how appointments are cached. Requests draw on shared state:
 * the session's account, the current line and the shared shopping cart, all of which the fixture
 * resets before each test. Calls finish when `loop` is run until idle, so a test drains it before
 * reading the last URL or the recorded Result. Some tests keep one interactor across calls and
 * others make a new one per call; the difference matters, because an interactor holds on to the
 * line it first used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/Support/FindStore/FindStoreDataStoreNetwork.hpp"
#include "Rizirara/Data/Support/FindStore/FindStoreRepositoryImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace find_store_repository_impl_tests {

using veltro::ErrorConstants;

constexpr const char* kStores = R"({"storesInfo":[{"storeId":"S1","name":"One","address":{"address1":"1 Main","city":"Lenexa","state":"KS","zip":"66211"},"latitude":"38.9","longitude":"-94.6","timezone":"CST","phone":"1"}]})";

class FindStoreTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        use("100000001", "SUB-1");
        // The cart is shared state, so a fresh one is set for each test. The test of missing carts
        // depends on finding neither cart details nor a cart id left behind by another test.
        ShoppingCartEntity::setShared(std::make_shared<ShoppingCartEntity>());
    }
    // Switches the account and the current line together. SetUp uses it for the starting state,
    // and a test can call it again to change lines midway.
    static void use(const std::string& account, const std::string& line) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(line);
    }
    // The line is part of the path here and the account is fixed, so an account other than
    // 100000001 passed to `use` would not match these URLs.
    std::string storesPath(const std::string& query, const std::string& line = "SUB-1") const {
        return gateway("/api/digital/mobile/v1/stores/accounts/100000001/subscriptions/" + line + "/stores?" + query);
    }
    // The inventory search has no line in its path; the line travels in the query as subscriberId.
    std::string inventoryPath(const std::string& query) const {
        return gateway("/api/digital/mobile/v1/stores/accounts/100000001/stores?" + query);
    }
    struct Result {
        int calls = 0;
        std::shared_ptr<FindStoreEntity> stores;
        std::optional<FindStoreInteractorProtocol::AppointmentDays> days;
        std::optional<bool> flag;
        std::shared_ptr<ErrorEntity> error;
    };
    // Callbacks share ownership of this object and add to the same counter, so the expected
    // `calls` values in a test are running totals over its requests.
    std::shared_ptr<Result> result = std::make_shared<Result>();
    FindStoreRepository::StoresBlock onStores() {
        return [r = result](auto value) { ++r->calls; r->stores = value; };
    }
    FailureBlock onFailure() {
        return [r = result](auto error) { ++r->calls; r->error = error; };
    }
    // Gives an empty string while nothing has been sent, so a URL check then fails with a plain
    // mismatch instead of dereferencing a null request.
    std::string lastURL() const { return fake->lastRequest() ? fake->lastRequest()->url : ""; }
};

TEST_F(FindStoreTest, SearchPlacesBecomeQueryValues) {
    struct Case {
        std::optional<double> latitude, longitude;
        std::optional<std::string> text;
        // Blanks at the ends are dropped from an address in this query, and its letter case is
        // kept.
        std::string allStores;   // query of the plain search
        // Here the address is lower-cased, blanks at the ends stay as %20, and commas and dots are
        // not encoded: "St. Louis " becomes st.%20louis%20.
        std::string inventory;   // place part of the inventory search
    };
    // Two coordinates win over the text, while one alone is ignored. Text of five digits, or five
    // digits, a dash and four digits, is sent as zipCode and other text as address. The match is
    // made before trimming: " 66211" goes out as an address although the plain search then drops
    // its blank. Whole numbers keep a decimal (39 gives 39.0), and 0.00001 is written as 1e-05.
    const Case cases[] = {
        {38.9, -94.6, "66211", "latitude=38.9&longitude=-94.6", "latitude=38.9&longitude=-94.6"},
        {39, 0.00001, std::nullopt, "latitude=39.0&longitude=1e-05", "latitude=39.0&longitude=1e-05"},
        // Plain decimals from 0.0001 up, near the equator and the prime meridian too.
        {0.0005, -0.0001, std::nullopt, "latitude=0.0005&longitude=-0.0001", "latitude=0.0005&longitude=-0.0001"},
        {38.9, std::nullopt, "66211", "zipCode=66211", "zipCode=66211"},
        {std::nullopt, std::nullopt, "66211-1234", "zipCode=66211-1234", "zipCode=66211-1234"},
        {std::nullopt, std::nullopt, "6621", "address=6621", "address=6621"},
        {std::nullopt, std::nullopt, "66211-12", "address=66211-12", "address=66211-12"},
        {std::nullopt, std::nullopt, " 66211", "address=66211", "address=%2066211"},
        // An address with blanks goes to the plain search with every character
        // but its letters and digits encoded.
        {std::nullopt, std::nullopt, "Overland Park, KS", "address=Overland%20Park%2C%20KS",
         "address=overland%20park,%20ks"},
        {std::nullopt, std::nullopt, "St. Louis ", "address=St%2E%20Louis", "address=st.%20louis%20"},
        {std::nullopt, std::nullopt, "Olathe", "address=Olathe", "address=olathe"},
        // A typed "&" or "=" stays inside the address value.
        {std::nullopt, std::nullopt, "a&zipCode=1", "address=a%26zipCode%3D1", "address=a%26zipcode%3D1"},
        {std::nullopt, std::nullopt, std::nullopt, "", ""},
    };
    // The inventory search takes its device ids from the cart, joined by "|", which appears as %7C
    // in the URL: A1 and B2 give A1%7CB2. The plain search needs no cart.
    ShoppingCartEntity::shared()->cartDetailsEntity =
        veltro::BaseEntity::parse<CartDetailsEntity>(CartFixtures::cart({"A1", "B2"}).dump());
    for (const auto& c : cases) {
        // No answer is scripted, as this test looks at what was sent and not at the outcome. The
        // loop is drained after each call so that the last URL belongs to that call.
        FindStoreInteractor().getAllStores(c.latitude, c.longitude, c.text, onStores(), onFailure(), countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(lastURL(), storesPath(c.allStores)) << c.text.value_or("-");
        FindStoreInteractor().getStoresWithInventory(c.latitude, c.longitude, c.text, onStores(), onFailure(),
                                                     countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(lastURL(), inventoryPath("subscriberId=SUB-1&deviceIds=A1%7CB2&" + c.inventory)) << c.text.value_or("-");
        EXPECT_EQ(fake->lastRequest()->method, "GET");
    }
}

TEST_F(FindStoreTest, AMissingPlaceOrCartFailsBeforeAnyRequest) {
    FindStoreInteractor interactor;
    // An empty text without coordinates is refused here, while the missing text in the last row of
    // the table above still sends a search with an empty query.
    interactor.getAllStores(std::nullopt, std::nullopt, "", onStores(), onFailure(), countingStatusBlock());
    // One coordinate without the other is no place, and the empty text offers nothing to fall back
    // on.
    interactor.getAllStores(38.9, std::nullopt, "", onStores(), onFailure(), countingStatusBlock());
    // No cart details: fails even with a valid place.
    interactor.getStoresWithInventory(38.9, -94.6, std::nullopt, onStores(), onFailure(), countingStatusBlock());
    // No cart id.
    interactor.getStoreAppointments("S9", [r = result](auto) { ++r->calls; }, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    // Each of the four calls reports failure once. The Result holds a single error, the last one
    // delivered, so this count is what covers the other three.
    EXPECT_EQ(result->calls, 4);
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(result->error->statusCode, 999);
    // The status block and the network are both untouched, so the checks on place and cart come
    // before either.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);

    // Both coordinates with an empty text still search.
    fake->scriptPrefix(gateway("/api/digital/mobile/v1/stores"), Answer::respond(200, kStores));
    interactor.getAllStores(38.9, -94.6, "", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(result->stores);
    EXPECT_EQ(result->stores->stores->at(0).storeId, "S1");
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(FindStoreTest, AnswersAndFailuresAreMapped) {
    // The first answer has status 200 but an object where the list of stores belongs, which gives
    // a parser error. The second is a server failure whose code and message are carried over from
    // its body.
    fake->script(storesPath("zipCode=66211"), {Answer::respond(200, R"({"storesInfo":{}})"),
                                               Answer::respond(500, R"({"code":"STORE-1","message":"down"})")});
    FindStoreInteractor interactor;
    interactor.getAllStores(std::nullopt, std::nullopt, "66211", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_PARSER);
    // The same search again reaches the second scripted answer, and its error replaces the parser
    // error in the Result.
    interactor.getAllStores(std::nullopt, std::nullopt, "66211", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(result->error->code, "STORE-1");
    EXPECT_EQ(result->error->message, "down");
    EXPECT_EQ(result->calls, 2);

    // Any 2xx answer sets the favourite; it is a PUT with the store id.
    fake->scriptPrefix(gateway("/api/digital/mobile/v1/stores/accounts/100000001/subscriptions/SUB-1/favorite-store"),
                       Answer::respond(204, "not json"));
    // The store id is passed on unchanged into the query, and the reply body, which is not JSON,
    // does not stop the success callback.
    interactor.setFavoriteStore("NOTSET", [r = result](bool v) { ++r->calls; r->flag = v; }, onFailure(),
                                countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(result->flag, true);
    EXPECT_EQ(fake->lastRequest()->method, "PUT");
    EXPECT_EQ(lastURL(), gateway("/api/digital/mobile/v1/stores/accounts/100000001/subscriptions/SUB-1/favorite-store?storeId=NOTSET"));
}

TEST_F(FindStoreTest, ARepositoryKeepsTheLineOfItsFirstRequest) {
    fake->scriptPrefix(gateway("/api/digital/mobile/v1/stores"), Answer::respond(200, kStores));
    FindStoreInteractor interactor;
    interactor.getAllStores(std::nullopt, std::nullopt, "66211", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    // The current line changes while the interactor lives on. Its next search still names SUB-1,
    // and the new interactor further down is the first to name SUB-2, so code that must follow a
    // change of line needs a new interactor.
    use("100000001", "SUB-2");
    interactor.getAllStores(std::nullopt, std::nullopt, "66211", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(lastURL(), storesPath("zipCode=66211"));
    FindStoreInteractor().getAllStores(std::nullopt, std::nullopt, "66211", onStores(), onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(lastURL(), storesPath("zipCode=66211", "SUB-2"));
}

TEST_F(FindStoreTest, AppointmentsAreCachedPerCartAndStoreAndGroupedByDay) {
    const std::string path = gateway("/api/digital/mobile/v1/stores/accounts/100000001/stores/S9/appointments");
    // Of the four slots the one that is not a date is dropped without failing the answer. The
    // other three fall into two groups: two slots on the 19th and one on the 20th.
    fake->script(path, Answer::respond(200, R"([{"appointmentAvailable":"2019-09-19T10:00:00.000+0000"},
        {"appointmentAvailable":"2019-09-19T14:00:00.000+0000"},{"appointmentAvailable":"not a date"},
        {"appointmentAvailable":"2019-09-20T09:00:00.000+0000"}])"));
    ShoppingCartEntity::shared()->cartID = "C1";
    auto onDays = [r = result](auto days) { ++r->calls; r->days = days; };
    FindStoreInteractor().getStoreAppointments("S9", onDays, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(result->days);
    ASSERT_EQ(result->days->size(), 2u);
    // The first group is the 19th, the day with two slots, and they come in ascending order.
    const auto& first = result->days->begin()->second;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_LT(first[0], first[1]);
    // The key of a group equals what getCurrentDate gives for a slot in it, so a caller can find a
    // slot's group with the same function.
    EXPECT_EQ(veltro::getCurrentDate(first[0]), result->days->begin()->first);

    // Same cart and store: from the cache, without the status block.
    FindStoreInteractor().getStoreAppointments("S9", onDays, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
    // Another cart asks the server.
    ShoppingCartEntity::shared()->cartID = "C2";
    FindStoreInteractor().getStoreAppointments("S9", onDays, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    // The cart id is part of the cache key: the same store S9 under C2 misses the copy kept for C1
    // and sends a second request.
    EXPECT_EQ(fake->requestCount(), 2u);
    // Three calls gave three answers, the cached one included, though two requests were sent.
    EXPECT_EQ(result->calls, 3);
    // Plainly joined, both pairs would read "C12S", and one cart could be given the appointments
    // kept for another. The suffix has to keep the two parts apart.
    EXPECT_NE(FindStoreRepositoryImpl::appointmentsKeySuffix("C1", "2S"), FindStoreRepositoryImpl::appointmentsKeySuffix("C12", "S"));
}

TEST_F(FindStoreTest, AnUnreadableAppointmentsAnswerIsAskedForAgain) {
    const std::string path = gateway("/api/digital/mobile/v1/stores/accounts/100000001/stores/S9/appointments");
    // The first body is an object and not a list, so it cannot be read. The second is a valid list
    // with no slots.
    fake->script(path, {Answer::respond(200, R"({"appointmentAvailable":"x"})"), Answer::respond(200, "[]")});
    ShoppingCartEntity::shared()->cartID = "C1";
    auto onDays = [r = result](auto days) { ++r->calls; r->days = days; };
    FindStoreInteractor().getStoreAppointments("S9", onDays, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_PARSER);
    // If the unreadable answer had been cached, this call would not reach the server and the empty
    // list would never arrive.
    FindStoreInteractor().getStoreAppointments("S9", onDays, onFailure(), countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(result->days);
    // An empty list counts as success with no days, not as a failure.
    EXPECT_TRUE(result->days->empty());
    EXPECT_EQ(fake->requestCount(), 2u);
}

} // namespace find_store_repository_impl_tests
} // namespace rizirara::testing
