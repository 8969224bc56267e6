#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// Base of the local data stores, which answer from documents shipped with the
// framework instead of the network: as a 200 answer (or a failure) on the main
// queue, DEFAULT_DELAY seconds after the call, like a network answer. Local
// answers are for QA builds: in any other build every call fails with
// error_INTERNAL. Every call is answered exactly once.
class DataStoreLocal {
public:
    static constexpr std::string_view LOCAL_HOST = "http://127.0.0.1";
    static constexpr std::string_view JSON_FILE_TYPE = "json";
    static constexpr std::string_view PDF_FILE_TYPE = "pdf";
    static constexpr int DEFAULT_DELAY = 2;

    DataStoreLocal() = default;
    virtual ~DataStoreLocal() = default;

    // The "<name>.json" document: its bytes with status 200 and no header
    // fields; error_INTERNAL when there is none, error_PARSER when it cannot be read.
    virtual void getLocalContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure);
    // The same for "<name>.pdf".
    virtual void getLocalPDFContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure);
    // The bytes of "<name>.json" now, on the calling thread; none when there is
    // no such document (silently) or it cannot be read (logged).
    virtual std::optional<std::string> postData(const std::string& resourceName);

protected:
    // The folder of the framework's shipped documents.
    virtual std::filesystem::path bundleDirectory() const;
    // The answer of an operation that has no local document: error_INTERNAL, after the delay.
    void noLocalContent(veltro::ConnectionManager::FailureBlock failure);

private:
    void getContent(std::string_view fileType, const std::string& resourceName,
                    veltro::ConnectionManager::SuccessBlock success, veltro::ConnectionManager::FailureBlock failure);
    static std::shared_ptr<veltro::ConnectionRequest> createLocalRequest();
    std::optional<std::filesystem::path> resourcePath(const std::string& resourceName,
                                                      std::string_view fileType) const;
};

} // namespace rizirara
