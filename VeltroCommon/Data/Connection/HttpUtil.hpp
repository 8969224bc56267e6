#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Net/HttpTransport.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/UrlSession.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"

namespace veltro {

// The transport of one request: builds the platform request from a
// ConnectionRequest, sends it on a session of its own and delivers exactly one
// outcome: a ConnectionResponse for a 2xx answer, a ConnectionErrorResponse
// with its ErrorConstants category for anything else. Switches the activity
// indicator around the exchange and writes the debug banners.
// Made only through make(); it keeps itself alive until it has reported.
class HttpUtil : public std::enable_shared_from_this<HttpUtil> {
    struct Passkey {};

public:
    enum class ResponseStatusCodeType { successful, redirection, clientError, serverError, unknown };
    using SessionTaskType = veltro::SessionTaskType;
    using SuccessBlock = std::function<void(std::shared_ptr<ConnectionResponse>)>;
    using FailureBlock = std::function<void(std::shared_ptr<ConnectionErrorResponse>)>;

    // A null request stands for an empty one, whose start fails at once with
    // error_UNKNOWN: a transport always has a request to report against.
    static std::shared_ptr<HttpUtil> make(std::shared_ptr<ConnectionRequest> request);
    HttpUtil(Passkey, std::shared_ptr<ConnectionRequest> request);
    virtual ~HttpUtil() = default;

    std::shared_ptr<ConnectionRequest> connectionRequest;
    ConfigurationType configurationType;
    std::optional<std::string> rawPOSTData;
    // Set by the connection manager before the start; otherwise 60 seconds.
    std::optional<double> timeoutSeconds;
    // The whole exchange's bound and the longest answer, set by the
    // connection manager, for a request that sets none of its own;
    // otherwise the transport's.
    std::optional<double> deadlineSeconds;
    std::optional<std::size_t> maximumAnswerBytes;

    virtual SessionConfiguration sessionConfiguration() const;
    // Made on first read: this transport's session with a new ApiRequestDelegate,
    // answering on the queue current at that moment (else the main queue,
    // not a private serial queue: answers are handled on the one main queue).
    std::shared_ptr<UrlSession> session();
    void setSession(std::shared_ptr<UrlSession> session);

    // The platform request, or nothing when the URL is not an http(s) URL with
    // a host or the body parameters cannot be encoded. Writes the cleaned body
    // parameters back into `request`. Header values that are not text are
    // left out. Nothing either when the URL carries user information or a
    // header name or value could split the header block: such a request is
    // not sent at all.
    std::optional<platform::HttpRequest> createRequest(ConnectionRequest& request) const;

    // Starts the request; returns its task id (a random UUID, 36 characters), or the empty
    // text when no platform request can be built: then `failure` has already
    // run with error_UNKNOWN. Otherwise one closure runs once on the session's
    // delegate queue.
    std::string startRequest(SuccessBlock success, FailureBlock failure);

    // Cancels the running task with that id; `completion` runs on the
    // delegate queue whether or not one was found.
    virtual void cancel(const std::string& taskId, std::function<void()> completion = nullptr);
    // Cancels the first running task of that kind whose request, as created,
    // has that method and URL. Nothing calls it yet: an ended read is
    // cancelled by its task id (ConnectionManager).
    void cancelRequest(SessionTaskType requestType, HttpMethod method, const std::string& url,
                       std::function<void()> completion = nullptr);
    // Replaces the session by one without delegate that sends Basic
    // credentials on every request and follows every redirect.
    // No data store signs in this way yet: nothing outside the tests calls it.
    void authenticate(const std::string& username, const std::string& password);

    // The class of a status. Not an operation on the integer itself: C++
    // adds no members to a built-in type, so it takes the status.
    static ResponseStatusCodeType statusCodeType(long long status);
    // Category of a non-2xx answer.
    static ErrorConstants errorConstantsForStatus(long long status);

    // Debug banners (written only in QA mode). Secrets never reach them: the
    // values of credential header fields and the bodies of requests that carry
    // credentials, card or bank numbers, PINs or security answers are masked.
    // A banner shows at most the first 64 KiB of a body and the number of
    // bytes left out. `withholdBody`: the body is masked whatever it holds
    // (ConnectionRequest::withholdsBodyFromLog).
    static void logConnectionRequest(const platform::HttpRequest& request, bool withholdBody = false);
    // `response` may be null. `maskBody`: the body belongs to a request whose
    // body was masked. An answer's banner is made away from the queue that
    // takes the answer (its check reads the whole body), so it may follow
    // later banners.
    static void logConnectionResponse(std::optional<std::string_view> data, const platform::HttpResponse* response,
                                      bool maskBody = false);
    static void logError(const std::optional<platform::HttpRequest>& request,
                         const std::optional<platform::HttpError>& error);
    static void checkForMissingAccountAndSubsriber(const std::optional<std::string>& urlString);

private:
    void complete(const platform::HttpRequest& lastRequest, platform::HttpResult result, bool maskBody,
                  const SuccessBlock& success, const FailureBlock& failure);

    // The session is made at its first read, and a cancel may read it from
    // another thread than the start's: the lock keeps the two from making two
    // sessions, one of which would hold the task the other is asked to cancel.
    std::mutex sessionMutex_;
    std::shared_ptr<UrlSession> session_;
};

} // namespace veltro
