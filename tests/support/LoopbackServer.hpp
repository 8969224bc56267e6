#pragma once

#include "Platform/Net/HttpLibrary.hpp"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A request as the loopback server received it. Header names keep the case the
// client wrote; lookups by name ignore case.
struct ReceivedRequest {
    std::string method;
    std::string path;    // without the query
    std::string target;  // path and query as sent
    httplib::Headers headers;
    std::string body;
    int clientPort = 0;  // the connection's port on the client's side

    std::optional<std::string> header(const std::string& name) const;
    // Names exactly as received (sorted by name, ignoring case).
    std::vector<std::string> headerNames() const;
};

// An HTTP server on 127.0.0.1 (a free port) serving on its own threads for as
// long as the object lives. Routes may be added at any time, also while
// requests are being served; the latest route that matches wins, and a request
// no route matches gets a 404 with an empty body. Every request is recorded
// before its handler runs.
//
// Handlers that must not answer yet wait on a Gate; stop() (and the
// destructor) opens every gate made by the server first, so shutting down never
// waits for a test that forgot to open one.
class LoopbackServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    class Gate {
    public:
        void open();
        bool isOpen() const;
        // Blocks until open() or until maxSeconds have passed; returns isOpen().
        bool wait(double maxSeconds = 10.0) const;

    private:
        mutable std::mutex mutex_;
        mutable std::condition_variable changed_;
        bool open_ = false;
    };

    LoopbackServer();
    ~LoopbackServer();

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseUrl() const;
    // baseUrl() + pathAndQuery ("/a?b=c").
    std::string url(const std::string& pathAndQuery) const;

    // `method` "GET" also serves HEAD; `pathPattern` is a regular expression
    // that must match the whole path (without the query).
    void route(const std::string& method, const std::string& pathPattern, Handler handler);
    void get(const std::string& pathPattern, Handler handler) { route("GET", pathPattern, std::move(handler)); }
    void post(const std::string& pathPattern, Handler handler) { route("POST", pathPattern, std::move(handler)); }
    void put(const std::string& pathPattern, Handler handler) { route("PUT", pathPattern, std::move(handler)); }
    void patch(const std::string& pathPattern, Handler handler) { route("PATCH", pathPattern, std::move(handler)); }
    void del(const std::string& pathPattern, Handler handler) { route("DELETE", pathPattern, std::move(handler)); }

    std::shared_ptr<Gate> makeGate();

    std::vector<ReceivedRequest> requests() const;
    std::size_t requestCount() const;
    std::optional<ReceivedRequest> lastRequest() const;

    // Opens every gate, stops serving and joins the server thread. Idempotent.
    void stop();

    // A port on 127.0.0.1 with nothing listening on it (connections are refused).
    static int closedPort();

private:
    struct Route {
        std::string method;
        std::regex pattern;
        std::shared_ptr<Handler> handler;
    };

    // Exposes the listening socket, whose backlog httplib keeps tiny, and
    // ends the accept loop whether or not it has started yet: httplib's stop()
    // does nothing before the loop runs, which would leave it serving forever.
    class Server : public httplib::Server {
    public:
        socket_t listeningSocket() const { return svr_sock_; }
        // Shuts the listening socket down (the loop ends at once, or as soon
        // as it starts) and returns it, to be closed once the loop is done.
        socket_t stopAccepting();
    };

    void dispatch(const httplib::Request& request, httplib::Response& response);

    Server server_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::vector<Route> routes_;
    std::vector<ReceivedRequest> received_;
    std::vector<std::shared_ptr<Gate>> gates_;
    bool stopped_ = false;
};

} // namespace testsupport
