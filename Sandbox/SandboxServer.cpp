#include "Sandbox/SandboxServer.hpp"
#include "Sandbox/JsonFields.hpp"

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SpanishCopy.hpp"

#include <sys/socket.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>

#include "Platform/Net/HttpLibrary.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

namespace {

// Paths under this prefix go to control(): they are neither counted nor recorded, and no fault,
// hold or maintenance touches them.
constexpr const char* kControlPrefix = "/__sandbox/";
// Compared after content() has taken off a leading "/es", so it covers both languages.
constexpr const char* kConfigPrefix = "/content/app/i18n/veltro/ios/config/";
// The campaign page of each language: /content/app/veltro/<language>/genericCampaign/...
constexpr std::string_view kCampaignPrefix = "/content/app/veltro/";
constexpr std::string_view kCampaignPage = "/genericCampaign/_jcr_content.getPageData.json";
// HTML where the client expects JSON: the body of a malformed fault that brings none of its own.
constexpr const char* kMalformedBody = "<html><body>Service Unavailable</body></html>";
// The longest request line served, as the HTTP library over the socket takes
// it: method, target and protocol with the line's end. Longer ones are
// answered 414, as a real server does.
constexpr std::size_t kRequestLineLimit = 8192;

// The 1 is the space after the method; the literal adds the space before the protocol and the
// line's end. "GET /" counts 3 + 1 + 1 + 11 = 16 bytes.
std::size_t requestLineLength(const SandboxRequest& request) {
    return request.method.size() + 1 + request.target.size() + std::string_view(" HTTP/1.1\r\n").size();
}

SandboxResponse envelope(int status, const std::string& code, const std::string& message) {
    return RouteAnswers::error(status, code, message);
}

SandboxResponse jsonAnswer(const nlohmann::json& body, int status = 200) { return RouteAnswers::json(body, status); }

SandboxResponse badRequest() { return envelope(400, "400_BAD_REQUEST", "The request is not valid."); }
SandboxResponse notFound() { return envelope(404, "404_NOT_FOUND", "No such resource."); }
SandboxResponse invalidToken() { return envelope(401, "401_INVALID_TOKEN", "The access token is not valid."); }

std::optional<nlohmann::json> jsonObject(const std::string& body) { return RouteAnswers::jsonObject(body); }

// Whole numbers become JSON integers, so 3600.0 is written 3600 while 0.5 stays 0.5. The bound
// keeps the cast within long long; infinity and NaN fail the test and go on as doubles.
nlohmann::json seconds(double value) {
    if (std::floor(value) == value && std::fabs(value) < 9.0e15) {
        return static_cast<long long>(value);
    }
    return value;
}

// Nothing for a missing file, a folder or a file that cannot be opened; an empty file gives an
// empty string. The error_code overload keeps a failed look at the disk from throwing.
std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Extensions are compared in exact case. The type also decides whether serveHttp() rewrites the
// links in the body: it does so for JSON and text types, and leaves PDF and image bytes alone.
std::string contentTypeFor(const std::filesystem::path& file) {
    const auto extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
    if (extension == ".pdf") return "application/pdf";
    if (extension == ".png") return "image/png";
    if (extension == ".txt") return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// The path's segments below `root`, each a plain file name; nothing when one
// is not (so a request never leaves the folder).
std::optional<std::filesystem::path> fileBelow(const std::filesystem::path& root, const std::string& path) {
    std::filesystem::path file = root;
    std::size_t start = 0;
    bool any = false;
    while (start < path.size()) {
        auto slash = path.find('/', start);
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty segments are skipped, so "/a//b/" names the same file as "/a/b".
        if (!segment.empty()) {
            if (segment == "." || !platform::AppContainer::isPlainFileName(segment)) {
                return std::nullopt;
            }
            file /= segment;
            any = true;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // "/" or an empty path names no file; without this the root folder itself would be returned.
    if (!any) return std::nullopt;
    return file;
}

// The key of counters_, such as "GET /api/digital/usr/users"; record() and requestCount() must
// build it alike.
std::string counterKey(const std::string& method, const std::string& path) { return method + " " + path; }

// Whole days since the clock's epoch. floor, unlike a plain cast, also takes a time one hour
// before the epoch to day -1 and not to day 0.
int dayOf(platform::TimePoint at) {
    return static_cast<int>(std::chrono::floor<std::chrono::days>(at).time_since_epoch().count());
}

// The fault's path may be the literal path or a template such as
// "/api/digital/accounts/{accountId}". `path` is the decoded path, without the query.
bool faultMatches(const Fault& fault, const SandboxRequest& request, const std::string& path) {
    return RouteTable::sameMethod(fault.method, request.method) &&
           (fault.path == path || RouteTable::templateMatches(fault.path, path));
}

} // namespace

// Exposes the listening socket so the backlog can be raised (httplib keeps it tiny).
class SandboxServer::HttpServer : public httplib::Server {
public:
    // The base class keeps its socket in a protected member; start() needs it for the second
    // listen() call.
    socket_t listeningSocket() const { return svr_sock_; }
};

// keys_ and documents_ read options_, and signature_ reads keys_. Members are initialised in the
// order the class declares them, whatever the order here, so that order must hold there too.
// runDay_ is taken once: reset() does not move the campaign's days.
SandboxServer::SandboxServer(SandboxOptions options)
    : options_(std::move(options)),
      keys_(options_.keys ? *options_.keys : SandboxKeys::fromBuildSettings()),
      signature_(keys_.apiKeyName, keys_.keyedHashKey),
      documents_(options_.fixturesDir),
      runDay_(dayOf(platform::Clock::current()->now())) {
    installRoutes();
    reset();
}

SandboxServer::~SandboxServer() { stop(); }

void SandboxServer::installRoutes() {
    using S = ServerKind;
    // Turns a member function into a handler that captures `this`, so a handler must not be called
    // once the server is gone.
    auto bind = [this](SandboxResponse (SandboxServer::*handler)(const RouteCall&)) {
        return [this, handler](const RouteCall& call) { return (this->*handler)(call); };
    };
    // Sign-in (the MagAuth link itself and the gateway's auth routes).
    addRoute({"GET", "/", S::MagAuth, false, "", bind(&SandboxServer::magToken)});
    addRoute({"POST", "/api/digital/auth/authentication", S::Gateway, false, "", bind(&SandboxServer::login), true});
    addRoute({"POST", "/api/digital/auth/refresh", S::Gateway, false, "", bind(&SandboxServer::refresh), true});
    addRoute({"GET", "/api/digital/auth/authorization", S::Gateway, true, "", bind(&SandboxServer::authorization), true});
    addRoute({"POST", "/api/digital/auth/unauthentication", S::Gateway, false, "", bind(&SandboxServer::logout), true});
    // Account-scoped gateway documents.
    addRoute({"GET", "/api/digital/usr/users", S::Gateway, true, "", bind(&SandboxServer::users)});
    // The handler is left empty: routeAnswer() serves a route's named fixture before it looks for
    // a handler.
    addRoute({"GET", "/api/digital/accounts/{accountId}", S::Gateway, true, "account", {}});
    addRoute({"GET", "/api/digital/sub/accounts/{accountId}/subscriptions", S::Gateway, true, "subscriptions", {}});
    // Feature routes come in through the server's public methods. addRoute() locks mutex_ itself,
    // so installRoutes() must not hold it.
    installFeatureRoutes(*this);
}

void SandboxServer::addRoute(Route route) {
    std::lock_guard lock(mutex_);
    routes_.add(std::move(route));
}

// A copy, so the caller can walk it without the lock; the handlers in it still point at this
// server.
std::vector<Route> SandboxServer::routes() const {
    std::lock_guard lock(mutex_);
    return routes_.routes();
}

// ---- Lifecycle

int SandboxServer::start(int port) {
    // Makes a second start() a restart. It has to come before the lock below, because stop() takes
    // lifecycle_ itself.
    stop();
    std::lock_guard lock(lifecycle_);
    {
        std::lock_guard wait(waitMutex_);
        // Left true by stop(); every delay, hold and trickle of the new run would otherwise end at
        // once.
        stopping_ = false;
    }
    auto http = std::make_unique<HttpServer>();
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serveHttp(request, response);
    };
    // The library matches every path to one handler; the choice of route is made in answer(), so
    // that handle() gets the same routing without a socket.
    const std::string all = ".*";
    http->Get(all, handler);
    http->Post(all, handler);
    http->Put(all, handler);
    http->Patch(all, handler);
    http->Delete(all, handler);
    http->Options(all, handler);
    // An idle kept-alive connection occupies a worker thread, so it is given up after a second.
    http->set_keep_alive_timeout(1);
    http->set_tcp_nodelay(true);
    // Address reuse only: with port sharing a second Sandbox could bind a port
    // that is already served and take half of its connections.
    http->set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Delays, holds and trickles sleep on the worker that serves them, so the pool's size limits
    // how many can wait while other requests, a release among them, are still served. The library
    // takes ownership of the queue.
    http->new_task_queue = [] { return new httplib::ThreadPool(16); };

    // Port 0 lets the system choose a free port; the number it chose is what start() returns and
    // port() reports.
    int bound = -1;
    if (port == 0) {
        bound = http->bind_to_any_port("127.0.0.1");
    } else if (port > 0 && port < 65536 && http->bind_to_port("127.0.0.1", port)) {
        bound = port;
    }
    // Nothing has been stored yet: http_ is empty and port_ is -1 from the stop() above, and the
    // local server object goes with this return.
    if (bound <= 0) {
        return -1;
    }
    ::listen(http->listeningSocket(), 128);
    // Moving the unique_ptr into http_ below does not move the object, so the pointer stays good
    // until stop() resets http_, which it does after joining this thread.
    HttpServer* raw = http.get();
    thread_ = std::thread([raw] { raw->listen_after_bind(); });
    // A stop() before the accept loop runs would be lost.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!raw->is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Published under lifecycle_, together with port_, so isRunning() and port() wait for a start
    // in progress.
    http_ = std::move(http);
    port_ = bound;
    return bound;
}

void SandboxServer::stop() {
    // A held request whose connection closed is let go, before anything its
    // route may ask of the server waits for this stop.
    std::vector<std::thread> held;
    {
        std::lock_guard wait(waitMutex_);
        stopping_ = true;
        // The list is taken under the lock but joined outside it: each of these threads needs
        // waitMutex_ to leave waitOutHold(), so joining with the lock held would never end.
        held.swap(heldRequests_);
    }
    waitChanged_.notify_all();
    for (auto& request : held) {
        if (request.joinable()) request.join();
    }
    // Taken only after the joins, since a held route that asks for port() or baseUrl() needs this
    // lock to finish.
    std::lock_guard lock(lifecycle_);
    {
        std::lock_guard wait(waitMutex_);
        // Set again because a start() on another thread may have run between the two locks and
        // cleared it.
        stopping_ = true;
    }
    waitChanged_.notify_all();
    // The order matters: the accept loop is told to end, its thread is joined, and only then is
    // the object that thread uses destroyed. When nothing runs, each step is passed over, so
    // stop() may be called repeatedly.
    if (http_) {
        http_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
    http_.reset();
    port_ = -1;
}

bool SandboxServer::isRunning() const {
    std::lock_guard lock(lifecycle_);
    return http_ && http_->is_running();
}

int SandboxServer::port() const {
    std::lock_guard lock(lifecycle_);
    return port_;
}

// Of use while the server runs; port() is -1 otherwise. It waits on lifecycle_, as port() does.
std::string SandboxServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port()); }

// Runs on a worker of the HTTP library. Holding comes before the route, delay and trickling after
// it: a held request has changed nothing yet, a delayed one already has.
void SandboxServer::serveHttp(const httplib::Request& httpRequest, httplib::Response& httpResponse) {
    SandboxRequest request{httpRequest.method, httpRequest.target,
                           platform::HttpHeaders(httpRequest.headers.begin(), httpRequest.headers.end()), httpRequest.body};
    SandboxResponse response;
    if (auto hold = takeHold(request)) {
        // Received now; the route sees it once the hold ends (or a release after this moment).
        const unsigned releasedBefore = releases();
        const std::uint64_t received = record(request);
        log(request.method + " " + request.path() + " held for " + std::to_string(hold->holdMs) + " ms" +
            (hold->dropConnection ? ", its connection closed at once" : ""));
        if (hold->dropConnection) {
            std::lock_guard wait(waitMutex_);
            // Tested under the lock with which stop() takes the list: either stop() finds this
            // thread there and joins it, or the thread is not started at all.
            if (!stopping_) {
                // stop(), which the destructor runs, joins this thread before the server goes.
                heldRequests_.emplace_back([this, request, holdMs = hold->holdMs, releasedBefore] {
                    // The request is captured by value, as the library's own ends with this call.
                    // `false` because it is already recorded; the answer is dropped, and only the
                    // change the route makes remains.
                    if (waitOutHold(holdMs, releasedBefore)) respond(request, false);
                });
            }
            // The connection must close now, while the route is still to run, so this worker does
            // not wait for it.
            httpResponse.status = 200;
            httpResponse.set_content_provider(
                1, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        // False means the server is stopping: the route is not run.
        if (!waitOutHold(hold->holdMs, releasedBefore)) {
            httpResponse.status = 503;
            return;
        }
        // The id given at reception goes along, so a trickled answer is noted on the entry made
        // before the hold.
        response = respond(request, false, received);
    } else {
        response = handle(request);
    }
    if (response.delayMs > 0) {
        // A wait that stop() can cut short. A release wakes it too, but the condition looks at
        // stopping_ alone, so the delay goes on.
        std::unique_lock wait(waitMutex_);
        waitChanged_.wait_for(wait, std::chrono::milliseconds(response.delayMs), [this] { return stopping_; });
    }
    // The fixtures' links name the Sandbox at its default address; a Sandbox
    // on another port answers them with its own, so a link a person follows
    // reaches the server that showed it. (The port is the request's own:
    // `port()` waits for a `stop()` that is waiting for this answer.)
    static const std::string fixtureOrigin = "http://127.0.0.1:8480";
    const std::string origin = "http://127.0.0.1:" + std::to_string(httpRequest.local_port);
    const bool text = response.contentType.rfind("application/json", 0) == 0 || response.contentType.rfind("text/", 0) == 0;
    if (text && httpRequest.local_port > 0 && origin != fixtureOrigin) {
        for (auto at = response.body.find(fixtureOrigin); at != std::string::npos;
             at = response.body.find(fixtureOrigin, at + origin.size())) {
            response.body.replace(at, fixtureOrigin.size(), origin);
        }
    }
    httpResponse.status = response.status;
    // A dropped connection wins over trickling. The link rewriting above must come first, because
    // trickle() copies the body and promises its size.
    if (response.trickleMs > 0 && !response.dropConnection) {
        trickle(httpResponse, response);
        return;
    }
    if (response.dropConnection) {
        // A provider that gives nothing makes the server close the connection
        // before the promised body.
        httpResponse.set_content_provider(
            1, response.contentType.c_str(), [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        return;
    }
    httpResponse.set_content(response.body, response.contentType.c_str());
}

// Sends the body in pieces with a pause before each, the first included, and keeps the request's
// record up to date with how much went out.
void SandboxServer::trickle(httplib::Response& httpResponse, const SandboxResponse& answer) {
    noteDelivery(answer.received, "sending", 0);
    // The library calls the provider after serveHttp() has returned and its response is gone, so
    // the provider shares ownership of its own copy.
    auto body = std::make_shared<const std::string>(answer.body);
    const auto received = answer.received;
    const auto every = std::chrono::milliseconds(answer.trickleMs);
    // The provider runs on the HTTP server's threads, which stop() ends and
    // joins before the server goes.
    httpResponse.set_content_provider(
        body->size(), answer.contentType.c_str(),
        [this, body, received, every](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            {
                std::unique_lock wait(waitMutex_);
                // True here means the server is stopping; giving up closes the connection instead
                // of making stop() wait for the remaining pieces.
                if (waitChanged_.wait_for(wait, every, [this] { return stopping_; })) return false;
            }
            // The library calls again with the new offset until the whole size is written. A body
            // ten bytes longer than two pieces goes out in three calls, the last with ten bytes.
            const std::size_t piece = std::min(length, Fault::kTricklePieceBytes);
            if (!sink.write(body->data() + offset, piece)) {
                // The client closed the connection before the answer's end.
                noteDelivery(received, "closed", offset);
                log("the client closed the connection after " + std::to_string(offset) + " of " +
                    std::to_string(body->size()) + " bytes of a trickled answer");
                return false;
            }
            // The count includes this piece; in the "closed" case above it does not, as that piece
            // failed.
            noteDelivery(received, offset + piece == body->size() ? "sent" : "sending", offset + piece);
            return true;
        });
}

void SandboxServer::noteDelivery(std::uint64_t received, const std::string& delivery, std::size_t bytes) {
    // Id 0 belongs to answers without a record, such as a control's.
    if (received == 0) return;
    std::lock_guard lock(mutex_);
    // Newest first, where a request still being answered is likely to be. An entry pushed out by
    // the limit or removed by reset() is not found, and the note is dropped.
    for (auto it = received_.rbegin(); it != received_.rend(); ++it) {
        if (it->id != received) continue;
        it->delivery = delivery;
        it->deliveredBytes = bytes;
        return;
    }
}

// Called from several worker threads, possibly at once, so the callback must bear that. No call is
// made with mutex_ held.
void SandboxServer::log(const std::string& line) const {
    if (options_.log) {
        options_.log(line);
    }
}

// ---- Answers

namespace {

// A gateway answer to a Spanish locale ("es_US", "es-US") carries the Spanish
// copy of the English texts the fixtures and routes write (gateway/copy-es.json),
// its refusals' descriptions too, which the application shows as they stand.
SandboxResponse inCustomersLanguage(const SandboxServer& server, const SandboxRequest& request,
                                    SandboxResponse response) {
    // A missing locale counts as empty and leaves the answer in English.
    if (request.header("locale").value_or("").rfind("es", 0) != 0) return response;
    if (response.contentType.rfind("application/json", 0) != 0) return response;
    // A body that does not parse, such as one a fault put there, goes out unchanged.
    auto document = veltro::JSONParser::parse(response.body);
    if (!document) return response;
    SpanishCopy(RouteAnswers::fixtureObject(server, "gateway/copy-es.json")).apply(*document);
    response.body = RouteAnswers::jsonText(*document);
    return response;
}

} // namespace

// Answers in the caller's thread. Holds are not taken, and delayMs, trickleMs and dropConnection
// come back as fields for the caller to read.
SandboxResponse SandboxServer::handle(const SandboxRequest& request) { return respond(request, true); }

// `received` counts only when `record` is false: it is then the id the request got when it was
// held. The parameter hides the method of that name, hence this->record() below.
SandboxResponse SandboxServer::respond(const SandboxRequest& request, bool record, std::uint64_t received) {
    // No request may end the server: whatever a route throws on input it did
    // not expect becomes a 500 answer, and the next request is served.
    try {
        // Comes before the recording, so a request refused for its length appears in neither the
        // counters nor the list.
        if (requestLineLength(request) > kRequestLineLimit) {
            log(request.method + " (a request line of " + std::to_string(requestLineLength(request)) +
                " bytes) -> 414");
            return SandboxResponse{414, "", "text/plain"};
        }
        const std::string path = request.path();
        if (path.rfind(kControlPrefix, 0) == 0) {
            return control(request);
        }
        // Recorded before it is answered, so requests met by maintenance or a fault are counted
        // too.
        const std::uint64_t id = record ? this->record(request) : received;
        SandboxResponse response = inCustomersLanguage(*this, request, answer(request));
        response.received = id;
        log(request.method + " " + path + " -> " + std::to_string(response.status) +
            (response.delayMs > 0 ? " after " + std::to_string(response.delayMs) + " ms" : "") +
            (response.trickleMs > 0 ? ", trickled a piece every " + std::to_string(response.trickleMs) + " ms" : "") +
            (response.dropConnection ? ", connection closed instead" : ""));
        return response;
    } catch (const std::exception& failure) {
        log(request.method + " " + request.path() + " -> 500: " + failure.what());
    } catch (...) {
        log(request.method + " " + request.path() + " -> 500");
    }
    return inCustomersLanguage(*this, request,
                               envelope(500, "500_INTERNAL_SERVER_ERROR", "The server could not answer the request."));
}

std::uint64_t SandboxServer::record(const SandboxRequest& request) {
    const std::string path = request.path();
    std::lock_guard lock(mutex_);
    // Counts go on after the list below has dropped its oldest entries, so a count can exceed the
    // entries listed.
    ++counters_[counterKey(request.method, path)];
    if (received_.size() >= kReceivedKept) received_.pop_front();
    // Ids start at 1 and reset() does not restart them: a trickle begun before a reset cannot mark
    // a request that came after it.
    const std::uint64_t id = ++lastReceived_;
    // The body is cut to its first kReceivedBodyBytes bytes. The delivery stays empty unless the
    // answer is trickled.
    received_.push_back({request.method, path, request.rawQuery().value_or(""),
                         request.body.substr(0, kReceivedBodyBytes), id, {}, 0});
    return id;
}

std::optional<Fault> SandboxServer::takeHold(const SandboxRequest& request) {
    const std::string path = request.path();
    // A release must get through while other requests are held, so controls are exempt; a line too
    // long is left for respond() to refuse without using up the hold.
    if (requestLineLength(request) > kRequestLineLimit || path.rfind(kControlPrefix, 0) == 0) return std::nullopt;
    std::lock_guard lock(mutex_);
    // The first matching hold in the list applies, and one request uses one hold.
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->holdMs <= 0 || !faultMatches(*it, request, path)) continue;
        // Copied first, as erase() destroys the entry.
        Fault hold = *it;
        // Without `times` the hold stays for good. With 2, the first match leaves 1 and the second
        // reaches 0 and removes it.
        if (it->times && --*it->times <= 0) faults_.erase(it);
        return hold;
    }
    return std::nullopt;
}

unsigned SandboxServer::releases() {
    std::lock_guard wait(waitMutex_);
    return released_;
}

// Waits for a count to change instead of a flag: if a request saw 3 and a release makes it 4, the
// request goes on, while one arriving afterwards starts from 4 and waits its full time. Returns
// false when the server is stopping, and true for a release or the time's end.
bool SandboxServer::waitOutHold(int holdMs, unsigned releasedBefore) {
    std::unique_lock wait(waitMutex_);
    waitChanged_.wait_for(wait, std::chrono::milliseconds(holdMs),
                          [this, releasedBefore] { return stopping_ || released_ != releasedBefore; });
    return !stopping_;
}

void SandboxServer::releaseHolds() {
    {
        std::lock_guard wait(waitMutex_);
        // Changed under the lock, so a thread between testing its condition and falling asleep
        // cannot miss it.
        ++released_;
    }
    waitChanged_.notify_all();
}

SandboxResponse SandboxServer::answer(const SandboxRequest& request) {
    const std::string path = request.path();
    // Asked before the faults, so a fault limited by `times` is not used up during maintenance.
    if (maintenance()) {
        return envelope(503, "999", "The service is down for maintenance.");
    }
    int delayMs = 0;
    int trickleMs = 0;
    bool dropConnection = false;
    std::optional<std::string> replacedBody;
    // An answer here means the route does not run. With no answer, the values filled in still
    // shape the reply to the route below.
    if (auto faulted = takeFault(request, delayMs, trickleMs, dropConnection, replacedBody)) {
        faulted->delayMs = delayMs;
        faulted->trickleMs = trickleMs;
        faulted->dropConnection = dropConnection;
        return *faulted;
    }

    std::optional<RouteMatch> match;
    {
        std::lock_guard lock(mutex_);
        // Only the look-up holds mutex_: handlers call accounts() and other methods that take it,
        // and would block on themselves.
        match = routes_.match(request.method, path);
    }
    SandboxResponse response;
    if (match) {
        response = routeAnswer(*match, request);
    } else {
        // A GET without a route may still name a file of the content folder; other methods get
        // 404.
        response = RouteTable::sameMethod("GET", request.method) ? content(request) : notFound();
    }
    response.delayMs = delayMs;
    response.trickleMs = trickleMs;
    // The route has made its change; the client never hears of it, or hears
    // an answer it cannot read.
    response.dropConnection = response.dropConnection || dropConnection;
    // The status stays that of the route: the client sees success with a body it cannot parse,
    // though the change has been made.
    if (replacedBody) {
        response.body = *replacedBody;
        response.contentType = "text/html; charset=utf-8";
    }
    return response;
}

// Checks signature, then token, then account, so a request that fails more than one gets the
// answer of the first.
SandboxResponse SandboxServer::routeAnswer(const RouteMatch& match, const SandboxRequest& request) {
    const Route& route = match.route;
    // A signature is optional on some routes, but one that is sent is verified even there. Servers
    // other than the gateway are not checked.
    const bool signedRequest = route.requiresSignature || request.header("authorization").has_value();
    if (route.server == ServerKind::Gateway && signedRequest && !signature_.verify(request)) {
        return envelope(401, "401_INVALID_SIGNATURE", "The request signature is not valid.");
    }
    RouteCall call{request, match.parameters, std::nullopt};
    if (route.requiresToken) {
        // A missing header is looked up as an empty token. On success the call carries the token's
        // owner to the handler.
        call.token = tokens_.valid(request.header("access_token").value_or(""));
        if (!call.token) {
            return invalidToken();
        }
        const auto account = call.parameters.find("accountId");
        if (account != call.parameters.end() && !RouteAnswers::mayActFor(*this, *call.token, account->second)) {
            return envelope(403, "403_FORBIDDEN", "The account is not the session's account.");
        }
    }
    if (!route.fixture.empty()) {
        // A route with a fixture but no token requirement ends here, since the account may have to
        // come from the token.
        if (!call.token) {
            return invalidToken();
        }
        const auto account = call.parameters.find("accountId");
        // The account in the path wins; the session's own serves paths that name none.
        const std::string& accountId = account != call.parameters.end() ? account->second : call.token->owner.accountId;
        return gatewayFixture(accountId, route.fixture);
    }
    return route.handler ? route.handler(call) : notFound();
}

// Combines all faults that match and uses each of them once. Delays of 200 and 500 ms give 500,
// not 700; when several set an answer, the last in the list gives it.
std::optional<SandboxResponse> SandboxServer::takeFault(const SandboxRequest& request, int& delayMs, int& trickleMs,
                                                        bool& dropConnection, std::optional<std::string>& replacedBody) {
    const std::string path = request.path();
    std::lock_guard lock(mutex_);
    std::optional<SandboxResponse> answer;
    for (auto it = faults_.begin(); it != faults_.end();) {
        // A hold acts before the route, over the socket (takeHold).
        if (it->holdMs > 0 || !faultMatches(*it, request, path)) {
            ++it;
            continue;
        }
        delayMs = std::max(delayMs, it->delayMs);
        trickleMs = std::max(trickleMs, it->trickleMs);
        dropConnection = dropConnection || it->dropConnection;
        // Within one fault a status comes before `malformed`; its body, if given, goes out under
        // the default JSON type.
        if (it->status) {
            answer = it->body ? SandboxResponse{*it->status, *it->body}
                              : envelope(*it->status, std::to_string(*it->status), "Injected failure.");
        } else if (it->malformed && it->afterChange) {
            // No answer is set, so the route still runs, and answer() puts this body in place of
            // the route's. If another fault sets an answer, this body is not used.
            replacedBody = it->body.value_or(kMalformedBody);
        } else if (it->malformed) {
            answer = SandboxResponse{200, it->body.value_or(kMalformedBody), "text/html; charset=utf-8"};
        }
        if (it->times && --*it->times <= 0) {
            // erase() returns the following entry, so the loop must not also step forward here.
            it = faults_.erase(it);
        } else {
            ++it;
        }
    }
    return answer;
}

SandboxResponse SandboxServer::content(const SandboxRequest& request) const {
    std::string path = request.path();
    std::string language = "en";
    // "/es/content/x" is read as "/content/x" in the Spanish folder. Testing for "/es/" leaves a
    // path such as "/estate" in English.
    if (path == "/es" || path.rfind("/es/", 0) == 0) {
        language = "es";
        path = path.substr(3);
    }
    const auto file = fileBelow(options_.fixturesDir / "content" / language, path);
    const auto body = file ? readFile(*file) : std::nullopt;
    if (!body) {
        return notFound();
    }
    SandboxResponse response{200, *body, contentTypeFor(*file)};
    if (path.starts_with(kCampaignPrefix) && path.ends_with(kCampaignPage)) {
        // Outside the campaign's days the page stays, with no campaign on it (a blank key).
        const int today = dayOf(platform::Clock::current()->now());
        // With run day 20000 and the default -14 and 14, the campaign shows from day 19986 to day
        // 20014, both included.
        const bool runs = today >= runDay_ + options_.campaignFirstDay && today <= runDay_ + options_.campaignLastDay;
        auto document = jsonObject(*body);
        // A page that is not a JSON object is served as it stands.
        if (!runs && document) {
            (*document)["components"] = nlohmann::json::array({{{"key", ""}, {"button", ""}}});
            response.body = RouteAnswers::jsonText(*document);
        }
        return response;
    }
    std::optional<std::string> version;
    std::map<std::string, std::string> values;
    {
        // Copied under the lock, so the parsing and writing below do not hold up other requests.
        std::lock_guard lock(mutex_);
        version = versionNum_;
        values = configValues_;
    }
    if ((version || !values.empty()) && path.rfind(kConfigPrefix, 0) == 0) {
        if (auto document = jsonObject(*body)) {
            // Values set by key go in first and the version last, so an explicit version wins over
            // a value stored under "version_num". The file itself is not changed.
            for (const auto& [key, value] : values) (*document)[key] = value;
            if (version) (*document)["version_num"] = *version;
            response.body = RouteAnswers::jsonText(*document);
        }
    }
    return response;
}

SandboxResponse SandboxServer::gatewayFixture(const std::string& accountId, const std::string& name) const {
    const auto document = documents_.get(accountId, name);
    if (!document) {
        return notFound();
    }
    return jsonAnswer(*document);
}

// The users of the token's account, the token's own user first (clients take
// the first user as the signed-in or device user). Passwords never leave. The
// AA/AO profile flags come only with "fetchRoleDetails=true".
SandboxResponse SandboxServer::users(const RouteCall& call) {
    auto document = documents_.get(call.token->owner.accountId, "users");
    if (!document || !document->is_array()) {
        return notFound();
    }
    const auto query = call.request.rawQuery().value_or("");
    // With "&" at both ends the parameter is matched whole wherever it stands:
    // "a=1&fetchRoleDetails=true" matches, "fetchRoleDetails=truely" does not.
    const bool roleDetails = ("&" + query + "&").find("&fetchRoleDetails=true&") != std::string::npos;
    nlohmann::json ordered = nlohmann::json::array();
    for (auto& user : *document) {
        if (user.is_object()) {
            user.erase("password");
            if (!roleDetails) {
                user.erase("isAAExists");
                user.erase("isAOExists");
            }
        }
        if (user.is_object() && user.value("id", std::string()) == call.token->owner.userId) {
            // The others keep their order: users a, b, c with b's token come out as b, a, c.
            ordered.insert(ordered.begin(), user);
        } else {
            ordered.push_back(user);
        }
    }
    return jsonAnswer(ordered);
}

// ---- Sign-in routes

SandboxResponse SandboxServer::magToken(const RouteCall& call) {
    const std::string clientId = call.request.header("client_id").value_or("");
    // With no key configured all clients are refused; a missing header, read as empty, would
    // otherwise equal the empty key.
    if (keys_.magClientKey.empty() || clientId != keys_.magClientKey) {
        return envelope(401, "INVALID_CLIENT", "The client is not known.");
    }
    // This shared pointer keeps the population alive, so `device` stays valid even when a reset or
    // a password change replaces accounts_ meanwhile.
    const auto population = accounts();
    const auto* device = population->device(call.request.header("mdn").value_or(""));
    if (device == nullptr) {
        return envelope(403, "403_ACCESS_DENIED", "The device is not known.");
    }
    // A known device of another carrier gets a code of its own, distinct from that of an unknown
    // number.
    if (device->carrier != "veltro") {
        return envelope(403, "MYVELTRO-1001", "The device belongs to another carrier.");
    }
    const auto token =
        tokens_.issue(TokenKind::MAG, {device->accountId, device->userId, device->mdn}, options_.magTtlSeconds);
    return jsonAnswer(
        {{"access_token", token.token}, {"token_type", "Bearer"}, {"expires_in", seconds(options_.magTtlSeconds)}});
}

SandboxResponse SandboxServer::login(const RouteCall& call) {
    const auto body = jsonObject(call.request.body);
    if (!body) {
        return badRequest();
    }
    if (keys_.loginClientKey.empty() || text(*body, "client_id") != keys_.loginClientKey) {
        return envelope(401, "INVALID_CLIENT", "The client is not known.");
    }
    const auto population = accounts();
    const auto* user = population->userNamed(text(*body, "username"));
    // An unknown name gets the same code and text as a wrong password further down; keep the two
    // alike.
    if (user == nullptr) {
        return envelope(401, "MULE-108", "The user name or password is not correct.");
    }
    // Asked before the password, so a locked user is told so whatever password was sent.
    if (user->locked) {
        return envelope(403, "MULE-106", "The user is locked.");
    }
    if (user->password.empty() || text(*body, "password") != user->password) {
        return envelope(401, "MULE-108", "The user name or password is not correct.");
    }
    TokenOwner owner{user->primaryAccountId, user->userId, ""};
    // The token takes the number of the user's first device on the primary account; without one it
    // stays empty.
    for (const auto& device : population->devices()) {
        if (device.userId == user->userId && device.accountId == owner.accountId) {
            owner.mdn = device.mdn;
            break;
        }
    }
    const auto token = tokens_.issue(TokenKind::LOGIN, owner, options_.loginTtlSeconds, RefreshKind::Login);
    return jsonAnswer({{"access_token", token.token},
                       {"token_type", "Bearer"},
                       {"expires_in", seconds(options_.loginTtlSeconds)},
                       {"refresh_token", token.refreshToken.value_or("")},
                       {"tfa_status", user->tfaStatus}});
}

SandboxResponse SandboxServer::refresh(const RouteCall& call) {
    const auto invalidGrant = [] { return envelope(401, "INVALID_GRANT", "The refresh token is not valid."); };
    const auto body = jsonObject(call.request.body);
    if (!body) {
        return badRequest();
    }
    const auto kind = keys_.kindOfClientKey(text(*body, "client_id"));
    // Only the keys for login and biometrics may refresh; any other gets the same refusal as a bad
    // refresh token.
    std::optional<RefreshKind> presented;
    if (kind == veltro::AuthTokenType::Login) presented = RefreshKind::Login;
    if (kind == veltro::AuthTokenType::Biometrics) presented = RefreshKind::Biometrics;
    if (!presented) {
        return invalidGrant();
    }
    const auto grant = tokens_.redeem(text(*body, "refresh_token"), *presented);
    if (!grant) {
        return invalidGrant();
    }
    // The new refresh token is issued with the kind just presented, so the next refresh needs the
    // same client key again.
    const auto token = tokens_.issue(TokenKind::LOGIN, grant->owner, options_.loginTtlSeconds, *presented);
    return jsonAnswer({{"access_token", token.token},
                       {"token_type", "Bearer"},
                       {"expires_in", seconds(options_.loginTtlSeconds)},
                       {"refresh_token", token.refreshToken.value_or("")}});
}

SandboxResponse SandboxServer::authorization(const RouteCall& call) {
    // Looked up again, because the token may have run out or been revoked since routeAnswer()
    // accepted it.
    const auto remaining = call.token ? tokens_.remainingSeconds(call.token->token) : std::nullopt;
    if (!remaining) {
        return invalidToken();
    }
    return jsonAnswer({{"active", true}, {"expires_in", *remaining}});
}

SandboxResponse SandboxServer::logout(const RouteCall& call) {
    // The answer is the same empty object whether or not the body named a token.
    if (const auto body = jsonObject(call.request.body)) {
        tokens_.revoke(text(*body, "token"));
    }
    return jsonAnswer(nlohmann::json::object());
}

// ---- Control

SandboxResponse SandboxServer::control(const SandboxRequest& request) {
    const std::string operation = request.path().substr(std::string(kControlPrefix).size());
    const bool post = request.method == "POST";
    // An empty body is read as {}, so a reset or a release can be posted without one.
    const auto body = jsonObject(request.body.empty() ? "{}" : request.body);
    const auto ok = [] { return jsonAnswer(nlohmann::json::object()); };

    if (operation == "counters" && request.method == "GET") {
        return jsonAnswer(counters());
    }
    // The day the account documents' dates were moved to as the Sandbox
    // started: a client that names a day of theirs counts from it, not from
    // its own clock, which may have passed midnight since.
    if (operation == "run-day" && request.method == "GET") {
        return jsonAnswer({{"runDay", documents().dates().runDay()}});
    }
    if (operation == "requests" && request.method == "GET") {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& received : received()) {
            nlohmann::json entry = {{"method", received.method},
                                    {"path", received.path},
                                    {"query", received.query},
                                    {"body", received.body}};
            if (!received.delivery.empty()) {
                entry["delivery"] = received.delivery;
                entry["deliveredBytes"] = received.deliveredBytes;
            }
            list.push_back(std::move(entry));
        }
        return jsonAnswer(list);
    }
    if (operation == "document" && request.method == "GET") {
        const auto query = RouteAnswers::query(request);
        const auto account = query.find("accountId");
        const auto name = query.find("name");
        if (account == query.end() || name == query.end()) return badRequest();
        auto document = documents_.get(account->second, name->second);
        return document ? jsonAnswer(*document) : notFound();
    }
    if (operation == "collection-batches" && request.method == "GET") {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& batch : collectionBatches_.all()) {
            list.push_back({{"dataType", batch.dataType}, {"subscriberIds", batch.subscriberIds}});
        }
        return jsonAnswer(list);
    }
    if (operation == "faults" && request.method == "GET") {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& fault : faults()) list.push_back(fault.toJson());
        return jsonAnswer(list);
    }
    if (operation == "faults" && request.method == "DELETE") {
        clearFaults();
        return ok();
    }
    if (operation == "reset" && post) {
        reset();
        return ok();
    }
    // Every request held now goes on to its route at once.
    if (operation == "release" && post) {
        releaseHolds();
        return ok();
    }
    // A built-in operation called the wrong way is a 400, any other name a 404.
    if (!post || !body) {
        return operation == "faults" || operation == "maintenance" || operation == "version" ||
                       operation == "config" || operation == "expire"
                   ? badRequest()
                   : notFound();
    }
    if (operation == "faults") {
        auto fault = Fault::fromJson(*body);
        if (!fault) return badRequest();
        addFault(*fault);
        return ok();
    }
    if (operation == "maintenance") {
        auto on = body->find("on");
        if (on == body->end() || !on->is_boolean()) return badRequest();
        setMaintenance(on->get<bool>());
        return ok();
    }
    if (operation == "version") {
        auto version = body->find("version_num");
        if (version == body->end() || !(version->is_string() || version->is_null())) return badRequest();
        // null takes the override away, and the fixture's own version is served again.
        setVersionNum(version->is_string() ? std::optional<std::string>(version->get<std::string>()) : std::nullopt);
        return ok();
    }
    if (operation == "config") {
        auto key = body->find("key");
        auto value = body->find("value");
        if (key == body->end() || !key->is_string() || value == body->end() ||
            !(value->is_string() || value->is_null())) {
            return badRequest();
        }
        setConfigValue(key->get<std::string>(),
                       value->is_string() ? std::optional<std::string>(value->get<std::string>()) : std::nullopt);
        return ok();
    }
    if (operation == "expire") {
        // Only a boolean true expires all; {"all": false} goes on to ask for a token.
        if (auto all = body->find("all"); all != body->end() && all->is_boolean() && all->get<bool>()) {
            expireAllTokens();
            return ok();
        }
        auto token = body->find("token");
        if (token == body->end() || !token->is_string()) return badRequest();
        return jsonAnswer({{"expired", expireToken(token->get<std::string>())}});
    }
    std::function<SandboxResponse(const nlohmann::json&)> feature;
    {
        std::lock_guard lock(mutex_);
        // The handler is copied out and called without the lock, so it may use server methods that
        // take mutex_. Names answered above, "faults" for one, never get here by POST.
        if (auto found = controls_.find(operation); found != controls_.end()) feature = found->second;
    }
    if (feature) {
        return feature(*body);
    }
    return notFound();
}

