/*
 * Checks the store endpoints: account, subscription and store ids go into path segments, while the
 * search itself goes into the query. A SearchQuery is built first, by coordinates, zip code,
 * address or inventory, and handed to the endpoint factory, which places it behind the path. The
 * tests cover the plain URLs in two languages, values with reserved characters at each place they
 * can appear, and an environment without a gateway link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/FindStoreEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace find_store_end_point_tests {

using Query = FindStoreEndPoint::SearchQuery;

class FindStoreEndPointTest : public testing::EndPointTestEnvironment {};

TEST_F(FindStoreEndPointTest, EveryCaseInBothLanguages) {
    loadBilingualEnvironment();
    // `path` is the URL after the gateway link; `endpointCase` is compared too, since three rows
    // share the getStores case and differ in their query alone.
    struct Case {
        FindStoreEndPoint endpoint;
        FindStoreEndPoint::Case endpointCase;
        const char* path;
        HttpMethod method;
    };
    // Values are passed on as given: an empty address still yields "address=", and "NOTSET" is
    // sent like any store id. getFavoriteStores is a PUT despite its name. An inventory query
    // wraps another query, whose parameters follow deviceIds; the comma between device ids is not
    // encoded.
    const std::vector<Case> cases{
        {FindStoreEndPoint::getStores("A1", "S2", Query::coordinates("40.7128", "-74.006")),
         FindStoreEndPoint::Case::getStores,
         "/api/digital/mobile/v1/stores/accounts/A1/subscriptions/S2/stores?latitude=40.7128&longitude=-74.006",
         HttpMethod::GET},
        {FindStoreEndPoint::getStores("A1", "S2", Query::zipCode("10001")), FindStoreEndPoint::Case::getStores,
         "/api/digital/mobile/v1/stores/accounts/A1/subscriptions/S2/stores?zipCode=10001", HttpMethod::GET},
        {FindStoreEndPoint::getStores("A1", "S2", Query::address("")), FindStoreEndPoint::Case::getStores,
         "/api/digital/mobile/v1/stores/accounts/A1/subscriptions/S2/stores?address=", HttpMethod::GET},
        {FindStoreEndPoint::getFavoriteStores("A1", "S2", "ST9"), FindStoreEndPoint::Case::getFavoriteStores,
         "/api/digital/mobile/v1/stores/accounts/A1/subscriptions/S2/favorite-store?storeId=ST9", HttpMethod::PUT},
        {FindStoreEndPoint::getFavoriteStores("A1", "S2", "NOTSET"), FindStoreEndPoint::Case::getFavoriteStores,
         "/api/digital/mobile/v1/stores/accounts/A1/subscriptions/S2/favorite-store?storeId=NOTSET", HttpMethod::PUT},
        {FindStoreEndPoint::getStoresWithInventory(
             "A1", Query::inventory("S2", "D1,D2", Query::coordinates("40.7", "-74.0"))),
         FindStoreEndPoint::Case::getStoresWithInventory,
         "/api/digital/mobile/v1/stores/accounts/A1/stores?subscriberId=S2&deviceIds=D1,D2&latitude=40.7&longitude=-74.0",
         HttpMethod::GET},
        {FindStoreEndPoint::getStoreAppointments("A1", "ST9"), FindStoreEndPoint::Case::getStoreAppointments,
         "/api/digital/mobile/v1/stores/accounts/A1/stores/ST9/appointments", HttpMethod::GET},
    };
    for (const auto& language : kLanguages) {
        // The cases above were built before any language was set, so the link has to be looked up
        // when endpointString() is called.
        setLanguages({language.tag});
        for (const auto& c : cases) {
            const EndPointProtocol& endpoint = c.endpoint;
            // Both parts are C strings, so one is made a std::string before "+" can join them.
            EXPECT_EQ(endpoint.endpointString(), std::string(language.muleBase) + c.path) << language.tag;
            EXPECT_EQ(endpoint.method(), c.method) << c.path;
            EXPECT_EQ(c.endpoint.endpointCase(), c.endpointCase) << c.path;
        }
    }
}

// Each value is tried as a path segment and as a query value, with an expected text for either
// place. For "x?y=1#z" the segment is x%3Fy=1%23z and the query value x?y%3D1%23z: "?" would end a
// path but may stand in a query, while "=" is the other way round.
TEST_F(FindStoreEndPointTest, HostileValuesStayInsideTheirSegmentOrValue) {
    // Without a Spanish link the base link serves every language, so the test need not set one.
    loadEnvironments({environment("bare", "ST1", link("Mule", "https://mule.example"))});
    struct Case {
        const char* value;
        const char* segment;
        const char* queryValue;
    };
    const std::string base = "https://mule.example/api/digital/mobile/v1/stores/accounts/";
    // ".." is encoded only as a segment, where it would mean the parent folder; in a query it has
    // no such meaning and stays. A space becomes %20 in both places, not "+".
    for (const auto& c : {
             Case{"a/b", "a%2Fb", "a/b"},
             Case{"../x", "..%2Fx", "../x"},
             Case{"..", "%2E%2E", ".."},
             Case{"x?y=1#z", "x%3Fy=1%23z", "x?y%3D1%23z"},
             Case{"a&b=c", "a&b=c", "a%26b%3Dc"},
             Case{"main st 5", "main%20st%205", "main%20st%205"},
         }) {
        const std::string seg = c.segment;
        const std::string q = c.queryValue;
        // The same value fills two segments and the address, so one URL shows both encodings side
        // by side.
        EXPECT_EQ(FindStoreEndPoint::getStores(c.value, c.value, Query::address(c.value)).endpointString(),
                  base + seg + "/subscriptions/" + seg + "/stores?address=" + q)
            << c.value;
        EXPECT_EQ(FindStoreEndPoint::getStores("A", "S", Query::zipCode(c.value)).endpointString(),
                  base + "A/subscriptions/S/stores?zipCode=" + q)
            << c.value;
        // Coordinates are texts, not numbers, and are encoded like other query values. The "&"
        // before longitude belongs to the query and must stay as it is, while an "&" inside a
        // value becomes %26.
        EXPECT_EQ(FindStoreEndPoint::getStores("A", "S", Query::coordinates(c.value, c.value)).endpointString(),
                  base + "A/subscriptions/S/stores?latitude=" + q + "&longitude=" + q)
            << c.value;
        EXPECT_EQ(FindStoreEndPoint::getFavoriteStores(c.value, c.value, c.value).endpointString(),
                  base + seg + "/subscriptions/" + seg + "/favorite-store?storeId=" + q)
            << c.value;
        // The inner address query is encoded once, not a second time when it is wrapped: "a&b=c"
        // gives address=a%26b%3Dc and not %2526.
        EXPECT_EQ(FindStoreEndPoint::getStoresWithInventory(
                      c.value, Query::inventory(c.value, c.value, Query::address(c.value)))
                      .endpointString(),
                  base + seg + "/stores?subscriberId=" + q + "&deviceIds=" + q + "&address=" + q)
            << c.value;
        EXPECT_EQ(FindStoreEndPoint::getStoreAppointments(c.value, c.value).endpointString(),
                  base + seg + "/stores/" + seg + "/appointments")
            << c.value;
    }
}

// Only an AEM link is listed, and the lookup does not replace the missing gateway link with a link
// of another kind.
TEST_F(FindStoreEndPointTest, WithoutAGatewayLinkThePathStandsAlone) {
    loadEnvironments({environment("bare", "ST1", link("AEM", "https://content.example"))});
    EXPECT_EQ(FindStoreEndPoint::getStoreAppointments("A1", "ST9").endpointString(),
              "/api/digital/mobile/v1/stores/accounts/A1/stores/ST9/appointments");
}

} // namespace find_store_end_point_tests
} // namespace veltro
