#include "Platform/Net/CurlTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/CurlLibrary.hpp"

#include <curl/curl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;
using SteadyTime = SteadyClock::time_point;

constexpr SteadyTime kNever = SteadyTime::max();
// Idle easy handles kept for the next requests (their set-up is not free).
constexpr std::size_t kSpareHandles = 4;

// libcurl's functions: a transport runs only once the library is loaded.
const CurlLibrary& curl() { return *CurlLibrary::get(); }

bool isTokenChar(unsigned char c) {
    return std::isalnum(c) != 0 || std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool isToken(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return c != 0 && isTokenChar(c); });
}

bool isSafeFieldValue(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

// The URL must be absolute, http or https, and carry no user information
// (libcurl would turn it into Basic credentials). The rest of the syntax is
// libcurl's to check, with its own parser, once.
std::optional<HttpError> checkUrl(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || std::isalpha(static_cast<unsigned char>(url[0])) == 0) {
        return HttpError{HttpError::badURL, "the URL has no scheme"};
    }
    const std::string_view scheme(url.data(), colon);
    for (char c : scheme) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') {
            return HttpError{HttpError::badURL, "the URL has no scheme"};
        }
    }
    if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https")) {
        return HttpError{HttpError::unsupportedURL, "only http and https URLs are sent"};
    }
    if (url.compare(colon + 1, 2, "//") != 0) {
        return HttpError{HttpError::badURL, "the URL has no host"};
    }
    const auto authorityStart = colon + 3;
    const auto authorityEnd = std::min(url.find_first_of("/?#", authorityStart), url.size());
    const std::string_view authority(url.data() + authorityStart, authorityEnd - authorityStart);
    if (authority.find('@') != std::string_view::npos) {
        return HttpError{HttpError::badURL, "the URL carries user information"};
    }
    if (authority.empty() || authority.front() == ':') {
        return HttpError{HttpError::badURL, "the URL has no host"};
    }
    return std::nullopt;
}

// A method or a field that would let the request's text change the message
// framing (line breaks, separators in names), or a URL that cannot be sent as
// it stands, is refused before anything is sent.
std::optional<HttpError> validate(const HttpRequest& request) {
    if (!isToken(request.method)) {
        return HttpError{HttpError::unknown, "invalid HTTP method"};
    }
    for (const auto& [name, value] : request.headers) {
        if (!isToken(name)) {
            return HttpError{HttpError::unknown, "invalid header field name"};
        }
        if (!isSafeFieldValue(value)) {
            return HttpError{HttpError::unknown, "invalid value in header field " + name};
        }
    }
    return checkUrl(request.url);
}

std::string trim(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

HttpError errorFor(CURLcode code, const char* detail) {
    std::string message = (detail != nullptr && detail[0] != '\0') ? detail : curl().easy_strerror(code);
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return {HttpError::timedOut, message};
    case CURLE_COULDNT_RESOLVE_HOST:
        return {HttpError::cannotFindHost, message};
    case CURLE_COULDNT_CONNECT:
        return {HttpError::cannotConnectToHost, message};
    case CURLE_URL_MALFORMAT:
    case CURLE_LOGIN_DENIED:
        return {HttpError::badURL, message};
    case CURLE_UNSUPPORTED_PROTOCOL:
        return {HttpError::unsupportedURL, message};
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return {HttpError::networkConnectionLost, message};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return {HttpError::serverCertificateUntrusted, message};
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CLIENTCERT:
    case CURLE_USE_SSL_FAILED:
        return {HttpError::secureConnectionFailed, message};
    default:
        return {HttpError::unknown, message};
    }
}

HttpError cancelledError() {
    return {HttpError::cancelled, "cancelled"};
}

HttpError timedOutError() {
    return {HttpError::timedOut, "The request timed out."};
}

void post(const std::shared_ptr<DispatchQueue>& queue, HttpCompletion completion, HttpResult result) {
    auto target = queue ? queue : DispatchQueue::main();
    target->async([completion = std::move(completion), result = std::move(result)]() mutable {
        completion(std::move(result));
    });
}

} // namespace

// An exchange on its way and an answer waiting for its queue, named outside
// this file's own namespace: the transport's state, of external linkage,
// holds them.
namespace curl_transfers {

struct Task {
    HttpTaskId id = 0;
    HttpRequest request;
    HttpCompletion completion;
    std::shared_ptr<DispatchQueue> queue;