void SandboxServer::addControl(std::string operation,
                               std::function<SandboxResponse(const nlohmann::json& body)> handler) {
    std::lock_guard lock(mutex_);
    // A second handler under the same name replaces the first.
    controls_[std::move(operation)] = std::move(handler);
}

void SandboxServer::addFault(Fault fault) {
    std::lock_guard lock(mutex_);
    // Order counts: takeHold() takes the first match, and takeFault() lets the last answer win.
    faults_.push_back(std::move(fault));
}

void SandboxServer::clearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<Fault> SandboxServer::faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}

void SandboxServer::setMaintenance(bool on) {
    std::lock_guard lock(mutex_);
    maintenance_ = on;
}

bool SandboxServer::maintenance() const {
    std::lock_guard lock(mutex_);
    return maintenance_;
}

void SandboxServer::setConfigValue(const std::string& key, std::optional<std::string> value) {
    std::lock_guard lock(mutex_);
    if (value) {
        configValues_[key] = std::move(*value);
    } else {
        configValues_.erase(key);
    }
}

void SandboxServer::setVersionNum(std::optional<std::string> versionNum) {
    std::lock_guard lock(mutex_);
    versionNum_ = std::move(versionNum);
}

bool SandboxServer::expireToken(const std::string& token) { return tokens_.expire(token); }

