#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class DispatchQueue;

// Ordered header fields; names keep the case they were written in. Lookups by
// name are case-insensitive (HTTP field names are).
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

std::optional<std::string> headerValue(const HttpHeaders& headers, const std::string& name);

// The phone's session configurations: default (no cache, no cookie store here),
// ephemeral, background.
enum class SessionKind { defaultSession, ephemeral, background };

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::optional<std::string> body;   // bytes
    // Idle time-out: the exchange fails with HttpError::timedOut when no byte
    // has gone out or come in for this long (a slow answer that keeps arriving
    // does not time out). Not finite or not above 0: no time-out.
    double timeoutSeconds = 60.0;
    // The whole exchange's time, however its bytes keep coming: past it the
    // exchange fails with HttpError::timedOut. Not finite or not above 0: no
    // such deadline.
    double deadlineSeconds = 120.0;
    SessionKind sessionKind = SessionKind::defaultSession;
    // The bound on an answer of a request that sets none of its own: well
    // above any answer of the carrier's services or a page, far below what
    // would press on the memory.
    static constexpr std::size_t kDefaultMaximumBodyBytes = 32 * 1024 * 1024;
    // The longest answer body taken: a longer one fails the exchange with
    // HttpError::dataLengthExceedsMaximum as soon as the answer's length says
    // so or its bytes pass the bound, and nothing more of it is read. Nothing:
    // no bound.
    std::optional<std::size_t> maximumBodyBytes = kDefaultMaximumBodyBytes;
};

struct HttpResponse {
    int status = 0;
    HttpHeaders headers;
    std::string body;
    std::string url;  // final URL of the exchange
};

// Transport failures carry the phone's URL-loading error codes, which the layers
// above map to their error categories.
struct HttpError {
    enum Code : int {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        dataLengthExceedsMaximum = -1103,
        notConnectedToInternet = -1009,
        secureConnectionFailed = -1200,
        serverCertificateUntrusted = -1202,
    };
    int code = unknown;
    std::string message;
};

using HttpResult = std::variant<HttpResponse, HttpError>;
using HttpCompletion = std::function<void(HttpResult)>;
using HttpTaskId = std::uint64_t;

// Every request of the system goes through this interface. One send() is one
// exchange: a 3xx comes back as an answer, and whoever sent the request decides
// whether to follow it.
// send() never calls completion synchronously: the completion is posted to
// `queue` (when null: DispatchQueue::currentOrMain() at the time of send()).
// Exactly one completion per send; cancel() of a running task completes it with
// HttpError::cancelled; cancel() of an unknown or finished task does nothing.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpTaskId send(HttpRequest request, HttpCompletion completion,
                            std::shared_ptr<DispatchQueue> queue = nullptr) = 0;
    virtual void cancel(HttpTaskId task) = 0;

    // The process's transport: CurlTransport unless another was installed.
    static std::shared_ptr<HttpTransport> shared();
    static void setShared(std::shared_ptr<HttpTransport> transport);
};

} // namespace platform