    CURL* easy = nullptr;
    bool added = false;  // in the multi handle
    curl_slist* fields = nullptr;
    HttpHeaders responseHeaders;
    std::string responseBody;
    // The body passed the request's maximumBodyBytes: the transfer was stopped.
    bool bodyTooLong = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // Idle time-out: the exchange fails when no byte has moved for `idle`,
    // and in any case once `total` has passed since it began.
    SteadyClock::duration idle = SteadyClock::duration::max();
    SteadyClock::duration total = SteadyClock::duration::max();
    SteadyTime began;
    SteadyTime lastActivity;
    curl_off_t uploaded = 0;

    static SteadyTime after(SteadyTime start, SteadyClock::duration interval) {
        return interval == SteadyClock::duration::max() || kNever - start <= interval ? kNever : start + interval;
    }

    SteadyTime idleDeadline() const { return std::min(after(lastActivity, idle), after(began, total)); }

    ~Task() {
        if (easy != nullptr) curl().easy_cleanup(easy);
        if (fields != nullptr) curl().slist_free_all(fields);
    }
};

} // namespace curl_transfers

namespace {

using curl_transfers::Task;

SteadyClock::duration intervalOf(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        return SteadyClock::duration::max();
    }
    const std::chrono::duration<double> interval(seconds);
    if (interval >= std::chrono::duration<double>(SteadyClock::duration::max()) / 2) {
        return SteadyClock::duration::max();
    }
    return std::chrono::duration_cast<SteadyClock::duration>(interval);
}

// A body past the request's bound stops the transfer (libcurl ends it when
// fewer bytes than it gave are taken).
size_t onBody(char* data, size_t size, size_t count, void* user) {
    auto* task = static_cast<Task*>(user);
    const size_t bytes = size * count;
    task->lastActivity = SteadyClock::now();
    const auto& bound = task->request.maximumBodyBytes;
    if (bound && bytes > *bound - std::min(*bound, task->responseBody.size())) {
        task->bodyTooLong = true;
        return 0;
    }
    task->responseBody.append(data, bytes);
    return bytes;
}

// Collects the fields of the last response: every status line (an interim 1xx)
// starts the list afresh.
size_t onHeaderLine(char* data, size_t size, size_t count, void* user) {
    auto* task = static_cast<Task*>(user);
    task->lastActivity = SteadyClock::now();
    std::string_view line(data, size * count);
    if (line.rfind("HTTP/", 0) == 0) {
        task->responseHeaders.clear();
        // Room for an ordinary answer's fields at once, not grown field by field.
        task->responseHeaders.reserve(8);
    } else if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        if (!task->responseHeaders.empty()) {
            auto folded = trim(line);
            if (!folded.empty()) {
                auto& value = task->responseHeaders.back().second;
                value += value.empty() ? folded : " " + folded;
            }
        }
    } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
        task->responseHeaders.emplace_back(std::string(line.substr(0, colon)),
                                           trim(line.substr(colon + 1)));
    }
    return size * count;
}

// Bytes of the request body leaving also count as activity.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto* task = static_cast<Task*>(user);
    if (uploaded != task->uploaded) {
        task->uploaded = uploaded;
        task->lastActivity = SteadyClock::now();
    }
    return 0;
}

curl_slist* appendField(curl_slist* list, const std::string& line, bool& ok) {
    curl_slist* next = curl().slist_append(list, line.c_str());
    if (next == nullptr) ok = false;
    return next != nullptr ? next : list;
}

// Sets what every exchange of a handle has alike, once, when the handle is
// made; false when libcurl refused an option.
bool prepareHandle(CURL* easy) {
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        if (curl().easy_setopt(easy, option, value) != CURLE_OK) ok = false;
    };
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_DISALLOW_USERNAME_IN_URL, 1L);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_HEADERFUNCTION, &onHeaderLine);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    return ok;
}

