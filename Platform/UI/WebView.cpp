/*
 * Models a web view's navigations, history and cookies without running any page script. Each load
 * passes through `navigate`, `begin`, `start` and `answered`: it is queued on the main queue, put
 * to the delegate for a policy, sent through the shared transport, then committed, failed or
 * redirected into a new `navigate`. A committed document goes to `createDocument`, which reads
 * cookie assignments out of the configured user scripts and puts them in the default store, where
 * `start` picks them up for later requests. Main frame loads replace one another, with
 * `loadGeneration_` telling a current answer from an outdated one.
 */
#include "Platform/UI/WebView.hpp"

#include <algorithm>
#include <cctype>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/ParsedURL.hpp"
#include "Platform/UI/WebsiteDataStore.hpp"

namespace platform {

namespace {

std::string webLowercased(std::string text) {
    // The lambda takes unsigned char because `std::tolower` is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string webTrimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // A blank text has to leave here, because `substr` throws when it starts at npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cookie assignments of a script: document.cookie='name=value; domain=...; secure;';
std::vector<WebsiteDataStore::Cookie> webScriptCookies(const std::string& source) {
    static const std::string opening = "document.cookie='";
    std::vector<WebsiteDataStore::Cookie> cookies;
    std::size_t at = 0;
    while ((at = source.find(opening, at)) != std::string::npos) {
        at += opening.size();
        std::string text;
        bool closed = false;
        for (; at < source.size(); ++at) {
            // A backslash makes the next character literal, so an escaped quote does not end the
            // string: a\'b is read as a'b.
            if (source[at] == '\\' && at + 1 < source.size()) {
                text.push_back(source[++at]);
            } else if (source[at] == '\'') {
                closed = true;
                break;
            } else {
                text.push_back(source[at]);
            }
        }
        // Without a closing quote the scan has reached the end of the source, so the partial
        // cookie is dropped and nothing is left to search.
        if (!closed) break;
        WebsiteDataStore::Cookie cookie;
        std::size_t start = 0;
        bool first = true;
        while (start <= text.size()) {
            // A missing ';' gives npos, which is cut to the text's length; `start` then moves one
            // past the length and ends the loop. For "a=1; secure" (11 characters) the parts end
            // at 3 and 11, and `start` becomes 4, then 12.
            const auto end = std::min(text.find(';', start), text.size());
            const std::string part = webTrimmed(text.substr(start, end - start));
            start = end + 1;
            const auto equals = part.find('=');
            if (first) {
                first = false;
                // The first part must be name=value. Leaving here keeps the name empty, and a
                // cookie without a name is not added below.
                if (equals == std::string::npos) break;
                cookie.name = part.substr(0, equals);
                // Splits at the first '=', so a value may itself contain '='.
                cookie.value = part.substr(equals + 1);
            } else if (webLowercased(part) == "secure") {
                cookie.secure = true;
            } else if (equals != std::string::npos && webLowercased(part.substr(0, equals)) == "domain") {
                cookie.domain = webLowercased(part.substr(equals + 1));
            }
        }
        if (!cookie.name.empty()) cookies.push_back(std::move(cookie));
    }
    return cookies;
}

} // namespace

// A null configuration is replaced by a default one, which lets `createDocument` dereference it
// without a test.
WebView::WebView(Rect frame, std::shared_ptr<Configuration> configuration)
    : View(frame), configuration_(configuration ? std::move(configuration) : std::make_shared<Configuration>()) {}

WebView::~WebView() {
    // Subframe requests are not tracked; their callbacks hold a weak pointer and do nothing once
    // the view is gone.
    if (mainTask_) HttpTransport::shared()->cancel(*mainTask_);
}

// Needs a shared_ptr that already owns the view, so nothing that navigates may be called from a
// constructor.
std::shared_ptr<WebView> WebView::self() { return std::static_pointer_cast<WebView>(shared_from_this()); }

std::string WebView::schemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    const std::string scheme = url.substr(0, colon);
    // Any other character before the colon means there is no scheme: "/a:b" gives an empty string,
    // while "HTTPS:" gives "https".
    if (!std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '+' || c == '-' || c == '.';
        })) {
        return {};
    }
    return webLowercased(scheme);
}

std::string WebView::hostOf(const std::string& url) {
    const auto parsed = ParsedURL::parse(url);
    if (!parsed || parsed->hasUserInfo()) return {};
    return parsed->host();
}

std::optional<std::string> WebView::url() const {
    // A negative index means that no main frame page has been committed yet.
    if (historyIndex_ < 0) return std::nullopt;
    return history_[static_cast<std::size_t>(historyIndex_)];
}

