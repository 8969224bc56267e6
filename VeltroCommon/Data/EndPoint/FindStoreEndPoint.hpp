#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"

namespace veltro {

// Gateway calls of the store locator.
class FindStoreEndPoint final : public EndPointProtocol {
public:
    enum class Case { getStores, getFavoriteStores, getStoresWithInventory, getStoreAppointments };

    // The query of a store search, without the leading "?". It is inserted into
    // the URL as it stands; the texts it is built from are encoded as query
    // values, so a typed search text cannot add parameters.
    class SearchQuery {
    public:
        // "latitude=<latitude>&longitude=<longitude>"
        static SearchQuery coordinates(const std::string& latitude, const std::string& longitude);
        // "zipCode=<text>"
        static SearchQuery zipCode(const std::string& text);
        // "address=<text>"
        static SearchQuery address(const std::string& text);
        // "address=<text>" with every character but an ASCII letter or digit
        // percent-encoded (a blank %20, a comma %2C): the plain store search
        // sends a typed address that way.
        static SearchQuery addressOfLettersAndDigits(const std::string& text);
        // No place: the empty query.
        static SearchQuery none() { return SearchQuery(std::string()); }
        // "subscriberId=<id>&deviceIds=<ids>&" followed by the place query.
        static SearchQuery inventory(const std::string& subscriberId, const std::string& deviceIds,
                                     const SearchQuery& place);
        const std::string& text() const { return text_; }

    private:
        explicit SearchQuery(std::string text) : text_(std::move(text)) {}
        std::string text_;
    };

    static FindStoreEndPoint getStores(std::string accountId, std::string subscriberId, SearchQuery query);
    // Sets (or, with the store id "NOTSET", clears) the line's favourite store: PUT.
    static FindStoreEndPoint getFavoriteStores(std::string accountId, std::string subscriberId, std::string storeId);
    static FindStoreEndPoint getStoresWithInventory(std::string accountId, SearchQuery query);
    static FindStoreEndPoint getStoreAppointments(std::string accountId, std::string storeId);

    Case endpointCase() const { return case_; }
    std::string endpointString() const override;
    HttpMethod method() const override;

private:
    FindStoreEndPoint(Case c, std::vector<EndPointValue> values);

    Case case_;
    std::vector<EndPointValue> values_;
};

} // namespace veltro