// Configures a prepared handle for `task`; false when libcurl refused an
// option. A handle is used again without being reset (a reset and the same
// options set anew cost every exchange some thousands of instructions), so
// every option an exchange may set is set here, to the request's value or
// back to libcurl's default.
bool configure(Task& task) {
    const HttpRequest& request = task.request;
    CURL* easy = task.easy;
    bool ok = true;
    const auto set = [&](CURLoption option, auto value) {
        if (curl().easy_setopt(easy, option, value) != CURLE_OK) ok = false;
    };

    set(CURLOPT_PRIVATE, static_cast<void*>(&task));
    set(CURLOPT_ERRORBUFFER, task.errorBuffer);
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_WRITEDATA, static_cast<void*>(&task));
    set(CURLOPT_HEADERDATA, static_cast<void*>(&task));
    set(CURLOPT_XFERINFODATA, static_cast<void*>(&task));
    // An answer whose length is known to be beyond the bound ends before its
    // body (0: no bound).
    set(CURLOPT_MAXFILESIZE_LARGE,
        static_cast<curl_off_t>(request.maximumBodyBytes
                                    ? std::min<std::size_t>(*request.maximumBodyBytes,
                                                            std::numeric_limits<curl_off_t>::max())
                                    : 0));
    // Bytes of a body leaving count as activity.
    set(CURLOPT_NOPROGRESS, request.body ? 0L : 1L);

    // Methods that carry content say how long it is, also when it is empty:
    // a server may refuse or wait for a body of unknown length.
    const bool carriesContent =
        request.method != "HEAD" &&
        (request.body || request.method == "POST" || request.method == "PUT" || request.method == "PATCH");
    // The method and the body: the former exchange's are let go first (the
    // body it pointed to is gone, and HTTPGET puts the method back to GET
    // with no body and no upload).
    set(CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr));
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(-1));
    set(CURLOPT_HTTPGET, 1L);
    set(CURLOPT_CUSTOMREQUEST, static_cast<const char*>(nullptr));
    if (request.method == "HEAD") {
        set(CURLOPT_NOBODY, 1L);
    } else if (carriesContent) {
        static const char empty[] = "";
        const std::string* body = request.body ? &*request.body : nullptr;
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body ? body->size() : 0));
        set(CURLOPT_POSTFIELDS, body ? body->data() : empty);
        if (request.method != "POST") {
            set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        }
    } else if (request.method != "GET") {
        set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    // The request's own fields, then removal of what libcurl would add on its
    // own: an Accept field to every request, an Expect and a Content-Type
    // field only to one with content (libcurl's header checks then have fewer
    // lines to look through on every exchange).
    for (const auto& [name, value] : request.headers) {
        task.fields = appendField(task.fields, value.empty() ? name + ";" : name + ": " + value, ok);
    }
    for (const char* name : {"Accept", "Expect", "Content-Type"}) {
        if (name != std::string_view("Accept") && !carriesContent) continue;
        if (!headerValue(request.headers, name)) {
            task.fields = appendField(task.fields, std::string(name) + ":", ok);
        }
    }
    set(CURLOPT_HTTPHEADER, task.fields);
    return ok;
}

HttpResult resultOf(Task& task, CURLcode code) {
    if (task.bodyTooLong || code == CURLE_FILESIZE_EXCEEDED) {
        return HttpError{HttpError::dataLengthExceedsMaximum,
                         "the answer is longer than " + std::to_string(task.request.maximumBodyBytes.value_or(0)) +
                             " bytes"};
    }
    if (code != CURLE_OK) {
        return errorFor(code, task.errorBuffer);
    }
    long status = 0;
    curl().easy_getinfo(task.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response;
    response.status = static_cast<int>(status);
    response.headers = std::move(task.responseHeaders);
    response.body = std::move(task.responseBody);
    response.url = task.request.url;  // one exchange: redirects are the caller's to follow
    return response;
}

} // namespace

namespace curl_transfers {

struct Delivery {
    std::shared_ptr<DispatchQueue> queue;
    HttpCompletion completion;
    HttpResult result;
};

} // namespace curl_transfers

namespace {

using curl_transfers::Delivery;

} // namespace

// libcurl's socket interface under one mutex. Whoever holds the mutex may
// drive the multi handle: send() starts its transfer on the caller's thread
// (so the request leaves without waiting for another thread to wake), and the
// network thread waits for socket events and deadlines outside the mutex and
// drives the transfers when they come. Completions are posted after the mutex
// is released.
//
// Once a request is sent on the main loop's thread, that loop is asked to
// wait on a second set, `mainSetFd` (RunLoop::watchReadable). While it does,
// a transfer whose answer goes to the main queue has its socket there: the
// answer is read and run on the main thread when it idles, without waking the
// network thread, which looks at that set only when its timer fires (so an
// answer the busy main loop has not taken yet is never timed out). A main
// loop replaced since is let go at the next send().
struct CurlTransport::Impl : std::enable_shared_from_this<CurlTransport::Impl> {
    CURLM* multi = nullptr;
    int epollFd = -1;
    int mainSetFd = -1;  // the sockets the main loop waits on
    int wakeFd = -1;   // stops the network thread
    int timerFd = -1;  // wakes it at the next deadline
    std::thread thread;