void SandboxServer::expireAllTokens() { tokens_.expireAll(); }

std::map<std::string, int> SandboxServer::counters() const {
    std::lock_guard lock(mutex_);
    return counters_;
}

std::vector<ReceivedRequest> SandboxServer::received() const {
    std::lock_guard lock(mutex_);
    return {received_.begin(), received_.end()};
}

// The path is compared decoded and without its query, as record() stores it, and the method in
// exact case.
int SandboxServer::requestCount(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = counters_.find(counterKey(method, path));
    return it == counters_.end() ? 0 : it->second;
}

// Routes, controls, the run day and the last request id are kept; the rest goes back to the
// options' values or to empty.
void SandboxServer::reset() {
    auto loaded = TestAccounts::load(options_.fixturesDir / "accounts.json");
    if (!loaded) {
        log("No test accounts: cannot read " + (options_.fixturesDir / "accounts.json").string());
    }
    // A failed load gives an empty population, not a null pointer: the sign-in routes use
    // accounts() without testing it.
    auto population = std::make_shared<const TestAccounts>(loaded ? std::move(*loaded) : TestAccounts());
    tokens_.clear();
    documents_.reset();
    collectionBatches_.clear();
    cardTokens_.clear();
    // Taken after the file is read and the log called, so neither happens under the lock.
    std::lock_guard lock(mutex_);
    accounts_ = std::move(population);
    faults_ = options_.faults;
    maintenance_ = options_.maintenance;
    versionNum_ = options_.versionNum;
    configValues_.clear();
    counters_.clear();
    received_.clear();
}

bool SandboxServer::changePassword(const std::string& userId, const std::string& password) {
    std::lock_guard lock(mutex_);
    if (!accounts_ || !accounts_->user(userId)) {
        return false;
    }
    // The shared population is const and may be in use by another request, so a copy is changed
    // and swapped in; requests under way finish with the old one. reset() brings the file's
    // passwords back.
    auto changed = std::make_shared<TestAccounts>(*accounts_);
    changed->setPassword(userId, password);
    accounts_ = std::move(changed);
    return true;
}

bool SandboxServer::changeUsername(const std::string& userId, const std::string& username) {
    std::lock_guard lock(mutex_);
    if (!accounts_ || !accounts_->user(userId)) {
        return false;
    }
    // Changed on a copy, as in changePassword().
    auto changed = std::make_shared<TestAccounts>(*accounts_);
    changed->setUsername(userId, username);
    accounts_ = std::move(changed);
    return true;
}

std::shared_ptr<const TestAccounts> SandboxServer::accounts() const {
    std::lock_guard lock(mutex_);
    return accounts_;
}

} // namespace sandbox
