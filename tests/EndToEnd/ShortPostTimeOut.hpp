#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Platform/Net/HttpTransport.hpp"

namespace veltro::testing {

// Lets the POSTs whose URL holds `urlPart` give up after a short silence, so
// that a slow Sandbox times them out; everything else travels as it would.
class ShortPostTimeOut : public platform::HttpTransport {
public:
    ShortPostTimeOut(std::shared_ptr<platform::HttpTransport> inner, std::string urlPart, double seconds)
        : inner_(std::move(inner)), urlPart_(std::move(urlPart)), seconds_(seconds) {}

    // Puts one in front of the shared transport; answers the transport it
    // replaced, which the test puts back when it ends.
    static std::shared_ptr<platform::HttpTransport> install(std::string urlPart, double seconds) {
        auto replaced = platform::HttpTransport::shared();
        platform::HttpTransport::setShared(std::make_shared<ShortPostTimeOut>(replaced, std::move(urlPart), seconds));
        return replaced;
    }

    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue) override {
        if (request.method == "POST" && request.url.find(urlPart_) != std::string::npos) {
            request.timeoutSeconds = seconds_;
        }
        return inner_->send(std::move(request), std::move(completion), std::move(queue));
    }
    void cancel(platform::HttpTaskId task) override { inner_->cancel(task); }

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    std::string urlPart_;
    double seconds_;
};

} // namespace veltro::testing