    std::mutex mutex;
    HttpTaskId nextId = 1;
    bool stopping = false;
    std::unordered_map<HttpTaskId, std::unique_ptr<Task>> running;
    std::vector<CURL*> spareHandles;
    std::vector<std::unique_ptr<Task>> retired;  // answered, handles not yet taken out
    SteadyTime curlDeadline = kNever;
    SteadyTime timerArmedFor = kNever;
    std::vector<Delivery> outbox;
    // The sockets in the epoll set, and the connections this transport
    // opened for libcurl (it also closes them here). A connection libcurl
    // stops watching (kept once its answer came) is left in the set, so the
    // answer goes out without a system call; it leaves the set when an event
    // comes that libcurl did not ask for (the server closed it) and when it is
    // closed. Any other socket leaves the set as soon as libcurl stops
    // watching it.
    struct Registration {
        std::uint32_t wanted = 0;      // what libcurl waits for; 0: it does not watch the socket now
        std::uint32_t registered = 0;  // what the set holds for it; 0: not in the set
        bool connection = false;       // opened by onOpen(), closed by onClose()
        bool pending = false;          // in `pendingSockets`
        bool toMain = false;           // belongs in `mainSetFd` (else in `epollFd`)
        bool inMain = false;           // registered in `mainSetFd`
    };
    std::unordered_map<curl_socket_t, Registration> sockets;
    // While startTransfer() drives a new transfer the set is brought up to
    // date once, at its end: a connection made at once is never registered
    // for writing.
    bool starting = false;
    std::vector<curl_socket_t> pendingSockets;
    // The main loop that waits on `mainSetFd` (mainWatch: its token, 0 when
    // none does); set on the main loop's thread, under `mutex`.
    std::weak_ptr<RunLoop> watchingLoop;
    const RunLoop* watchingLoopAddress = nullptr;
    std::uint64_t mainWatch = 0;

    ~Impl() {
        for (CURL* easy : spareHandles) curl().easy_cleanup(easy);
        if (multi != nullptr) curl().multi_cleanup(multi);
        if (epollFd >= 0) ::close(epollFd);
        if (mainSetFd >= 0) ::close(mainSetFd);
        if (wakeFd >= 0) ::close(wakeFd);
        if (timerFd >= 0) ::close(timerFd);
    }

