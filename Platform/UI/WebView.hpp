#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Net/HttpTransport.hpp"
#include "Platform/UI/View.hpp"

namespace platform {

// A headless web engine in a view. Pages come through the transport
// interface; the engine keeps a page history, the cookie jar of the default
// WebsiteDataStore, runs the configuration's user scripts when a document is
// created (only the cookie assignments they hold take effect) and records
// every request, navigation, policy decision and script it ran, so tests can
// see what a page received.
class WebView : public View {
public:
    struct UserScript {
        std::string source;
        // Only in the main frame's documents; false: in every frame.
        bool mainFrameOnly = true;
        // When set, only in documents of https pages whose host is one of
        // these domains or lies below one.
        std::optional<std::vector<std::string>> httpsDomains;
    };
    struct Configuration {
        std::vector<UserScript> userScripts;
    };
    struct NavigationAction {
        std::optional<std::string> url;  // none: a request without a URL
        bool mainFrame = true;
    };
    enum class Policy { allow, cancel };
    struct Error {
        int code = HttpError::unknown;
        std::string message;
        std::optional<std::string> failingURL;
    };
    // Told about the main frame's loads; every call on the main thread.
    class NavigationDelegate {
    public:
        virtual ~NavigationDelegate() = default;
        virtual void decidePolicy(WebView& webView, const NavigationAction& action,
                                  std::function<void(Policy)> decisionHandler) = 0;
        virtual void didStartProvisionalNavigation(WebView& webView) = 0;
        virtual void didFailProvisionalNavigation(WebView& webView, const Error& error) = 0;
        virtual void didFinish(WebView& webView) = 0;
        virtual void didFail(WebView& webView, const Error& error) = 0;
    };

    // What the engine did, in order.
    struct Navigation {
        std::optional<std::string> url;
        bool mainFrame = true;
    };
    struct Decision {
        std::optional<std::string> url;
        Policy policy = Policy::allow;
    };
    struct ScriptRun {
        std::string url;
        std::string source;
        bool mainFrame = true;
    };

    explicit WebView(Rect frame = {}, std::shared_ptr<Configuration> configuration = nullptr);
    ~WebView() override;

    std::shared_ptr<Configuration> configuration() const { return configuration_; }
    void setNavigationDelegate(const std::shared_ptr<NavigationDelegate>& delegate) { delegate_ = delegate; }
    bool allowsLinkPreview() const { return allowsLinkPreview_; }
    void setAllowsLinkPreview(bool allows) { allowsLinkPreview_ = allows; }

    // Loads a request in the main frame, with the headers it carries. Each
    // navigation begins on a later turn of the main queue. A link of another
    // scheme than http(s), one the transport's parser refuses, or one with
    // user information fails before anything is sent.
    void load(HttpRequest request);
    // The page follows a link in its main frame, or loads a frame inside it.
    void followLink(const std::string& url);
    void loadSubframe(const std::string& url);
    // The page's load fails after it was committed.
    void failCommittedLoad(const Error& error);

    bool isLoading() const { return loading_; }
    // The links (href values) of the main frame's document, a path beginning
    // with "/" made whole with the page's scheme and host.
    std::vector<std::string> links() const;
    std::optional<std::string> url() const;
    bool canGoBack() const { return historyIndex_ > 0; }
    void goBack();
    // Records the script; the completion (if any) gets no result.
    void evaluateJavaScript(const std::string& script,
                            std::function<void(std::optional<std::string>, std::optional<Error>)> completion = {});

    const std::vector<HttpRequest>& requests() const { return requests_; }
    const std::vector<Navigation>& navigations() const { return navigations_; }
    const std::vector<Decision>& decisions() const { return decisions_; }
    const std::vector<ScriptRun>& scriptRuns() const { return scriptRuns_; }
    const std::vector<std::string>& evaluatedScripts() const { return evaluatedScripts_; }

    // Scheme and host of a link ("" when it has none), lower-cased. The host
    // is the one the transport's parser reads (`ParsedURL`); a link with user
    // information has none.
    static std::string schemeOf(const std::string& url);
    static std::string hostOf(const std::string& url);

private:
    void navigate(HttpRequest request, bool mainFrame, std::optional<int> historyTarget);
    void begin(HttpRequest request, bool mainFrame, std::optional<int> historyTarget);
    void start(HttpRequest request, bool mainFrame, std::optional<int> historyTarget);
    void answered(const HttpRequest& request, bool mainFrame, std::optional<int> historyTarget, HttpResult result);
    void createDocument(const std::string& url, bool mainFrame);
    std::shared_ptr<WebView> self();

    std::shared_ptr<Configuration> configuration_;
    std::weak_ptr<NavigationDelegate> delegate_;
    bool allowsLinkPreview_ = true;
    bool loading_ = false;
    unsigned long long loadGeneration_ = 0;
    std::optional<HttpTaskId> mainTask_;
    std::vector<std::string> history_;
    std::string documentBody_;
    int historyIndex_ = -1;
    std::vector<HttpRequest> requests_;
    std::vector<Navigation> navigations_;
    std::vector<Decision> decisions_;
    std::vector<ScriptRun> scriptRuns_;
    std::vector<std::string> evaluatedScripts_;
};

} // namespace platform
