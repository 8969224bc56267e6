#pragma once

#include "Platform/Net/HttpTransport.hpp"

#include <memory>

namespace platform {

// The product transport: libcurl's multi socket interface. send() starts the
// transfer on the caller's thread (on a kept connection, or one made at once
// as on the loopback, the request is written before send() returns); a
// network thread owned by the transport waits for the sockets and carries the
// transfers on. A kept connection stays in the thread's wait set between
// requests; connections are closed on exec. The answer is posted to the queue
// given to send() (or the queue current at send() time, else main). A request
// for the main queue sent on the main loop's thread, when that loop waits on
// descriptors (RunLoop::watchReadable: the product loops and the test loop
// do), is read by the main loop itself while it waits: its answer runs
// without another thread waking in between. The network thread still keeps
// its time-outs and takes such an answer when the main loop is busy past one.
//
// Requests go out as written: method, URL, header fields in their order and
// case, body. libcurl's own additions are taken off (no "Expect: 100-continue",
// no default "Accept" or form "Content-Type" the request did not ask for, no
// "Accept-Encoding"). No cookie engine, no response cache, certificate and host
// verification always on; redirects are never followed here. The three session
// kinds therefore behave alike. A request's maximumBodyBytes ends the transfer
// at the answer's length field, or while the body streams once it passes the
// bound.
// Refused before anything is sent: a header field holding a line break or NUL,
// or an invalid field name or method (HttpError::unknown); a URL that is not an
// absolute http or https URL (no scheme is guessed), or that carries user
// information, which would travel as credentials (HttpError::badURL or
// HttpError::unsupportedURL).
//
// Destroying the transport stops its thread; tasks still running complete with
// HttpError::cancelled.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    HttpTaskId send(HttpRequest request, HttpCompletion completion,
                    std::shared_ptr<DispatchQueue> queue = nullptr) override;
    void cancel(HttpTaskId task) override;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace platform
