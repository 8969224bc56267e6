#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The carrier's web pages that the in-app web view opens, from web/<page>.html
// (the support site's from web/support/<page>.html, the legal pages from
// web/legal/<page>.html, the lease programme's from web/zuva/<page>.html, the
// account pages, the reservation programme's and the offers' from web/account/,
// web/lumora/ and web/offers/; the Spanish site's, under "/es", from web/es/,
// which holds every page of the English site in Spanish), the web site's
// sign-out page "/web/siteminder/logout.fcc" and the content server's device
// reviews page (web/reviews.html, its device group in the query; the Spanish
// content's, web/es/reviews.html). Every page
// request is kept for the run with the host it named, the "Cookie" header it
// carried and its query (webPageRequestsReceived).
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kWebSwitches = "_sandbox";
constexpr const char* kWebReceived = "web-page-requests";

bool isWebPageName(const std::string& name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        if (!std::islower(c) && !std::isdigit(c) && c != '-') return false;
    }
    return true;
}

void keepWebPageRequest(SandboxServer& server, const RouteCall& call) {
    json entry{{"path", call.request.path()},
               {"host", call.request.header("Host").value_or("")},
               {"cookie", call.request.header("Cookie") ? json(*call.request.header("Cookie")) : json(nullptr)},
               {"query", call.request.rawQuery() ? json(*call.request.rawQuery()) : json(nullptr)}};
    if (!server.documents().update(kWebSwitches, kWebReceived, [&](json& list) { list.push_back(entry); })) {
        server.documents().put(kWebSwitches, kWebReceived, json::array({entry}));
    }
}

SandboxResponse webPage(SandboxServer& server, const RouteCall& call, const std::string& name,
                        const std::string& folder = "") {
    keepWebPageRequest(server, call);
    if (!isWebPageName(name)) return RouteAnswers::notFound();
    const auto directory = folder.empty() ? server.fixturesDir() / "web" : server.fixturesDir() / "web" / folder;
    std::ifstream in(directory / (name + ".html"), std::ios::binary);
    if (!in) return RouteAnswers::notFound();
    std::stringstream page;
    page << in.rdbuf();
    return {200, page.str(), "text/html; charset=utf-8"};
}

} // namespace

std::vector<nlohmann::json> webPageRequestsReceived(const SandboxServer& server) {
    const auto list = server.documents().get(kWebSwitches, kWebReceived);
    return list && list->is_array() ? std::vector<nlohmann::json>(list->begin(), list->end())
                                    : std::vector<nlohmann::json>{};
}

void installWebPagesRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"GET", "/web/siteminder/logout.fcc", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, "signed-out"); }});
    server.addRoute({"GET", "/web/{page}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, call.parameter("page")); }});
    // The lease programme's pages (web/zuva/<page>.html).
    server.addRoute({"GET", "/web/zuva/{page}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, call.parameter("page"), "zuva"); }});
    // The support site's topic pages and its search (web/support/<page>.html).
    server.addRoute({"GET", "/web/support/{page}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, call.parameter("page"), "support"); }});
    // The legal pages (web/legal/<page>.html): the remote configuration's "privacy_policy_url".
    server.addRoute({"GET", "/web/legal/{page}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, call.parameter("page"), "legal"); }});
    // The account pages (web/account/<page>.html: the bill, plan and services changes, profile
    // creation and sign-in help), the reservation programme's questions (web/lumora/) and the
    // offers the campaign links to (web/offers/).
    for (const char* folder : {"account", "lumora", "offers"}) {
        server.addRoute({"GET", std::string("/web/") + folder + "/{page}", ServerKind::Content, false, "",
                         [s, folder](const RouteCall& call) { return webPage(*s, call, call.parameter("page"), folder); }});
    }
    // The Spanish site's pages, under its own base link "/es" (web/es/), with its own sign-out page.
    server.addRoute({"GET", "/es/web/siteminder/logout.fcc", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, "signed-out", "es"); }});
    server.addRoute({"GET", "/es/web/{page}", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, call.parameter("page"), "es"); }});
    for (const char* folder : {"account", "legal", "lumora", "offers", "support", "zuva"}) {
        server.addRoute({"GET", std::string("/es/web/") + folder + "/{page}", ServerKind::Content, false, "",
                         [s, folder](const RouteCall& call) {
                             return webPage(*s, call, call.parameter("page"), std::string("es/") + folder);
                         }});
    }
    // The device reviews page of the remote configuration's "sales_reviews_url", in both languages:
    // the Spanish configuration's link is asked under the Spanish content's base.
    for (const char* language : {"en_us", "es_us"}) {
        server.addRoute({"GET", std::string("/content/app/veltro/") + language + "/shop/reviews.html", ServerKind::Content,
                         false, "", [s](const RouteCall& call) { return webPage(*s, call, "reviews"); }});
    }
    server.addRoute({"GET", "/es/content/app/veltro/es_us/shop/reviews.html", ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return webPage(*s, call, "reviews", "es"); }});
}

} // namespace sandbox
