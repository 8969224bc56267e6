#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// Base of the local data stores: answers from JSON (or PDF) documents among
// the framework's resources as a server would, on the main queue
// DEFAULT_DELAY seconds after the call. Local documents serve QA builds only:
// outside QA mode every call fails with error_INTERNAL and nothing is read.
// Exactly one of the closures is called for every call. No repository of the
// program creates a store derived from this one: they are drop-in stand-ins
// for the network stores, for work against the shipped documents.
class DataStoreLocal {
public:
    // The URL of the request attached to every local answer.
    static constexpr const char* LOCAL_HOST = "http://127.0.0.1";
    static constexpr const char* JSON_FILE_TYPE = "json";
    static constexpr const char* PDF_FILE_TYPE = "pdf";
    static constexpr int DEFAULT_DELAY = 2;

    DataStoreLocal() = default;
    virtual ~DataStoreLocal() = default;

    // The document "<resourceName>.json": `success` with status 200, its bytes
    // and no headers; `failure` with error_INTERNAL when there is no such
    // document (or outside QA mode), error_PARSER when it cannot be read.
    virtual void getLocalContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure);
    // The same for "<resourceName>.pdf".
    virtual void getLocalPDFContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure);
    // The bytes of "<resourceName>.json" at once, on the calling thread;
    // nothing when there is none (an unreadable one is logged).
    virtual std::optional<std::string> postData(const std::string& resourceName);

protected:
    // For an operation that has no document: `failure` with error_INTERNAL,
    // as for a missing one, after the same delay.
    void answerWithoutDocument(veltro::ConnectionManager::FailureBlock failure);
    // The folder of the framework's bundled documents.
    virtual std::filesystem::path resourcesDirectory() const;

private:
    // Neither step is virtual: a private step can be replaced by no
    // derived store, so a virtual slot would serve nothing, and the request
    // of a local answer is the same for every store, so it is a static.
    void getContent(const std::string& fileType, const std::string& resourceName,
                    veltro::ConnectionManager::SuccessBlock success, veltro::ConnectionManager::FailureBlock failure);
    std::optional<std::filesystem::path> resourcePath(const std::string& resourceName,
                                                      const std::string& fileType) const;
    static std::shared_ptr<veltro::ConnectionRequest> createLocalRequest();
};

} // namespace rizirara
