#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
// carried and its query (webPageRequestsReceived). The support site's search
// ("search?q=<words>", in each language) lists the topic pages of its folder
// whose title or keywords hold one of the words typed.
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

std::string webLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Text put into a page as text, never as markup.
std::string webHtmlEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// The text between `open` and `close` after `after` in a page; "" when absent.
std::string webTextBetween(const std::string& page, const std::string& after, const std::string& open,
                           const std::string& close) {
    auto start = page.find(after);
    if (start == std::string::npos) return {};
    start = page.find(open, start);
    if (start == std::string::npos) return {};
    start += open.size();
    const auto end = page.find(close, start);
    return end == std::string::npos ? std::string() : page.substr(start, end - start);
}

// The words of a search: letters and digits, lowercased, two or more long.
std::vector<std::string> webSearchWords(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80)) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            if (word.size() >= 2) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

struct SupportTopic {
    std::string page;
    std::string title;
    std::string description;
    std::string words;  // title and keywords, lowercased
};

std::vector<SupportTopic> supportTopicsIn(const std::filesystem::path& directory) {
    std::vector<SupportTopic> topics;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() != ".html" || entry.path().stem() == "search") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string page = text.str();
        SupportTopic topic{entry.path().stem().string(), webTextBetween(page, "<head", "<title>", "</title>"),
                           webTextBetween(page, "name=\"description\"", "content=\"", "\""), {}};
        topic.words = webLowercased(topic.title + " " + webTextBetween(page, "name=\"keywords\"", "content=\"", "\""));
        topics.push_back(std::move(topic));
    }
    std::sort(topics.begin(), topics.end(), [](const SupportTopic& a, const SupportTopic& b) { return a.page < b.page; });
    return topics;
}

// The search page of a support folder: its own page with the results put in
// place of the mark "<!--results-->" (the typed words in place of "<!--words-->").
SandboxResponse supportSearchPage(const std::filesystem::path& directory, const std::string& typed) {
    std::ifstream in(directory / "search.html", std::ios::binary);
    if (!in) return RouteAnswers::notFound();
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    const auto words = webSearchWords(typed);
    std::string results;
    for (const auto& topic : supportTopicsIn(directory)) {
        const bool found = std::any_of(words.begin(), words.end(), [&](const std::string& word) {
            // A word typed matches the start of a word of the topic: "bill" finds "billing".
            for (auto at = topic.words.find(word); at != std::string::npos; at = topic.words.find(word, at + 1)) {
                if (at == 0 || !std::isalnum(static_cast<unsigned char>(topic.words[at - 1]))) return true;
            }
            return false;
        });
        if (!found) continue;
        results += "<li><a href=\"" + topic.page + "\">" + topic.title + "</a><p>" + topic.description + "</p></li>\n";
    }
    const auto mark = [&page](const std::string& name, const std::string& with) {
        for (auto at = page.find(name); at != std::string::npos; at = page.find(name, at + with.size())) {
            page.replace(at, name.size(), with);
        }
    };
    mark("<!--words-->", webHtmlEscaped(typed));
    // The words shown when nothing matches: the page's template, taken out of it.
    std::string none;
    if (const auto start = page.find("<template id=\"none\""); start != std::string::npos) {
        none = webTextBetween(page, "<template id=\"none\"", ">", "</template>");
        const auto end = page.find("</template>", start);
        if (end != std::string::npos) page.erase(start, end + std::string("</template>").size() - start);
    }
    mark("<!--results-->", results.empty() ? none : "<ul class=\"results\">\n" + results + "</ul>");
    return {200, page, "text/html; charset=utf-8"};
}

SandboxResponse webPage(SandboxServer& server, const RouteCall& call, const std::string& name,
                        const std::string& folder = "") {
    keepWebPageRequest(server, call);
    if (!isWebPageName(name)) return RouteAnswers::notFound();
    const auto directory = folder.empty() ? server.fixturesDir() / "web" : server.fixturesDir() / "web" / folder;
    if (name == "search" && (folder == "support" || folder == "es/support")) {
        const auto query = RouteAnswers::query(call.request);
        const auto typed = query.find("q");
        return supportSearchPage(directory, typed == query.end() ? std::string() : typed->second);
    }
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