    bool start() {
        multi = curl().multi_init();
        epollFd = ::epoll_create1(EPOLL_CLOEXEC);
        mainSetFd = ::epoll_create1(EPOLL_CLOEXEC);
        wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        if (multi == nullptr || epollFd < 0 || mainSetFd < 0 || wakeFd < 0 || timerFd < 0) {
            return false;
        }
        for (int fd : {wakeFd, timerFd}) {
            epoll_event event{};
            event.events = EPOLLIN;
            event.data.fd = fd;
            if (::epoll_ctl(epollFd, EPOLL_CTL_ADD, fd, &event) != 0) {
                return false;
            }
        }
        curl().multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &Impl::onSocket);
        curl().multi_setopt(multi, CURLMOPT_SOCKETDATA, static_cast<void*>(this));
        return true;
    }

    void wake() const {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(wakeFd, &one, sizeof one);
    }

    // libcurl: watch (or stop watching) a socket; see `sockets`.
    static int onSocket(CURL* easy, curl_socket_t socket, int what, void* user, void*) {
        auto* impl = static_cast<Impl*>(user);
        auto& registration = impl->sockets[socket];
        if (what == CURL_POLL_REMOVE) {
            registration.wanted = 0;
            if (!registration.connection && !registration.pending) impl->forget(socket);
            return 0;
        }
        registration.wanted = ((what & CURL_POLL_IN) != 0 ? EPOLLIN : 0u) | ((what & CURL_POLL_OUT) != 0 ? EPOLLOUT : 0u);
        registration.toMain = impl->mainWatch != 0 && answersToMain(easy);
        if (!impl->starting) {
            impl->updateSet(socket, registration);
        } else if (!registration.pending) {
            registration.pending = true;
            impl->pendingSockets.push_back(socket);
        }
        return 0;
    }

    // libcurl: a socket for a connection (closed on exec: the processes the
    // program starts get none of them).
    static curl_socket_t onOpen(void* user, curlsocktype, curl_sockaddr* address) {
        const int socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket < 0) return CURL_SOCKET_BAD;
        static_cast<Impl*>(user)->sockets[socket] = Registration{0, 0, true, false};
        return socket;
    }

    static int onClose(void* user, curl_socket_t socket) {
        static_cast<Impl*>(user)->forget(socket);
        return ::close(socket);
    }

    // Whether the transfer's answer goes to the main queue.
    static bool answersToMain(CURL* easy) {
        void* owner = nullptr;
        if (easy == nullptr || curl().easy_getinfo(easy, CURLINFO_PRIVATE, &owner) != CURLE_OK || owner == nullptr) {
            return false;
        }
        const auto& queue = static_cast<Task*>(owner)->queue;
        return queue && queue->isMain();
    }

    int setOf(const Registration& registration) const { return registration.inMain ? mainSetFd : epollFd; }

    void updateSet(curl_socket_t socket, Registration& registration) {
        if (registration.wanted == 0) {
            if (!registration.connection) forget(socket);
            return;
        }
        if (registration.registered != 0 && registration.inMain != registration.toMain) {
            ::epoll_ctl(setOf(registration), EPOLL_CTL_DEL, socket, nullptr);
            registration.registered = 0;
        }
        if (registration.registered == registration.wanted) return;
        registration.inMain = registration.toMain;
        const int set = setOf(registration);
        epoll_event event{};
        event.events = registration.wanted;
        event.data.fd = socket;
        if (::epoll_ctl(set, registration.registered != 0 ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event) != 0) {
            ::epoll_ctl(set, errno == EEXIST ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event);
        }
        registration.registered = registration.wanted;
    }

    // Takes the socket out of its set and out of `sockets`.
    void forget(curl_socket_t socket) {
        auto found = sockets.find(socket);
        if (found == sockets.end()) return;
        if (found->second.registered != 0) ::epoll_ctl(setOf(found->second), EPOLL_CTL_DEL, socket, nullptr);
        sockets.erase(found);
    }

    // Every socket of the main loop's set goes back to the network thread's.
    void returnMainSet() {
        for (auto& [socket, registration] : sockets) {
            registration.toMain = false;
            if (registration.registered != 0 && registration.inMain) {
                const std::uint32_t events = registration.registered;
                ::epoll_ctl(mainSetFd, EPOLL_CTL_DEL, socket, nullptr);
                registration.registered = 0;
                registration.inMain = false;
                epoll_event event{};
                event.events = events;
                event.data.fd = socket;
                ::epoll_ctl(epollFd, EPOLL_CTL_ADD, socket, &event);
                registration.registered = events;
            }
        }
    }

    // Called by send() with the main loop in use: a main loop replaced since
    // is let go (its sockets go back to the network thread); from the main
    // loop's thread, the loop in use is asked to wait on `mainSetFd`.
    void followMainLoop(const std::shared_ptr<RunLoop>& loop, bool onLoopThread) {
        if (loop && loop.get() == watchingLoopAddress && !watchingLoop.expired()) return;
        stopMainWatch();
        if (!loop || !onLoopThread) return;
        watchingLoop = loop;
        watchingLoopAddress = loop.get();
        std::weak_ptr<Impl> weak = weak_from_this();
        mainWatch = loop->watchReadable(mainSetFd, [weak] {
            if (auto impl = weak.lock()) impl->serviceMainSet();
        });
    }

    void stopMainWatch() {
        if (mainWatch != 0) {
            if (auto loop = watchingLoop.lock()) loop->unwatch(mainWatch);
            mainWatch = 0;
            returnMainSet();
        }
        watchingLoop.reset();
        watchingLoopAddress = nullptr;
    }

    // Acts on what `set` reports ready now (or up to `timeoutMs`).
    void driveReady(int set, int timeoutMs) {
        epoll_event events[32];
        const int count = ::epoll_wait(set, events, 32, timeoutMs);
        for (int i = 0; i < count; ++i) {
            driveEvent(set, events[i]);
        }
    }

    void driveEvent(int set, const epoll_event& event) {
        const int fd = event.data.fd;
        // A kept connection libcurl does not watch now: the server closed
        // it, or sent what nobody asked for. It leaves the set; libcurl
        // checks it before its next use.
        if (auto found = sockets.find(fd); found == sockets.end() || found->second.wanted == 0) {
            // (It may have moved to the other set since the event came.)
            const bool here = found != sockets.end() && found->second.registered != 0 && setOf(found->second) == set;
            if (found == sockets.end() || here) ::epoll_ctl(set, EPOLL_CTL_DEL, fd, nullptr);
            if (here) found->second.registered = 0;
            return;
        }
        int flags = 0;
        if ((event.events & EPOLLIN) != 0) flags |= CURL_CSELECT_IN;
        if ((event.events & EPOLLOUT) != 0) flags |= CURL_CSELECT_OUT;
        if ((event.events & (EPOLLERR | EPOLLHUP)) != 0) flags |= CURL_CSELECT_ERR;
        drive(fd, flags);
    }

    // The socket of the main loop's set when the set holds that one alone,
    // waiting for input only (an answer on its way, or a kept connection).
    std::optional<curl_socket_t> loneMainReader() const {
        std::optional<curl_socket_t> lone;
        for (const auto& [socket, registration] : sockets) {
            if (registration.registered == 0 || !registration.inMain) continue;
            if (lone || registration.registered != EPOLLIN) return std::nullopt;
            lone = socket;
        }
        return lone;
    }

    // The main loop's thread: `mainSetFd` is readable.
    void serviceMainSet() {
        std::vector<Delivery> deliveries;
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            if (const auto lone = loneMainReader()) {
                // The set's readiness is its one socket's: no wait on the set.
                epoll_event event{};
                event.events = EPOLLIN;
                event.data.fd = *lone;
                driveEvent(mainSetFd, event);
            } else {
                driveReady(mainSetFd, 0);
            }
            armTimer(curlDeadline);
            deliveries = takeOutbox();
        }
        flush(std::move(deliveries));
    }

    // ---- everything below runs with `mutex` held

    // The answer goes out first; the task itself is let go by retire(), after
    // the answer was posted, so the waiting queue hears of it without waiting
    // for the handle's clean-up.
    void deliver(std::unique_ptr<Task> task, HttpResult result) {
        outbox.push_back(Delivery{std::move(task->queue), std::move(task->completion), std::move(result)});
        retired.push_back(std::move(task));
    }

    // Takes the finished tasks' handles out of the multi handle (a finished
    // transfer has already given its connection back to the cache) and keeps a
    // few for the next requests.
    void retire() {
        for (auto& task : retired) {
            if (task->easy == nullptr) continue;
            if (task->added) curl().multi_remove_handle(multi, task->easy);
            if (spareHandles.size() < kSpareHandles) {
                // Kept as it is: the next exchange sets every option of its own.
                spareHandles.push_back(std::exchange(task->easy, nullptr));
            }
        }
        retired.clear();
    }

    bool ownSockets(CURL* easy) {
        return curl().easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &Impl::onOpen) == CURLE_OK &&
               curl().easy_setopt(easy, CURLOPT_OPENSOCKETDATA, static_cast<void*>(this)) == CURLE_OK &&
               curl().easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &Impl::onClose) == CURLE_OK &&
               curl().easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, static_cast<void*>(this)) == CURLE_OK;
    }

    // Starts the transfer; false when it could not be set up (then it was delivered).
    bool begin(std::unique_ptr<Task>& task) {
        retire();
        if (!spareHandles.empty()) {
            task->easy = spareHandles.back();
            spareHandles.pop_back();
        } else {
            task->easy = curl().easy_init();
            if (task->easy != nullptr && !(prepareHandle(task->easy) && ownSockets(task->easy))) {
                curl().easy_cleanup(std::exchange(task->easy, nullptr));
            }
        }
        if (task->easy == nullptr || !configure(*task)) {
            deliver(std::move(task), HttpError{HttpError::unknown, "could not set up the request"});
            return false;
        }
        task->began = task->lastActivity = SteadyClock::now();
        if (curl().multi_add_handle(multi, task->easy) != CURLM_OK) {
            deliver(std::move(task), HttpError{HttpError::unknown, "could not start the request"});
            return false;
        }
        task->added = true;
        const auto id = task->id;
        running.emplace(id, std::move(task));
        return true;
    }

    // Drives a new transfer as far as its sockets allow now. A connection
    // being made is looked at once more: on the loopback or a near server it
    // is made by now, and the request leaves without waiting for the network
    // thread to wake.
    void startTransfer() {
        starting = true;
        drive(CURL_SOCKET_TIMEOUT, 0);
        for (std::size_t next = 0, round = 0; round < 2 && next < pendingSockets.size(); ++round) {
            const std::size_t end = pendingSockets.size();
            for (; next < end; ++next) {
                const curl_socket_t socket = pendingSockets[next];
                const auto found = sockets.find(socket);
                if (found == sockets.end() || (found->second.wanted & EPOLLOUT) == 0) continue;
                pollfd ready{socket, POLLOUT, 0};
                if (::poll(&ready, 1, 0) != 1) continue;
                int flags = (ready.revents & POLLOUT) != 0 ? CURL_CSELECT_OUT : 0;
                if ((ready.revents & POLLIN) != 0) flags |= CURL_CSELECT_IN;
                if ((ready.revents & (POLLERR | POLLHUP)) != 0) flags |= CURL_CSELECT_ERR;
                drive(socket, flags);
            }
        }
        starting = false;
        for (curl_socket_t socket : pendingSockets) {
            if (auto found = sockets.find(socket); found != sockets.end()) {
                found->second.pending = false;
                updateSet(socket, found->second);
            }
        }
        pendingSockets.clear();
    }

    void finish(HttpTaskId id, std::optional<CURLcode> code, HttpError failure = cancelledError()) {
        auto found = running.find(id);
        if (found == running.end()) return;
        std::unique_ptr<Task> task = std::move(found->second);
        running.erase(found);
        if (!code && task->added) {
            // Ended here before libcurl was done (past its deadline, or
            // cancelled): the transfer leaves the multi handle now, which
            // closes its connection (an answer half read leaves it unusable),
            // so nothing more of it is read and the server sees it closed.
            curl().multi_remove_handle(multi, task->easy);
            task->added = false;
        }
        HttpResult result = code ? resultOf(*task, *code) : HttpResult(std::move(failure));
        deliver(std::move(task), std::move(result));
    }

    void collectFinished() {
        int queued = 0;
        while (CURLMsg* message = curl().multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            void* owner = nullptr;
            curl().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
            const CURLcode code = message->data.result;
            if (owner != nullptr) {
                finish(static_cast<Task*>(owner)->id, code);
            }
        }
    }

    // Lets libcurl act on a socket event (or on its due timers), then asks it
    // when it next wants to run without one.
    void drive(curl_socket_t socket, int events) {
        int active = 0;
        curl().multi_socket_action(multi, socket, events, &active);
        collectFinished();
        long timeoutMs = -1;
        curl().multi_timeout(multi, &timeoutMs);
        curlDeadline = timeoutMs < 0 ? kNever : SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    }

    // Fails the exchanges that moved no byte for their interval or ran past
    // their deadline; returns the earliest moment another one may.
    SteadyTime expireIdle(SteadyTime now) {
        std::vector<HttpTaskId> expired;
        SteadyTime next = kNever;
        for (const auto& [id, task] : running) {
            const SteadyTime deadline = task->idleDeadline();
            if (deadline <= now) {
                expired.push_back(id);
            } else {
                next = std::min(next, deadline);
            }
        }
        for (HttpTaskId id : expired) {
            finish(id, std::nullopt, timedOutError());
        }
        return next;
    }

    // Makes sure the network thread wakes by `deadline`; setting the timer does
    // not wake it before then. A timer set for a later moment is left as it is
    // (the thread wakes, finds nothing due and sets it again): that saves a
    // system call on every exchange.
    void armTimer(SteadyTime deadline) {
        if (deadline >= timerArmedFor) {
            return;
        }
        itimerspec spec{};
        if (deadline != kNever) {
            const auto since = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch());
            spec.it_value.tv_sec = static_cast<time_t>(since.count() / 1'000'000'000);
            spec.it_value.tv_nsec = static_cast<long>(since.count() % 1'000'000'000);
            if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0) {
                spec.it_value.tv_nsec = 1;  // zero would disarm
            }
        }
        ::timerfd_settime(timerFd, TFD_TIMER_ABSTIME, &spec, nullptr);
        timerArmedFor = deadline;
    }

    std::vector<Delivery> takeOutbox() {
        std::vector<Delivery> taken;
        taken.swap(outbox);
        return taken;
    }

    // ---- network thread

    static void flush(std::vector<Delivery> deliveries) {
        for (auto& delivery : deliveries) {
            post(delivery.queue, std::move(delivery.completion), std::move(delivery.result));
        }
    }

    void run() {
        std::vector<epoll_event> events(64);
        for (;;) {
            std::vector<Delivery> deliveries;
            {
                std::lock_guard lock(mutex);
                retire();
                if (stopping) break;
                SteadyTime now = SteadyClock::now();
                if (curlDeadline <= now) {
                    drive(CURL_SOCKET_TIMEOUT, 0);
                    now = SteadyClock::now();
                }
                armTimer(std::min(expireIdle(now), curlDeadline));
                deliveries = takeOutbox();
            }
            flush(std::move(deliveries));

            const int count = ::epoll_wait(epollFd, events.data(), static_cast<int>(events.size()), -1);

            {
                std::lock_guard lock(mutex);
                for (int i = 0; i < count; ++i) {
                    const int fd = events[i].data.fd;
                    if (fd == wakeFd || fd == timerFd) {
                        std::uint64_t value = 0;
                        [[maybe_unused]] auto read = ::read(fd, &value, sizeof value);
                        if (fd == timerFd) {
                            timerArmedFor = kNever;
                            // What came for the main loop and is still
                            // there (it is busy) is read before any
                            // deadline is judged.
                            driveReady(mainSetFd, 0);
                        }
                        continue;
                    }
                    driveEvent(epollFd, events[i]);
                }
                deliveries = takeOutbox();
            }
            flush(std::move(deliveries));
        }
        std::vector<Delivery> deliveries;
        {
            std::lock_guard lock(mutex);
            while (!running.empty()) {
                finish(running.begin()->first, std::nullopt);
            }
            deliveries = takeOutbox();
        }
        flush(std::move(deliveries));
        std::lock_guard lock(mutex);
        retire();
    }
};

