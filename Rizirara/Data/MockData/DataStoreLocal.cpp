/*
 * Answers data-store calls from files in the resources folder. The JSON and PDF calls differ only
 * in the file type they pass to getContent, which fixes the folder and file name at once and does
 * the lookup, the QA check and the reading later on the main queue. postData takes a separate
 * path: it finds and reads its file directly and returns the bytes. Failures and successes alike
 * carry a made-up local request, since the response types expect one.
 */
#include "Rizirara/Data/MockData/DataStoreLocal.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"
#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

#ifndef RIZIRARA_RESOURCES_DIR
// Used only when the build does not define the folder itself.
#define RIZIRARA_RESOURCES_DIR "Rizirara/Resources"
#endif

namespace rizirara {

using veltro::ConnectionErrorResponse;
using veltro::ConnectionResponse;
using veltro::ErrorConstants;

void DataStoreLocal::getLocalContent(const std::string& resourceName, veltro::ConnectionManager::SuccessBlock success,
                                     veltro::ConnectionManager::FailureBlock failure) {
    getContent(JSON_FILE_TYPE, resourceName, std::move(success), std::move(failure));
}

void DataStoreLocal::getLocalPDFContent(const std::string& resourceName,
                                        veltro::ConnectionManager::SuccessBlock success,
                                        veltro::ConnectionManager::FailureBlock failure) {
    getContent(PDF_FILE_TYPE, resourceName, std::move(success), std::move(failure));
}

std::optional<std::string> DataStoreLocal::postData(const std::string& resourceName) {
    auto path = resourcePath(resourceName, JSON_FILE_TYPE);
    if (!path) {
        return std::nullopt;
    }
    auto bytes = platform::AtomicFile::read(*path);
    if (!bytes) {
        // Reached only for a file that exists but could not be read; a missing one has already
        // returned above without a message.
        veltro::showDebugMessage("DataStoreLocal Failed: " + resourceName);
    }
    return bytes;
}

void DataStoreLocal::answerWithoutDocument(veltro::ConnectionManager::FailureBlock failure) {
    // The closure captures nothing of the store, so the store may be destroyed during the delay.
    platform::DispatchQueue::main()->asyncAfter(DEFAULT_DELAY, [failure = std::move(failure)] {
        if (failure) {
            failure(std::make_shared<ConnectionErrorResponse>(createLocalRequest(), ErrorConstants::error_INTERNAL));
        }
    });
}

std::filesystem::path DataStoreLocal::resourcesDirectory() const {
    // A relative folder is resolved against the working directory at the moment of the call.
    // getContent calls this before its delay, so a change of directory during the wait has no
    // effect.
    return std::filesystem::absolute(RIZIRARA_RESOURCES_DIR);
}

std::optional<std::filesystem::path> DataStoreLocal::resourcePath(const std::string& resourceName,
                                                                  const std::string& fileType) const {
    const std::string fileName = resourceName + "." + fileType;
    // The name is checked before it is joined to the folder, because joining an absolute path with
    // "/" would discard the folder altogether.
    if (!platform::AppContainer::isPlainFileName(fileName)) {
        return std::nullopt;
    }
    const auto path = resourcesDirectory() / fileName;
    // With an error code the query returns false on a file-system error and does not throw, so
    // such an error counts as a missing document.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return std::nullopt;
    }
    return path;
}

void DataStoreLocal::getContent(const std::string& fileType, const std::string& resourceName,
                                veltro::ConnectionManager::SuccessBlock success,
                                veltro::ConnectionManager::FailureBlock failure) {
    // The store need not outlive the call: the work keeps the folder and the
    // name and looks the document up at the deadline.
    const std::string fileName = resourceName + "." + fileType;
    // resourcesDirectory is virtual and is called here, while the store is certainly alive; a
    // derived store's own folder is thus the one kept for later.
    platform::DispatchQueue::main()->asyncAfter(
        DEFAULT_DELAY, [folder = resourcesDirectory(), fileName, success = std::move(success),
                        failure = std::move(failure)] {
            auto request = createLocalRequest();
            // Captures by reference, which is valid because it is called only during this run of
            // the closure. An empty failure closure is skipped.
            auto fail = [&](ErrorConstants constant) {
                if (failure) failure(std::make_shared<ConnectionErrorResponse>(request, constant));
            };
            std::error_code ec;
            // The name test comes first, so the file system is not asked about a name that fails
            // it.
            const bool found = platform::AppContainer::isPlainFileName(fileName) &&
                               std::filesystem::is_regular_file(folder / fileName, ec);
            // A missing document is reported before the QA check, so outside QA the system log
            // line is written only for documents that exist.
            if (!found) {
                fail(ErrorConstants::error_INTERNAL);
                return;
            }
            // Local documents never stand in for the servers outside QA builds.
            // A store used there by mistake answers error_INTERNAL like a
            // missing document: the person sees the screen's error, and the
            // program does not stop. The programming error is told in the
            // system log, not the debug log, which writes nothing outside QA.
            if (!veltro::VeltroCommon::shared()->isQAMode()) {
                platform::SystemLog::write("Dont use local data for main target");
                fail(ErrorConstants::error_INTERNAL);
                return;
            }
            // The file was there a moment ago, but the read can still fail, for example when it is
            // removed in between; that gives error_PARSER and not error_INTERNAL.
            auto bytes = platform::AtomicFile::read(folder / fileName);
            if (!bytes) {
                fail(ErrorConstants::error_PARSER);
                return;
            }
            if (success) {
                // The bytes are handed over as they are, so text that is not valid JSON still
                // arrives as a success and shows up only when the caller decodes it.
                success(std::make_shared<ConnectionResponse>(request, 200, std::move(*bytes),
                                                             nlohmann::json::object()));
            }
        });
}

std::shared_ptr<veltro::ConnectionRequest> DataStoreLocal::createLocalRequest() {
    // Nothing sends this request; it only fills the request slot of a local answer.
    return veltro::ConnectionRequest::make(LOCAL_HOST, veltro::HttpMethod::GET);
}

} // namespace rizirara
