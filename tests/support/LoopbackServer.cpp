#include "tests/support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testsupport {

// ---- ReceivedRequest

std::optional<std::string> ReceivedRequest::header(const std::string& name) const {
    auto found = headers.find(name);
    if (found == headers.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> ReceivedRequest::headerNames() const {
    std::vector<std::string> names;
    for (const auto& entry : headers) names.push_back(entry.first);
    return names;
}

// ---- Gate

void LoopbackServer::Gate::open() {
    {
        std::lock_guard lock(mutex_);
        open_ = true;
    }
    changed_.notify_all();
}

bool LoopbackServer::Gate::isOpen() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool LoopbackServer::Gate::wait(double maxSeconds) const {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [&] { return open_; });
    return open_;
}

// ---- LoopbackServer

LoopbackServer::LoopbackServer() {
    // One catch-all handler per method; routing happens in dispatch() so that
    // routes can be added while the server runs.
    const std::string all = ".*";
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        dispatch(request, response);
    };
    server_.Get(all, handler);
    server_.Post(all, handler);
    server_.Put(all, handler);
    server_.Patch(all, handler);
    server_.Delete(all, handler);
    server_.Options(all, handler);
    // Idle keep-alive connections must not hold up stop(), nor occupy every
    // worker while parallel requests wait.
    server_.set_keep_alive_timeout(1);
    server_.set_tcp_nodelay(true);
    server_.new_task_queue = [] { return new httplib::ThreadPool(32); };

    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("loopback server: no free port on 127.0.0.1");
    }
    // A backlog of a handful drops connection attempts of parallel requests,
    // which then wait a second for the client to try again.
    ::listen(server_.listeningSocket(), 128);
    // Connections made before the accept loop runs wait in the backlog.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    stop();
}

std::string LoopbackServer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::string LoopbackServer::url(const std::string& pathAndQuery) const {
    return baseUrl() + pathAndQuery;
}

void LoopbackServer::route(const std::string& method, const std::string& pathPattern, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_.push_back(Route{method, std::regex(pathPattern), std::make_shared<Handler>(std::move(handler))});
}

std::shared_ptr<LoopbackServer::Gate> LoopbackServer::makeGate() {
    auto gate = std::make_shared<Gate>();
    std::lock_guard lock(mutex_);
    if (stopped_) gate->open();
    gates_.push_back(gate);
    return gate;
}

void LoopbackServer::dispatch(const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received;
    received.method = request.method;
    received.path = request.path;
    received.target = request.target;
    received.headers = request.headers;
    received.body = request.body;
    received.clientPort = request.remote_port;

    std::shared_ptr<Handler> handler;
    {
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(received));
        for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
            const bool methodMatches =
                route->method == request.method || (request.method == "HEAD" && route->method == "GET");
            if (methodMatches && std::regex_match(request.path, route->pattern)) {
                handler = route->handler;
                break;
            }
        }
    }
    if (handler) {
        (*handler)(request, response);
    } else {
        response.status = 404;
    }
}

std::vector<ReceivedRequest> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::optional<ReceivedRequest> LoopbackServer::lastRequest() const {
    std::lock_guard lock(mutex_);
    if (received_.empty()) return std::nullopt;
    return received_.back();
}

void LoopbackServer::stop() {
    std::vector<std::shared_ptr<Gate>> gates;
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopped_ = true;
        gates = gates_;
    }
    for (const auto& gate : gates) gate->open();
    const socket_t listening = server_.stopAccepting();
    if (thread_.joinable()) thread_.join();
    // Closed only now: closed earlier, its number could be reused while the
    // loop still calls accept() on it.
    if (listening != INVALID_SOCKET) ::close(listening);
}

socket_t LoopbackServer::Server::stopAccepting() {
    const socket_t sock = svr_sock_.exchange(INVALID_SOCKET);
    if (sock != INVALID_SOCKET) ::shutdown(sock, SHUT_RDWR);
    return sock;
}

int LoopbackServer::closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    int port = -1;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    // Bound but never listening: the kernel refuses connections to it. Closing
    // frees the port again, which could let another process take it; keeping
    // it bound for the life of the process avoids that.
    static std::mutex keptMutex;
    static std::vector<int> kept;
    std::lock_guard lock(keptMutex);
    kept.push_back(fd);
    return port;
}

} // namespace testsupport
