#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Sandbox/AccountDocuments.hpp"
#include "Sandbox/CardTokenVault.hpp"
#include "Sandbox/CollectionBatches.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/GatewaySignature.hpp"
#include "Sandbox/RouteTable.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxRequest.hpp"
#include "Sandbox/TestAccounts.hpp"
#include "Sandbox/TokenStore.hpp"

namespace httplib {
struct Request;
struct Response;
} // namespace httplib

namespace sandbox {

// A carrier request as the Sandbox received it, for GET /__sandbox/requests.
struct ReceivedRequest {
    std::string method;
    std::string path;   // decoded, without the query
    std::string query;  // as written, without "?"
    std::string body;   // its first kReceivedBodyBytes
    std::uint64_t id = 0;
    // How a trickled answer went out (empty for any other): "sending", then
    // "sent" whole, or "closed" when the client closed the connection first;
    // and how many of its body's bytes went.
    std::string delivery;
    std::size_t deliveredBytes = 0;
};

// The carrier's servers on 127.0.0.1: gateway, MagAuth and content server on
// one port, answering from the route table and the fixture folder, with the
// state a carrier keeps (issued tokens) and faults on demand. The control
// routes live under "/__sandbox/"; every control operation is also a method.
//
// Thread-safe. start() and stop() may be called any number of times.
class SandboxServer {
public:
    explicit SandboxServer(SandboxOptions options = {});
    ~SandboxServer();

    SandboxServer(const SandboxServer&) = delete;
    SandboxServer& operator=(const SandboxServer&) = delete;

    // Serves on 127.0.0.1:`port` (0: a free port) on threads of its own; the
    // port it listens on, or -1 when it cannot bind. A running server is
    // stopped first.
    int start(int port = 0);
    // Ends serving (also cuts a slow answer's wait short) and joins the threads.
    void stop();
    bool isRunning() const;
    int port() const;
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;

    // The answer to one request, counted as if it came over HTTP; the delay
    // of a slow answer is returned, not waited. A request line longer than
    // the HTTP library serves (8 KB) is answered 414 and not counted, as over
    // the socket.
    SandboxResponse handle(const SandboxRequest& request);
    // Every request held now (a fault's `holdMs`) goes on to its route at
    // once; also POST /__sandbox/release.
    void releaseHolds();

    // Later routes: one entry each.
    void addRoute(Route route);
    // The routes served, in the order they are tried.
    std::vector<Route> routes() const;
    // A control operation of a feature: POST /__sandbox/<operation> with a JSON object body.
    void addControl(std::string operation, std::function<SandboxResponse(const nlohmann::json& body)> handler);

    void addFault(Fault fault);
    void clearFaults();
    std::vector<Fault> faults() const;
    void setMaintenance(bool on);
    bool maintenance() const;
    // Replaces "version_num" of the served remote configuration; nothing serves the file's own.
    void setVersionNum(std::optional<std::string> versionNum);
    // Replaces one key of the served remote configuration (nothing: the
    // file's own again), such as "veltroLocationSDKstatus" for a run that
    // shares location.
    void setConfigValue(const std::string& key, std::optional<std::string> value);
    bool expireToken(const std::string& token);
    void expireAllTokens();
    // "METHOD path" (path decoded, without query) to the number of carrier
    // requests received; control requests are not counted.
    std::map<std::string, int> counters() const;
    int requestCount(const std::string& method, const std::string& path) const;
    // The carrier requests received, oldest first (the last kReceivedKept; also
    // GET /__sandbox/requests). GET /__sandbox/document?accountId=&name= gives
    // an account document as the routes hold it now.
    std::vector<ReceivedRequest> received() const;
    static constexpr std::size_t kReceivedKept = 5000;
    static constexpr std::size_t kReceivedBodyBytes = 16 * 1024;
    // Back to the start options: faults, maintenance, version, configuration values, counters,
    // tokens, card tokens and collected batches; the test accounts are read again.
    void reset();

