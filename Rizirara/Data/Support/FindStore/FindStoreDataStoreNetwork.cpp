/*
 * Turns the store-locator calls into gateway requests. Both searches first reduce the coordinates
 * and search text to one SearchQuery through placeQuery, which writes coordinates with wireNumber;
 * the inventory search then wraps that query with the line and the devices. Each call builds an
 * endpoint, makes a request from it and moves its callbacks into sendDataStoreRequest. The code
 * keeps no state between calls.
 */
#include "Rizirara/Data/Support/FindStore/FindStoreDataStoreNetwork.hpp"

#include <charconv>
#include <cctype>
#include <cmath>

#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

using veltro::FindStoreEndPoint;

namespace {

// The cast is needed because isxdigit is undefined for negative values other than EOF, which a
// plain char holding a non-ASCII byte can be.
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Whether a URL may hold the text as it stands: printable ASCII without
// blanks, quotes, angle or curly brackets, "|", "\", "^" or "`", and "%" only
// before two hexadecimal digits.
bool isURLText(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Bytes of a multi-byte UTF-8 letter are 0x80 or higher, so a text such as "Café" is
        // refused here.
        if (c <= 0x20 || c >= 0x7F) return false;
        switch (c) {
        case '"': case '<': case '>': case '{': case '}': case '|': case '\\': case '^': case '`':
            return false;
        case '%':
            // The length test comes first so that the two reads stay inside the text: "50%25"
            // passes, while "50%" and "50% off" do not.
            if (i + 2 >= text.size() || !isHex(text[i + 1]) || !isHex(text[i + 2])) return false;
            break;
        default:
            break;
        }
    }
    return true;
}

// Without spaces and tabs at either end.
std::string trimBlanks(const std::string& text) {
    auto first = text.find_first_not_of(" \t");
    // Without this return, a text of blanks alone would reach substr with npos as its start, which
    // throws std::out_of_range.
    if (first == std::string::npos) return {};
    auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The endpoint supplies both the address and the method, so a change of HTTP verb belongs in the
// endpoint, not in the calls below.
std::shared_ptr<veltro::ConnectionRequest> requestFor(const FindStoreEndPoint& endpoint) {
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

std::string FindStoreDataStoreNetwork::wireNumber(double value) {
    // Plain decimals from 0.0001 up to 2^53, exponents outside: the shortest
    // form alone would write 0.0005 as 5e-04 and a million as 1e+06.
    const double magnitude = std::fabs(value);
    // Zero is kept out of the exponent form although it is below 1e-4, so it is written "0.0";
    // 0.00005 becomes "5e-05".
    const bool exponent = std::isfinite(value) && magnitude != 0 && (magnitude < 1e-4 || magnitude >= 0x1p53);
    char buffer[400];
    // The fixed form is used for finite values only below 2^53, which keeps the text far shorter
    // than the buffer. to_chars writes no terminating null, hence the string built from the end
    // pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                exponent ? std::chars_format::scientific : std::chars_format::fixed);
    std::string text(buffer, result.ptr);
    // Whole numbers come out bare, so "39" becomes "39.0". The "n" in the search set matches "inf"
    // and "nan", and the "e" matches exponent forms, so none of these gets a suffix.
    if (text.find_first_of(".eEn") == std::string::npos) {
        text += ".0";
    }
    return text;
}

FindStoreEndPoint::SearchQuery FindStoreDataStoreNetwork::placeQuery(std::optional<double> latitude,
                                                                     std::optional<double> longitude,
                                                                     const std::optional<std::string>& searchText,
                                                                     bool trimAddress) {
    // Coordinates win over any search text. Latitude 39.0 without a longitude but with the text
    // "Dallas" falls through and gives an address query.
    if (latitude && longitude) {
        return FindStoreEndPoint::SearchQuery::coordinates(wireNumber(*latitude), wireNumber(*longitude));
    }
    if (!searchText) {
        return FindStoreEndPoint::SearchQuery::none();
    }
    // Must precede the address cases, since "12345" is also valid URL text and would otherwise be
    // sent as an address.
    if (veltro::VeltroCommonUtils::validZipCode(*searchText)) {
        return FindStoreEndPoint::SearchQuery::zipCode(*searchText);
    }
    // With `trimAddress` set, " Main St " fails the URL test because of its spaces and goes on as
    // "Main St"; "Dallas" passes the test and takes the plain address form below.
    if (trimAddress && !isURLText(*searchText)) {
        return FindStoreEndPoint::SearchQuery::addressOfLettersAndDigits(trimBlanks(*searchText));
    }
    return FindStoreEndPoint::SearchQuery::address(*searchText);
}

void FindStoreDataStoreNetwork::setFavoriteStore(const std::string& accountId, const std::string& subscriberId,
                                                 const std::string& storeID, Success success, Failure failure) {
    sendDataStoreRequest(requestFor(FindStoreEndPoint::getFavoriteStores(accountId, subscriberId, storeID)),
                         std::move(success), std::move(failure));
}

void FindStoreDataStoreNetwork::getAllStores(const std::string& accountId, const std::string& subscriberId,
                                             std::optional<double> latitude, std::optional<double> longitude,
                                             std::optional<std::string> searchText, Success success,
                                             Failure failure) {
    auto query = placeQuery(latitude, longitude, searchText, true);
    sendDataStoreRequest(requestFor(FindStoreEndPoint::getStores(accountId, subscriberId, query)),
                         std::move(success), std::move(failure));
}

void FindStoreDataStoreNetwork::getStoresWithInventory(const std::string& accountId, const std::string& subscriberId,
                                                       std::optional<double> latitude,
                                                       std::optional<double> longitude,
                                                       std::optional<std::string> searchText,
                                                       const std::string& deviceIds, Success success,
                                                       Failure failure) {
    // The place query is nested inside the inventory query, and the line id travels in that query
    // instead of being an argument of the endpoint. Passing false leaves an address untrimmed,
    // whatever characters it holds.
    auto query = FindStoreEndPoint::SearchQuery::inventory(subscriberId, deviceIds,
                                                           placeQuery(latitude, longitude, searchText, false));
    sendDataStoreRequest(requestFor(FindStoreEndPoint::getStoresWithInventory(accountId, query)), std::move(success),
                         std::move(failure));
}

void FindStoreDataStoreNetwork::getStoreAppointments(const std::string& accountId, const std::string& storeId,
                                                     Success success, Failure failure) {
    sendDataStoreRequest(requestFor(FindStoreEndPoint::getStoreAppointments(accountId, storeId)), std::move(success),
                         std::move(failure));
}

} // namespace rizirara
