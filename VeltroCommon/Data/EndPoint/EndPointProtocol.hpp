#pragma once

#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>
#include <vector>

#include "VeltroCommon/Data/Connection/HttpMethod.hpp"
#include "VeltroCommon/Domain/Endpoints/ApiType.hpp"

namespace veltro {

// The base link of a server kind in the current environment (its Spanish link
// when the content language is Spanish); the empty text when the environment
// lists no link of that kind. Read afresh on every call.
std::string getBaseURL(ApiType type);

// The contract of every endpoint enumeration: the complete URL and the method.
// There is no default endpointString() giving a case's own text: no endpoint
// here is a list of ready texts (each fills a route's template), and without
// a default an endpoint that forgets its URL does not compile, where the
// default would send a case's name as the URL.
class EndPointProtocol {
public:
    virtual ~EndPointProtocol() = default;
    virtual std::string endpointString() const = 0;
    virtual HttpMethod method() const = 0;

    // getBaseURL(type) followed directly by endpointString(). No caller uses
    // it: every endpoint's endpointString() already begins with its base link,
    // so this would put the link in twice.
    std::string getUrl(ApiType type) const;
};

// One value for a "%@" of a path template.
struct EndPointValue {
    EndPointValue(std::string text) : text(std::move(text)) {}           // NOLINT(google-explicit-constructor)
    EndPointValue(const char* text) : text(text ? text : "") {}          // NOLINT(google-explicit-constructor)
    // A query text the catalogue builds itself (store searches): inserted as it is.
    static EndPointValue readyMade(std::string text) {
        EndPointValue value(std::move(text));
        value.isReadyMade = true;
        return value;
    }
    std::string text;
    bool isReadyMade = false;
};

// Fills each "%@" of `pathTemplate` with the next value, percent-encoded for
// its place: a value before the template's "?" is one path segment ("/", "?",
// "#", "%" and the like are encoded, and "." / ".." cannot step out of the
// path); a value after it is one query value ("&", "=", "+", "#" encoded).
// So a value can never change the shape of the URL. Surplus "%@" stay empty.
std::string fillPathTemplate(std::string_view pathTemplate, std::initializer_list<EndPointValue> values);
std::string fillPathTemplate(std::string_view pathTemplate, const std::vector<EndPointValue>& values);

// One case of an endpoint enumeration: its path template, method and server kind.
struct EndPointRoute {
    std::string_view pathTemplate;
    HttpMethod method;
    ApiType server;
};

// getBaseURL(route.server) followed by the route's template filled with `values`.
std::string endpointURL(const EndPointRoute& route, const std::vector<std::string>& values);

// The entry of `endpointCase` in a table of entries with an `endpointCase`
// member (the first entry when the case is missing, which tests rule out).
template <typename Table, typename Case>
const auto& routeForCase(const Table& table, Case endpointCase) {
    for (const auto& entry : table) {
        if (entry.endpointCase == endpointCase) {
            return entry;
        }
    }
    return *std::begin(table);
}

} // namespace veltro
