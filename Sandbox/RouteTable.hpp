#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Sandbox/SandboxRequest.hpp"
#include "Sandbox/TokenStore.hpp"

namespace sandbox {

// The server kinds the Sandbox plays. Gateway routes are signed; the card
// tokenizer is a service of its own, reached through its own base link; the
// chat service takes its own bearer tokens; the push registration routes
// check their own signature.
enum class ServerKind { Gateway, MagAuth, Content, Tokenizer, ChatService, Push };

// What a handler is given: the request, the values of the template's
// "{name}" segments, and the caller's valid access token when the route
// requires one.
struct RouteCall {
    const SandboxRequest& request;
    std::map<std::string, std::string> parameters;
    std::optional<IssuedToken> token;

    // The value of the template's "{name}" segment; empty when there is none.
    std::string parameter(const char* name) const;
};

using RouteHandler = std::function<SandboxResponse(const RouteCall&)>;

// One route: method and path template ("/a/{accountId}/b"). A route with a
// `fixture` name answers the account-scoped document
// gateway/accounts/<account>/<fixture>.json; otherwise `handler` answers.
// A gateway request that carries a VLWS authorization value must match it;
// on a `requiresSignature` route the value must be there.
struct Route {
    std::string method;
    std::string pathTemplate;
    ServerKind server = ServerKind::Gateway;
    bool requiresToken = false;
    std::string fixture;
    RouteHandler handler;
    bool requiresSignature = false;
};

struct RouteMatch {
    Route route;
    std::map<std::string, std::string> parameters;
};

class RouteTable {
public:
    void add(Route route);
    // The first route whose method (ignoring case; GET also serves HEAD) and
    // template match the decoded path.
    std::optional<RouteMatch> match(const std::string& method, const std::string& path) const;
    const std::vector<Route>& routes() const { return routes_; }

    // Whole-segment match; a "{name}" segment takes any non-empty segment, and
    // a "prefix{name}suffix" segment the text (possibly empty) between the two.
    static bool templateMatches(const std::string& pathTemplate, const std::string& path,
                                std::map<std::string, std::string>* parameters = nullptr);
    static bool sameMethod(const std::string& routeMethod, const std::string& requestMethod);

private:
    std::vector<Route> routes_;
};

} // namespace sandbox
