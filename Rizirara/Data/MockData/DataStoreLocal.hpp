#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// Base of the local data stores: they answer from JSON files among the
// framework's resources (Rizirara/Resources) as if a server had answered,
// later on the main queue. Local data serves QA mode only; outside it, and
// for an operation a store does not serve, the answer is error_INTERNAL.
// Every call is answered exactly once.
class DataStoreLocal {
public:
    static constexpr const char* LOCAL_HOST = "http://127.0.0.1";
    static constexpr const char* JSON_FILE_TYPE = "json";
    static constexpr const char* PDF_FILE_TYPE = "pdf";
    static constexpr int DEFAULT_DELAY = 2;

    DataStoreLocal() = default;
    virtual ~DataStoreLocal() = default;

    // After DEFAULT_DELAY seconds on the main queue: status 200 with the bytes
    // of "<resourceName>.json"; error_INTERNAL when there is no such resource
    // (or QA mode is off), error_PARSER when it cannot be read.
    virtual void getLocalContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure);
    // The same for "<resourceName>.pdf".
    virtual void getLocalPDFContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure);
    // The bytes of "<resourceName>.json" at once; nothing when missing or unreadable.
    virtual std::optional<std::string> postData(const std::string& resourceName);

    // The framework's resource folder.
    static std::filesystem::path resourcesDirectory();

protected:
    // The answer of an operation the store does not serve: error_INTERNAL, on
    // the main queue.
    void notServedLocally(veltro::ConnectionManager::FailureBlock failure);

private:
    void getContent(const std::string& fileType, const std::string& resourceName,
                    veltro::ConnectionManager::SuccessBlock success, veltro::ConnectionManager::FailureBlock failure);
    static std::shared_ptr<veltro::ConnectionRequest> createLocalRequest();
};

} // namespace rizirara