std::vector<std::string> WebView::links() const {
    std::vector<std::string> found;
    const auto page = url();
    static const std::string marker = "href=\"";
    // A plain text scan of the last committed body: it finds lowercase, double-quoted href
    // attributes, keeps their order and duplicates, and returns the values undecoded.
    for (auto at = documentBody_.find(marker); at != std::string::npos; at = documentBody_.find(marker, at)) {
        at += marker.size();
        const auto end = documentBody_.find('"', at);
        if (end == std::string::npos) break;
        std::string link = documentBody_.substr(at, end - at);
        if (!link.empty() && link.front() == '/' && page) {
            const auto start = page->find("://");
            // Puts the page's scheme and host before a rooted link. The search starts after "://"
            // so that its slashes are not taken for the path; a page without a path gives npos,
            // and the whole URL is used.
            link = page->substr(0, page->find_first_of("/?#", start == std::string::npos ? 0 : start + 3)) + link;
        }
        found.push_back(std::move(link));
        at = end;
    }
    return found;
}

void WebView::load(HttpRequest request) { navigate(std::move(request), true, std::nullopt); }

void WebView::followLink(const std::string& url) {
    HttpRequest request;
    request.url = url;
    navigate(std::move(request), true, std::nullopt);
}

void WebView::loadSubframe(const std::string& url) {
    HttpRequest request;
    request.url = url;
    navigate(std::move(request), false, std::nullopt);
}

void WebView::goBack() {
    if (!canGoBack()) return;
    HttpRequest request;
    request.url = history_[static_cast<std::size_t>(historyIndex_ - 1)];
    // The history index does not move yet. From index 2 the target is 1, and `answered` applies it
    // on commit, so a failed step back leaves the current page in place.
    navigate(std::move(request), true, historyIndex_ - 1);
}

void WebView::failCommittedLoad(const Error& error) {
    if (auto delegate = delegate_.lock()) delegate->didFail(*this, error);
}

void WebView::evaluateJavaScript(const std::string& script,
                                 std::function<void(std::optional<std::string>, std::optional<Error>)> completion) {
    // The script is recorded and not run here; the completion is called on a later main queue turn
    // with neither a value nor an error.
    evaluatedScripts_.push_back(script);
    setNeedsDisplay();  // a shown page runs it
    if (completion) {
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(std::nullopt, std::nullopt); });
    }
}

void WebView::navigate(HttpRequest request, bool mainFrame, std::optional<int> historyTarget) {
    // As in a real engine, a navigation begins on a later turn of the main queue.
    std::weak_ptr<WebView> weak = self();
    DispatchQueue::main()->async([weak, request = std::move(request), mainFrame, historyTarget]() mutable {
        if (auto view = weak.lock()) view->begin(std::move(request), mainFrame, historyTarget);
    });
}

void WebView::begin(HttpRequest request, bool mainFrame, std::optional<int> historyTarget) {
    NavigationAction action;
    if (!request.url.empty()) action.url = request.url;
    action.mainFrame = mainFrame;
    // Recorded before the policy is known, so refused navigations are listed here too.
    navigations_.push_back({action.url, mainFrame});
    auto delegate = delegate_.lock();
    if (!delegate) {
        decisions_.push_back({action.url, Policy::allow});
        start(std::move(request), mainFrame, historyTarget);
        return;
    }
    std::weak_ptr<WebView> weak = self();
    // Shared between all copies of the callback, so the first answer counts and later ones are
    // ignored. The delegate may answer after `begin` has returned; a bool captured by value would
    // be separate in each copy.
    auto decided = std::make_shared<bool>(false);
    delegate->decidePolicy(*this, action,
                           [weak, decided, request = std::move(request), mainFrame, historyTarget,
                            url = action.url](Policy policy) mutable {
                               auto view = weak.lock();
                               if (!view || *decided) return;
                               *decided = true;
                               view->decisions_.push_back({url, policy});
                               // Any other policy ends the navigation here: a load already under
                               // way continues, and the delegate gets no failure call.
                               if (policy == Policy::allow) view->start(std::move(request), mainFrame, historyTarget);
                           });
}