    TokenStore& tokens() { return tokens_; }
    std::shared_ptr<const TestAccounts> accounts() const;
    // The account-scoped gateway documents as changed by the routes so far.
    AccountDocuments& documents() { return documents_; }
    const AccountDocuments& documents() const { return documents_; }
    // The location framework's uploads received so far (also listed by
    // GET /__sandbox/collection-batches: data type and subscribers of each).
    CollectionBatches& collectionBatches() { return collectionBatches_; }
    // The card tokenizer's tokens issued so far and not yet spent.
    CardTokenVault& cardTokens() { return cardTokens_; }
    // Gives the user a new password: sign-in accepts it and refuses the old
    // one. False for an unknown user.
    bool changePassword(const std::string& userId, const std::string& password);
    // Gives the user a new user name for sign-in. False for an unknown user.
    bool changeUsername(const std::string& userId, const std::string& username);
    const SandboxKeys& keys() const { return keys_; }
    // The folder the fixtures are read from.
    const std::filesystem::path& fixturesDir() const { return options_.fixturesDir; }

private:
    class HttpServer;

    void installRoutes();
    // The answer to one request, counted and logged as received when
    // `record` (else it was, as `received`).
    SandboxResponse respond(const SandboxRequest& request, bool record, std::uint64_t received = 0);
    // Counts and logs the request as received; its id among them.
    std::uint64_t record(const SandboxRequest& request);
    // The first hold fault that matches the request (counting down its times).
    std::optional<Fault> takeHold(const SandboxRequest& request);
    // How many releases of the holds there were.
    unsigned releases();
    // Waits until the hold is over or released (after `releasedBefore`
    // releases); false when the server stops first.
    bool waitOutHold(int holdMs, unsigned releasedBefore);
    SandboxResponse answer(const SandboxRequest& request);
    // Signature, token and account checks of the route, then its answer.
    SandboxResponse routeAnswer(const RouteMatch& match, const SandboxRequest& request);
    SandboxResponse control(const SandboxRequest& request);
    SandboxResponse content(const SandboxRequest& request) const;
    SandboxResponse gatewayFixture(const std::string& accountId, const std::string& name) const;
    // Applies the matching faults (counting down their times): the delay of
    // the slowest, the answer of the latest that has one, and whether any
    // closes the connection instead of answering.
    // The fault's answer in place of the route's, if any; `replacedBody` the
    // body that takes the place of the route's own once it has answered.
    std::optional<SandboxResponse> takeFault(const SandboxRequest& request, int& delayMs, int& trickleMs,
                                             bool& dropConnection, std::optional<std::string>& replacedBody);
    // What became of a trickled answer to the request `received`.
    void noteDelivery(std::uint64_t received, const std::string& delivery, std::size_t bytes);
    // Sends `body` a piece every `trickleMs`, noting how it went.
    void trickle(httplib::Response& response, const SandboxResponse& answer);

    SandboxResponse magToken(const RouteCall& call);
    SandboxResponse login(const RouteCall& call);
    SandboxResponse refresh(const RouteCall& call);
    SandboxResponse authorization(const RouteCall& call);
    SandboxResponse logout(const RouteCall& call);
    SandboxResponse users(const RouteCall& call);

    void serveHttp(const httplib::Request& request, httplib::Response& response);
    void log(const std::string& line) const;

    const SandboxOptions options_;
    const SandboxKeys keys_;
    const GatewaySignature signature_;
    TokenStore tokens_;
    AccountDocuments documents_;
    // The day the Sandbox started on (days since 1970-01-01, UTC): the campaign's days count from it.
    const int runDay_;
    CollectionBatches collectionBatches_;
    CardTokenVault cardTokens_;
    RouteTable routes_;

    mutable std::mutex mutex_;
    std::shared_ptr<const TestAccounts> accounts_;
    std::vector<Fault> faults_;
    std::map<std::string, std::function<SandboxResponse(const nlohmann::json&)>> controls_;
    bool maintenance_ = false;
    std::optional<std::string> versionNum_;
    std::map<std::string, std::string> configValues_;
    std::map<std::string, int> counters_;
    std::deque<ReceivedRequest> received_;
    std::uint64_t lastReceived_ = 0;

    // HTTP serving.
    mutable std::mutex lifecycle_;
    std::unique_ptr<HttpServer> http_;
    std::thread thread_;
    int port_ = -1;
    std::mutex waitMutex_;
    std::condition_variable waitChanged_;
    bool stopping_ = false;
    // Bumped by each release of the holds.
    unsigned released_ = 0;
    // The held requests whose connection closed at once, each waiting for its route.
    std::vector<std::thread> heldRequests_;
};

} // namespace sandbox
