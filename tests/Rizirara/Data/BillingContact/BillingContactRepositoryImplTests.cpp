/*
 * Tests reading, changing and validating a billing contact, and what this does to the caches. A
 * contact is cached per account when it is read. An accepted change removes the cached contact,
 * profile and subscriber list; a partly accepted one is reported as an error yet still removes
 * contact and profile; a refused one leaves both in place. The helpers read, put and moveLines
 * each start one interactor call, run the loop until idle and check that exactly one callback ran.
 * Tests that watch a cache being emptied fill it first through cacheContactAndProfile.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/BillingFixture.hpp"

namespace rizirara::testing {
namespace billing_contact_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class BillingContactTest : public BillingFixture {
protected:
    std::string contactURL() const { return gateway("/api/digital/accounts/100000001/billing-contact"); }
    std::string validationURL() const { return gateway("/api/digital/address-validations"); }
    std::string lineContactURL() const { return gateway("/api/digital/accounts/100000001/subscriber-contact"); }

    static json addressJSON(const std::string& city = "Springfield") {
        return {{"address1", "1 Main"}, {"city", city}, {"state", "IL"}, {"zip", "62701"}};
    }
    static std::string contactJSON(const std::string& city = "Springfield") {
        return json{{"firstName", "Alex"}, {"address", addressJSON(city)}, {"subscriberCountNotMatchingBillingAddress", 0}}
            .dump();
    }
    // Uses Chatham where addressJSON uses Springfield, so a test can tell an address that was sent
    // from one that was served.
    static std::shared_ptr<BillingAddressEntity> address(const std::string& city = "Chatham") {
        return std::make_shared<BillingAddressEntity>(std::nullopt, "2 Oak", std::nullopt, city, std::nullopt, "IL",
                                                      "62629");
    }
    // The trailing false is what the PUT body carries as forceUpdate.
    static std::shared_ptr<BillingContactEntity> contact(std::string firstName = "Alex") {
        return std::make_shared<BillingContactEntity>(std::nullopt, std::move(firstName), std::string("Rivera"),
                                                      address(), "5555550100", false);
    }

    std::shared_ptr<Outcome<std::shared_ptr<BillingContactEntity>>> read() {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<BillingContactEntity>>>();
        BillingContactInteractorImpl().getBillingContact(succeedInto(outcome), failInto(outcome),
                                                         countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    std::string readCity() {
        auto outcome = read();
        // value holds a pointer, hence the two dereferences. A failed read gives "failed", so
        // comparing the result with a city name also catches errors.
        return outcome->value ? (*outcome->value)->address->city : std::string("failed");
    }
    std::shared_ptr<Outcome<>> put(std::shared_ptr<BillingContactEntity> entity) {
        auto outcome = std::make_shared<Outcome<>>();
        BillingContactInteractorImpl().putBillingContact(std::move(entity), doneInto(outcome), failInto(outcome),
                                                         countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    std::shared_ptr<Outcome<>> moveLines() {
        auto outcome = std::make_shared<Outcome<>>();
        BillingContactInteractorImpl().putSubscriberContact(std::make_shared<SubscriberContactEntity>(address()),
                                                            doneInto(outcome), failInto(outcome),
                                                            countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(outcome->calls, 1);
        return outcome;
    }
    // A cached contact and a cached profile, as a screen leaves them.
    void cacheContactAndProfile() {
        // Bound to GET because tests script a separate PUT answer for the same URL.
        fake->script(contactURL(), Answer::respond(200, contactJSON("Springfield")), "GET");
        EXPECT_EQ(readCity(), "Springfield");
        ProfileCache::save(kAccount, kLine, R"({"billingContact":{}})");
        // ASSERT_TRUE needs a function that returns void, and a failure here ends this helper, not
        // the test that called it.
        ASSERT_TRUE(ProfileCache::load(kAccount, kLine));
        GatewayCache::saveBody(CacheNames::allSubscribers, kAccount, R"([{"id":"SUB-1"}])");
        ASSERT_TRUE(GatewayCache::load(CacheNames::allSubscribers, kAccount));
    }
};

TEST_F(BillingContactTest, TheContactIsCachedPerAccount) {
    fake->script(contactURL(), Answer::respond(200, contactJSON()));
    EXPECT_EQ(readCity(), "Springfield");
    EXPECT_EQ(readCity(), "Springfield");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Another account asks its own; an answer that does not decode is not kept.
    useAccount(kOtherAccount);
    fake->script(gateway("/api/digital/accounts/100000004/billing-contact"),
                 Answer::respond(200, R"({"address":{"address1":"1 Main"}})"));
    // The address has no city, state or zip, and the read fails as a parse error instead of
    // returning a partly filled contact.
    EXPECT_EQ(read()->category(), ErrorConstants::error_PARSER);
    EXPECT_FALSE(GatewayCache::load(CacheNames::billingContact, kOtherAccount));
    // A failed read for one account leaves the other account's entry alone.
    EXPECT_TRUE(GatewayCache::load(CacheNames::billingContact, kAccount));
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(BillingContactTest, AnAcceptedChangeDropsTheCachedContactAndProfiles) {
    signIn();
    cacheContactAndProfile();
    fake->script(contactURL(), Answer::respond(204), "PUT");
    auto saved = put(contact());
    EXPECT_TRUE(saved->value);
    // This URL has received the GET that filled the cache and then the PUT, so the last request is
    // the change.
    const auto sent = requestsTo(contactURL()).back();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(bodyOf(sent)["address"]["city"], "Chatham");
    EXPECT_EQ(bodyOf(sent)["forceUpdate"], false);
    EXPECT_FALSE(ProfileCache::load(kAccount, kLine));
    EXPECT_FALSE(GatewayCache::load(CacheNames::allSubscribers, kAccount)) << "a billing change may move the lines";

    fake->script(contactURL(), Answer::respond(200, contactJSON("Chatham")), "GET");
    EXPECT_EQ(readCity(), "Chatham");
    // The GET that filled the cache, the PUT, and a new GET, which shows that the contact was no
    // longer cached.
    EXPECT_EQ(requestsTo(contactURL()).size(), 3u);
}

// A 207 means that part of the change was taken. The caller gets an error with its own code and no
// message, but contact and profile are dropped as after a full success, since the stored addresses
// may no longer hold.
TEST_F(BillingContactTest, APartialChangeIsReportedAndStillDropsWhatItChanged) {
    signIn();
    cacheContactAndProfile();
    fake->script(contactURL(), Answer::respond(207), "PUT");
    auto partial = put(contact());
    EXPECT_EQ(partial->category(), ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(partial->code(), "ADDRESS_CHANGE_PARTIAL_SUCCESS");
    EXPECT_EQ(partial->error->statusCode, 207);
    EXPECT_FALSE(partial->error->message);
    EXPECT_FALSE(GatewayCache::load(CacheNames::billingContact, kAccount));
    EXPECT_FALSE(ProfileCache::load(kAccount, kLine));

    // The same for moving lines, which the server may also take in part.
    cacheContactAndProfile();
    // The caches were filled again just above; otherwise the check after the move would hold
    // without the move having done anything.
    fake->script(lineContactURL(), Answer::respond(207), "PUT");
    EXPECT_EQ(moveLines()->code(), "ADDRESS_CHANGE_PARTIAL_SUCCESS");
    EXPECT_FALSE(GatewayCache::load(CacheNames::billingContact, kAccount));
}

// After a 400 the cached copies still count as current, so both remain, and the server's code and
// message reach the caller as they are.
TEST_F(BillingContactTest, ARefusedChangeKeepsTheCache) {
    signIn();
    cacheContactAndProfile();
    fake->script(contactURL(), Answer::respond(400, R"({"errors":[{"code":"BC-1","message":"Bad zip"}]})"), "PUT");
    auto refused = put(contact());
    EXPECT_EQ(refused->code(), "BC-1");
    EXPECT_EQ(refused->error->message, "Bad zip");
    EXPECT_TRUE(GatewayCache::load(CacheNames::billingContact, kAccount));
    EXPECT_TRUE(ProfileCache::load(kAccount, kLine));
}

TEST_F(BillingContactTest, AContactThatCannotBeWrittenIsNotSent) {
    signIn();
    // The byte 0xff never occurs in UTF-8, so the contact cannot be written as JSON and the call
    // fails before a request is made. A hex escape takes in every hex digit that follows it, so
    // here it has to end the literal.
    auto saved = put(contact("Al\xff"));
    EXPECT_EQ(saved->category(), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);

    auto outcome = std::make_shared<Outcome<std::shared_ptr<AddressValidationEntity>>>();
    // Validation follows the same rule with the bad byte in the city; 0xfe is not valid in UTF-8
    // either.
    BillingContactInteractorImpl().validateAddress(address("Spring\xfe"), succeedInto(outcome), failInto(outcome),
                                                   nullptr);
    loop->runUntilIdle();
    EXPECT_EQ(outcome->category(), ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(BillingContactTest, TheBillingAddressGoesThroughTheStatusBlockOnceOrTwice) {
    fake->script(contactURL(), Answer::respond(200, contactJSON("Springfield")));
    // Within this test the name hides the fixture's address(). A failed call shows up as an empty
    // city.
    auto address = [&] {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<BillingAddressEntity>>>();
        BillingContactInteractorImpl().getBillingAddress(succeedInto(outcome), failInto(outcome),
                                                         countingStatusBlock());
        loop->runUntilIdle();
        return outcome->value ? (*outcome->value)->city : std::string();
    };
    EXPECT_EQ(address(), "Springfield");
    // The call that had to fetch the contact used the status block twice; the next one finds it
    // cached and uses it once, taking the count from 2 to 3.
    EXPECT_EQ(statusBlockCalls, 2);
    EXPECT_EQ(address(), "Springfield");
    EXPECT_EQ(statusBlockCalls, 3);
    EXPECT_EQ(fake->requestCount(), 1u);
}

TEST_F(BillingContactTest, ValidationPostsTheAddressAndNeedsSuggestions) {
    // The first answer carries a suggestion although the address is not valid; the second calls
    // the address valid but has no suggestions.
    fake->script(validationURL(), {Answer::respond(200, json{{"valid", false}, {"suggestions", {addressJSON("Chatham")}}}.dump()),
                                   Answer::respond(200, R"({"valid":true})")});
    auto validate = [&] {
        auto outcome = std::make_shared<Outcome<std::shared_ptr<AddressValidationEntity>>>();
        BillingContactInteractorImpl().validateAddress(address(), succeedInto(outcome), failInto(outcome),
                                                       countingStatusBlock());
        loop->runUntilIdle();
        return outcome;
    };
    auto suggested = validate();
    ASSERT_TRUE(suggested->value);
    EXPECT_EQ((*suggested->value)->addressSuggestions.at(0)->city, "Chatham");
    const auto sent = fake->lastRequest();
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(bodyOf(*sent)["city"], "Chatham");
    // Without suggestions the answer does not decode, even though valid is true.
    EXPECT_EQ(validate()->category(), ErrorConstants::error_PARSER);
}

TEST_F(BillingContactTest, MovingLinesPutsTheLineContactOfTheCurrentAccount) {
    signIn();
    cacheContactAndProfile();
    fake->script(lineContactURL(), Answer::respond(200), "PUT");
    EXPECT_TRUE(moveLines()->value);
    const auto sent = requestsTo(lineContactURL()).at(0);
    EXPECT_EQ(sent.method, "PUT");
    // The expected body is the address as the entity itself writes it, placed under the address
    // key. Comparing parsed JSON keeps key order and spacing out of the check.
    EXPECT_EQ(bodyOf(sent), (json{{"address", json::parse(*veltro::BaseEntity::getJSONData(*address()))}}));
    EXPECT_FALSE(GatewayCache::load(CacheNames::billingContact, kAccount));
    EXPECT_FALSE(ProfileCache::load(kAccount, kLine));
    EXPECT_FALSE(GatewayCache::load(CacheNames::allSubscribers, kAccount)) << "the lines' addresses are read anew";
}

} // namespace billing_contact_repository_impl_tests
} // namespace rizirara::testing
