#pragma once

#include "Platform/Net/HttpTransport.hpp"

#include <memory>

namespace platform {

// The product transport: libcurl's multi interface driven by one network thread
// that the transport owns. send() hands the request to that thread and returns;
// the answer is posted to the queue given to send() (or the queue current at
// send() time, else main).
//
// Requests go out as written: method, URL, header fields in their order and
// case, body. libcurl's own additions are taken off (no "Expect: 100-continue",
// no default "Accept" or form "Content-Type" the request did not ask for, no
// "Accept-Encoding"). No cookie engine, no response cache, certificate and host
// verification always on; only http and https URLs (also for redirects). The
// three session kinds therefore behave alike. A URL must be absolute: no scheme
// is guessed.
// A request whose header fields hold line breaks or an invalid field name is
// not sent; it fails with HttpError::unknown.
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
