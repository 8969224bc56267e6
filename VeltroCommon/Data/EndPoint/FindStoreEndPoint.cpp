/*
 * Builds the URLs of the store locator in two stages. A search query is first put together from
 * parameters encoded one by one, then inserted as ready text into a path template whose other
 * values are encoded while it is filled. The case picks both the template and the HTTP method from
 * one table. The base link is read when the URL is asked for, not when the endpoint is made.
 */
#include "VeltroCommon/Data/EndPoint/FindStoreEndPoint.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "Platform/Text/PercentEncoding.hpp"

namespace veltro {

namespace find_store_routes {

using C = FindStoreEndPoint::Case;

struct Route {
    C endpointCase;
    std::string_view pathTemplate;
    HttpMethod method;
};

// The path templates, named as the cases that use them.
// Named constants, not an enumeration with text values: a C++ enumeration
// holds no texts, and only the templates' texts are read here (nothing looks
// one up by its text).
namespace FindStoreEndPointStrings {
// The last placeholder takes a whole query, so the "?" stays in the template; an empty query
// leaves a URL ending in "?".
constexpr std::string_view getStores = "/api/digital/mobile/v1/stores/accounts/%@/subscriptions/%@/stores?%@";
constexpr std::string_view getFavoriteStores =
    "/api/digital/mobile/v1/stores/accounts/%@/subscriptions/%@/favorite-store?storeId=%@";
constexpr std::string_view getStoresWithInventory = "/api/digital/mobile/v1/stores/accounts/%@/stores?%@";
constexpr std::string_view getStoreAppointments = "/api/digital/mobile/v1/stores/accounts/%@/stores/%@/appointments";
} // namespace FindStoreEndPointStrings

namespace StorePaths = FindStoreEndPointStrings;

constexpr std::array<Route, 4> kRoutes{{
    {C::getStores, StorePaths::getStores, HttpMethod::GET},
    {C::getFavoriteStores, StorePaths::getFavoriteStores, HttpMethod::PUT},
    {C::getStoresWithInventory, StorePaths::getStoresWithInventory, HttpMethod::GET},
    {C::getStoreAppointments, StorePaths::getStoreAppointments, HttpMethod::GET},
}};

const Route& routeOf(C c) {
    // The result is dereferenced without a test for the end, so each case must have a row; the
    // order of the rows does not matter.
    return *std::find_if(kRoutes.begin(), kRoutes.end(), [c](const Route& r) { return r.endpointCase == c; });
}

// "name=<value>" with the value encoded as a query value.
std::string parameter(std::string_view name, const std::string& value) {
    // The leading "?" puts the filler in query mode, so "A&B" as zipCode gives "?zipCode=A%26B";
    // the mark is then cut off because the search templates have their own.
    std::string filled = fillPathTemplate("?" + std::string(name) + "=%@", {value});
    return filled.substr(1);
}

} // namespace find_store_routes

using find_store_routes::routeOf;
using find_store_routes::parameter;

FindStoreEndPoint::SearchQuery FindStoreEndPoint::SearchQuery::coordinates(const std::string& latitude,
                                                                           const std::string& longitude) {
    return SearchQuery(parameter("latitude", latitude) + "&" + parameter("longitude", longitude));
}

FindStoreEndPoint::SearchQuery FindStoreEndPoint::SearchQuery::zipCode(const std::string& text) {
    return SearchQuery(parameter("zipCode", text));
}

FindStoreEndPoint::SearchQuery FindStoreEndPoint::SearchQuery::address(const std::string& text) {
    return SearchQuery(parameter("address", text));
}

FindStoreEndPoint::SearchQuery FindStoreEndPoint::SearchQuery::addressOfLettersAndDigits(const std::string& text) {
    // Letters of other scripts are encoded too, from their UTF-8 bytes: a URL
    // holds ASCII only, and the server reads the same letters back.
    return SearchQuery("address=" + platform::PercentEncoding::encode(text, [](unsigned char c) {
                           // Plain ASCII ranges do not depend on a locale. "é" (bytes C3 A9)
                           // becomes "%C3%A9", and "-" becomes "%2D", which address() leaves as it
                           // is.
                           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
                       }));
}

FindStoreEndPoint::SearchQuery FindStoreEndPoint::SearchQuery::inventory(const std::string& subscriberId,
                                                                         const std::string& deviceIds,
                                                                         const SearchQuery& place) {
    // The place is already encoded and is joined as it is: a second pass would turn "%20" into
    // "%2520". An empty place leaves the text ending in "&".
    return SearchQuery(parameter("subscriberId", subscriberId) + "&" + parameter("deviceIds", deviceIds) + "&" +
                       place.text());
}

// Takes EndPointValue, not plain strings, so that the ready-made mark of a query lasts until the
// URL is built.
FindStoreEndPoint::FindStoreEndPoint(Case c, std::vector<EndPointValue> values)
    : case_(c), values_(std::move(values)) {}

FindStoreEndPoint FindStoreEndPoint::getStores(std::string accountId, std::string subscriberId, SearchQuery query) {
    return {Case::getStores,
            {std::move(accountId), std::move(subscriberId), EndPointValue::readyMade(query.text())}};
}

FindStoreEndPoint FindStoreEndPoint::getFavoriteStores(std::string accountId, std::string subscriberId,
                                                       std::string storeId) {
    return {Case::getFavoriteStores, {std::move(accountId), std::move(subscriberId), std::move(storeId)}};
}

FindStoreEndPoint FindStoreEndPoint::getStoresWithInventory(std::string accountId, SearchQuery query) {
    return {Case::getStoresWithInventory, {std::move(accountId), EndPointValue::readyMade(query.text())}};
}

FindStoreEndPoint FindStoreEndPoint::getStoreAppointments(std::string accountId, std::string storeId) {
    return {Case::getStoreAppointments, {std::move(accountId), std::move(storeId)}};
}

std::string FindStoreEndPoint::endpointString() const {
    std::string base = getBaseURL(ApiType::Mule);
    // endpointURL() would not do here, as it takes plain strings: the mark would be lost and the
    // "&" and "=" of a search query encoded.
    return base + fillPathTemplate(routeOf(case_).pathTemplate, values_);
}

HttpMethod FindStoreEndPoint::method() const { return routeOf(case_).method; }

} // namespace veltro
