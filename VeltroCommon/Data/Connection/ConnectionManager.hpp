#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Interest;
}

namespace veltro {

class ConnectionErrorResponse;
class ConnectionRequest;
class ConnectionResponse;

// The one road of a request to the network: refuses requests while offline,
// lets identical requests in flight share one network call, gives subclasses
// the header hook, and starts one HttpUtil per request actually sent. A read
// (GET) sent while an interest is current (platform::Interest::Scope)
// is that interest's: once every caller waiting for it is of an interest
// that has ended, it ends, its connection closes and each caller hears, later,
// that it failed (error_SYSTEM). A change runs to its answer. Ending such a
// read departs from "a sent request cannot be cancelled" on purpose: a screen
// a person has left must not hold a connection and its key for up to the whole
// time-out, so that coming back to it asks again at once; only reads end,
// because a change cut off midway would leave its outcome unknown.
// Use through std::shared_ptr (std::make_shared); the manager keeps itself
// alive until the outcome of every request it started has been delivered.
class ConnectionManager : public std::enable_shared_from_this<ConnectionManager> {
public:
    using SuccessBlock = std::function<void(std::shared_ptr<ConnectionResponse>)>;
    using FailureBlock = std::function<void(std::shared_ptr<ConnectionErrorResponse>)>;
    using HeadersDone = std::function<void()>;

    // The longest answer of the carrier's services to a screen's load (the
    // gateway's and the content server's): well above what their answers
    // hold, far below what would press on the memory.
    static constexpr std::size_t kMostServiceAnswerBytes = 8 * 1024 * 1024;

    ConnectionManager();
    virtual ~ConnectionManager();

    // Time-out in seconds handed to the transport of each request started
    // afterwards: the longest silence of its exchange.
    double httpRequestTimeout = 45.0;
    // The whole exchange's bound in seconds, however its bytes keep coming,
    // for a request that sets none of its own (ConnectionRequest::
    // deadlineSeconds): a screen's load is what a person waits for.
    double httpRequestDeadline = 45.0;
    // The longest answer taken, for a request that sets none of its own
    // (ConnectionRequest::maximumResponseBytes); nothing: the transport's
    // bound (platform::HttpRequest::kDefaultMaximumBodyBytes).
    std::optional<std::size_t> maximumAnswerBytes;

    // Exactly one of the closures is called once: before this returns (offline,
    // a request that cannot be built) or later on the queue that was current
    // when the transport started. Safe to call from any thread.
    void sendRequest(std::shared_ptr<ConnectionRequest> request, SuccessBlock success, FailureBlock failure);

    // Header hook, called once for each request that is actually sent (never for
    // one that joins a request in flight), on the thread of sendRequest.
    // Write the header fields into request->requestCustomHeaders, then call
    // done() exactly once, at once or later from any queue: the transport is
    // built from the request and started inside done(). Extra calls are ignored.
    // When done() has not come within the manager's time-out, the request is
    // not sent and its callers fail with error_NETWORK_TIMEOUT.
    // The base adds nothing and calls done() at once.
    // The hook finishes through done() rather than by returning because the
    // gateway's header set carries a token that may have to be fetched first
    // (MuleConnectionManager); a hook that writes its fields at once simply
    // calls done() before it returns, as the base does.
    virtual void addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done);

    // The key under which identical requests in flight are joined: URL and
    // method; for a request with a body a digest of the content type and the
    // body (raw data and body parameters); for a request whose caller wrote
    // credential header fields (access token, authorization, cookie) a digest
    // of those fields.
    // The body and the credentials are part of the key, where URL and method
    // alone would do for plain reads, because joining on URL and method loses
    // data: a second change to the same resource with another body (another
    // amount, another address) would never be sent while its caller heard the
    // first one's success, and one user's answer could reach another. Requests
    // without a body or credentials keep the plain URL-and-method key.
    static std::string requestKey(const ConnectionRequest& request);

    // Number of keys in flight, and whether `key` is in flight (diagnostics, tests).
    static std::size_t requestsInFlightCount();
    static bool isRequestInFlight(const std::string& key);

    // One request on its way (the manager's own).
    struct Outgoing;

private:
    // These work on the one table of all managers, so they are static, not
    // members a subclass could replace; a delivery names the request it
    // reports (its Outgoing), not only its key, because an ended read frees
    // its key for a newer request whose callers must not hear the older answer.
    // Records the caller's pair under the request's key, for `interest`
    // (nothing: nobody in particular); true when the key was already in
    // flight (the caller joined it and nothing more is to be done).
    static bool isApiCallInProgress(const std::shared_ptr<Outgoing>& outgoing, SuccessBlock success,
                                    FailureBlock failure, const std::shared_ptr<platform::Interest>& interest);
    static void informSuccess(const Outgoing& owner, const std::shared_ptr<ConnectionResponse>& response);
    static void informFailure(const Outgoing& owner, const std::shared_ptr<ConnectionErrorResponse>& response);
    // An interest a caller of `owner`'s request waited for has ended: when
    // nobody waits for the request any more, it ends.
    static void interestEnded(const std::string& key, const Outgoing* owner);
    static void startTransport(const std::shared_ptr<Outgoing>& outgoing);
};

} // namespace veltro
