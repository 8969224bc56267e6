#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "KZQLocationSDK/Configuration/KZQEndpointPolicy.hpp"
#include "KZQLocationSDK/Support/KZQError.hpp"

namespace platform {
class HttpTransport;
}

namespace kzq {

class KZQRecord;
class KZQDataTypeConfiguration;

inline constexpr const char* KZQSendManagerErrorDomain = "KZQSendManagerErrorDomain";
inline constexpr long KZQSendManagerErrorCodeNoEndpoint = 1;
// The configured endpoint is not https on an allowed host.
inline constexpr long KZQSendManagerErrorCodeEndpointNotAllowed = 2;

// Uploads one batch of records of one data type to that type's endpoint, as
// one JSON envelope. Each event carries the subscriber id its record was
// collected for, not the one signed in when it is sent: a batch kept across a
// change of line would otherwise be filed under the wrong subscriber. Success
// means a 2xx answer; anything else is a failure and the caller keeps the
// records. The body is never written to a log, even in debug mode: it holds
// the subscriber's places and device data, and a log is read by whoever has
// the device. The endpoint, named by a downloaded document, is used only when
// it is https on an allowed host, so those records cannot be sent elsewhere.
class KZQSendManager : public std::enable_shared_from_this<KZQSendManager> {
    struct Passkey {};

public:
    using Completion = std::function<void(bool success, std::optional<KZQError> error)>;

    static constexpr const char* kProducerName = "LocationSDK";
    static constexpr const char* kProducerConfigVersion = "2.0.0";

    // nullptr transport: the shared one at each upload.
    static std::shared_ptr<KZQSendManager> make(std::shared_ptr<platform::HttpTransport> transport = nullptr,
                                                KZQEndpointPolicy policy = KZQEndpointPolicy::fromBuildSettings());
    KZQSendManager(Passkey, std::shared_ptr<platform::HttpTransport> transport, KZQEndpointPolicy policy);

    // The completion is called exactly once: at once when the endpoint is
    // missing or not allowed, else with the answer (on a global queue).
    void sendRecords(const std::vector<std::shared_ptr<KZQRecord>>& records,
                     const KZQDataTypeConfiguration& configuration, Completion completion);

    nlohmann::json requestDictWithRecords(const std::vector<std::shared_ptr<KZQRecord>>& records) const;
    nlohmann::json producerEventsWithRecords(const std::vector<std::shared_ptr<KZQRecord>>& records) const;

    // "sent N records" or "error" after the latest answer; nothing before.
    std::optional<std::string> lastSendStatus() const;
    void setLastSendStatus(std::optional<std::string> status);

    void setEndpointPolicy(KZQEndpointPolicy policy);

private:
    std::shared_ptr<platform::HttpTransport> transport() const;

    const std::shared_ptr<platform::HttpTransport> transport_;
    // Uploads of different data types answer on the transport's queues at
    // the same time, and a host reads the status from its own thread: an
    // unguarded string written by two answers at once is a data race, so the
    // status and the policy are read and written under this lock.
    mutable std::mutex mutex_;
    KZQEndpointPolicy policy_;
    std::optional<std::string> lastSendStatus_;
};

} // namespace kzq