CurlTransport::CurlTransport() : impl_(std::make_shared<Impl>()) {
    if (CurlLibrary::get() != nullptr && impl_->start()) {
        // The thread shares the state, so a transport released from its own
        // thread can let it finish.
        impl_->thread = std::thread([impl = impl_] { impl->run(); });
    }
}

CurlTransport::~CurlTransport() {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
        impl_->stopMainWatch();
    }
    if (impl_->wakeFd >= 0) impl_->wake();
    if (!impl_->thread.joinable()) return;
    if (impl_->thread.get_id() == std::this_thread::get_id()) {
        impl_->thread.detach();
    } else {
        impl_->thread.join();
    }
}

HttpTaskId CurlTransport::send(HttpRequest request, HttpCompletion completion,
                               std::shared_ptr<DispatchQueue> queue) {
    auto task = std::make_unique<Task>();
    task->queue = queue ? std::move(queue) : DispatchQueue::currentOrMain();
    task->completion = std::move(completion);
    task->idle = intervalOf(request.timeoutSeconds);
    task->total = intervalOf(request.deadlineSeconds);

    std::optional<HttpError> refusal = validate(request);
    task->request = std::move(request);

    const bool fromMainLoop = task->queue->isMain() && DispatchQueue::isMainThread();
    const auto mainLoop = RunLoop::mainIfExists();

    HttpTaskId id = 0;
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(impl_->mutex);
        id = task->id = impl_->nextId++;
        if (!impl_->stopping) impl_->followMainLoop(mainLoop, fromMainLoop);
        if (!refusal && !impl_->thread.joinable()) {
            const std::string library = CurlLibrary::failure();
            refusal = HttpError{HttpError::unknown, library.empty() ? "the network layer could not be started"
                                                                    : "the network library could not be loaded: " + library};
        }
        if (!refusal && impl_->stopping) {
            refusal = cancelledError();
        }
        if (refusal) {
            impl_->deliver(std::move(task), std::move(*refusal));
        } else if (impl_->begin(task)) {
            // The transfer starts here: on a kept connection (or one made at
            // once) the request is written before send() returns.
            impl_->startTransfer();
            SteadyTime next = impl_->curlDeadline;
            if (auto found = impl_->running.find(id); found != impl_->running.end()) {
                next = std::min(next, found->second->idleDeadline());
            }
            impl_->armTimer(next);
        }
        deliveries = impl_->takeOutbox();
    }
    const bool answered = !deliveries.empty();
    Impl::flush(std::move(deliveries));
    if (answered) {
        std::lock_guard lock(impl_->mutex);
        impl_->retire();
    }
    return id;
}

void CurlTransport::cancel(HttpTaskId task) {
    std::vector<Delivery> deliveries;
    {
        std::lock_guard lock(impl_->mutex);
        impl_->finish(task, std::nullopt);
        deliveries = impl_->takeOutbox();
    }
    Impl::flush(std::move(deliveries));
    // A cancelled transfer leaves the multi handle before cancel() returns.
    std::lock_guard lock(impl_->mutex);
    impl_->retire();
}

} // namespace platform