void WebView::start(HttpRequest request, bool mainFrame, std::optional<int> historyTarget) {
    auto delegate = delegate_.lock();
    if (mainFrame) {
        // A new main frame load replaces the pending one, even if its own URL is refused further
        // down. Raising the generation also discards an answer that was already queued when the
        // task was cancelled.
        if (mainTask_) HttpTransport::shared()->cancel(*mainTask_);
        mainTask_.reset();
        ++loadGeneration_;
        loading_ = true;
        if (delegate) delegate->didStartProvisionalNavigation(*this);
    }
    const std::string scheme = schemeOf(request.url);
    // Main frame refusals are reported to the delegate; a subframe's are dropped silently, here
    // and in the URL test below.
    if (scheme != "http" && scheme != "https") {
        if (mainFrame) {
            loading_ = false;
            if (delegate) {
                delegate->didFailProvisionalNavigation(*this, Error{HttpError::unsupportedURL, "unsupported URL", request.url});
            }
        }
        return;
    }
    // A link the transport's parser refuses, or one whose user information
    // could make its host look like another, is not loaded.
    const auto parsed = ParsedURL::parse(request.url);
    if (!parsed || parsed->hasUserInfo()) {
        if (mainFrame) {
            loading_ = false;
            if (delegate) {
                delegate->didFailProvisionalNavigation(
                    *this, Error{HttpError::badURL,
                                 parsed ? "the URL carries user information" : "the URL is not a valid address",
                                 request.url});
            }
        }
        return;
    }
    // A Cookie header set by the caller wins, and the store is not consulted. Otherwise the
    // matching cookies are joined as "a=1; b=2", and no header is added when there are none.
    if (!headerValue(request.headers, "Cookie")) {
        std::string jar;
        for (const auto& cookie : WebsiteDataStore::defaultStore().cookiesFor(scheme, hostOf(request.url))) {
            jar += (jar.empty() ? "" : "; ") + cookie.name + "=" + cookie.value;
        }
        if (!jar.empty()) request.headers.emplace_back("Cookie", jar);
    }
    // Recorded with its Cookie header in place; URLs refused above do not get this far.
    requests_.push_back(request);
    std::weak_ptr<WebView> weak = self();
    const auto generation = loadGeneration_;
    // `request` is moved into the transport call, so the callback needs its own copy to know which
    // URL was answered.
    const HttpRequest sent = request;
    const auto task = HttpTransport::shared()->send(
        std::move(request),
        [weak, generation, sent, mainFrame, historyTarget](HttpResult result) {
            auto view = weak.lock();
            // The generation applies to main frame answers alone; a subframe's answer is handled
            // whenever the view still exists.
            if (!view || (mainFrame && generation != view->loadGeneration_)) return;
            view->answered(sent, mainFrame, historyTarget, std::move(result));
        },
        DispatchQueue::main());
    if (mainFrame) mainTask_ = task;
}

void WebView::answered(const HttpRequest& request, bool mainFrame, std::optional<int> historyTarget, HttpResult result) {
    // The task is finished, so it is forgotten before anything below can start a load that would
    // cancel it.
    if (mainFrame) mainTask_.reset();
    auto delegate = delegate_.lock();
    if (const auto* failure = std::get_if<HttpError>(&result)) {
        if (mainFrame) {
            loading_ = false;
            if (delegate) delegate->didFailProvisionalNavigation(*this, Error{failure->code, failure->message, request.url});
        }
        return;
    }
    const auto& response = std::get<HttpResponse>(result);
    // A redirect goes back through `navigate`, so the delegate is asked again for the new URL. The
    // next request carries just that URL, and `start` looks up its cookies afresh. Without a
    // Location header, a 3xx answer is committed like any other response, as are error statuses
    // such as 404.
    if (response.status >= 300 && response.status < 400) {
        if (auto location = headerValue(response.headers, "Location")) {
            std::string target = *location;
            if (!target.empty() && target.front() == '/') {
                const auto marker = request.url.find("://");
                const auto end = request.url.find_first_of("/?#", marker + 3);
                target = request.url.substr(0, end) + target;
            }
            if (mainFrame) loading_ = false;
            HttpRequest next;
            next.url = target;
            navigate(std::move(next), mainFrame, std::nullopt);
            return;
        }
    }
    // A subframe runs its scripts but leaves the history, the stored body and the loading flag
    // alone.
    if (!mainFrame) {
        createDocument(request.url, false);
        return;
    }
    // The target is tested again because the history may have become shorter while the request was
    // under way.
    if (historyTarget && *historyTarget < static_cast<int>(history_.size())) {
        historyIndex_ = *historyTarget;
    } else {
        // A new page discards the entries after the current one: with three entries and index 0,
        // one is kept, the new one is added and the index becomes 1. Index -1 empties the list
        // first.
        history_.resize(static_cast<std::size_t>(historyIndex_ + 1));
        history_.push_back(request.url);
        historyIndex_ = static_cast<int>(history_.size()) - 1;
    }
    documentBody_ = response.body;
    createDocument(request.url, true);
    loading_ = false;
    setNeedsDisplay();  // a shown page follows to the new document
    // Called last, so the delegate sees the new URL, body and cookies, with loading already off.
    if (delegate) delegate->didFinish(*this);
}

void WebView::createDocument(const std::string& url, bool mainFrame) {
    const std::string scheme = schemeOf(url);
    const std::string host = hostOf(url);
    for (const auto& script : configuration_->userScripts) {
        if (script.mainFrameOnly && !mainFrame) continue;
        // Without `httpsDomains` a script runs on any page. With it, the page must be https and
        // its host within one of the domains, so an empty list matches no page.
        if (script.httpsDomains &&
            (scheme != "https" || std::none_of(script.httpsDomains->begin(), script.httpsDomains->end(),
                                               [&](const std::string& domain) { return WebsiteDataStore::hostWithinDomain(host, domain); }))) {
            continue;
        }
        scriptRuns_.push_back({url, script.source, mainFrame});
        for (auto& cookie : webScriptCookies(script.source)) {
            // Passes the document's scheme and host along with the cookie, since the script text
            // names neither the scheme nor, without a domain attribute, a host.
            WebsiteDataStore::defaultStore().setCookie(scheme, host, std::move(cookie));
        }
    }
}

} // namespace platform
