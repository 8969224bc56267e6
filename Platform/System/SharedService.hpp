#pragma once

#include <memory>
#include <mutex>

namespace platform {

// The process-wide object of one platform service: made on first use by
// `makeDefault` (the desktop implementation), replaceable as a whole (tests
// install their fakes; nullptr goes back to the default). Thread-safe.
template <typename Service>
class SharedService {
public:
    template <typename MakeDefault>
    static std::shared_ptr<Service> get(MakeDefault makeDefault) {
        std::lock_guard<std::mutex> lock(mutex());
        auto& service = installed();
        if (!service) {
            service = makeDefault();
        }
        return service;
    }

    static void set(std::shared_ptr<Service> service) {
        std::shared_ptr<Service> previous;
        {
            std::lock_guard<std::mutex> lock(mutex());
            previous = std::move(installed());
            installed() = std::move(service);
        }
        // `previous` is released outside the lock.
    }

private:
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
    // Never destroyed: a service's destructor would run at exit, after the
    // statics it reaches may be gone.
    static std::shared_ptr<Service>& installed() {
        static auto* service = new std::shared_ptr<Service>;
        return *service;
    }
};

} // namespace platform
