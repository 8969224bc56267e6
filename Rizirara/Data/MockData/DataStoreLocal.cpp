#include "Rizirara/Data/MockData/DataStoreLocal.hpp"

#include <fstream>
#include <sstream>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

#ifndef RIZIRARA_RESOURCES_DIR
#define RIZIRARA_RESOURCES_DIR "Rizirara/Resources"
#endif

namespace rizirara {

using veltro::ConnectionErrorResponse;
using veltro::ConnectionManager;
using veltro::ErrorConstants;

namespace {

std::optional<std::filesystem::path> resourceFile(const std::string& name, const std::string& fileType) {
    const std::string fileName = name + "." + fileType;
    if (!platform::AppContainer::isPlainFileName(fileName)) {
        return std::nullopt;
    }
    std::error_code ec;
    auto file = DataStoreLocal::resourcesDirectory() / fileName;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes.str();
}

} // namespace

std::filesystem::path DataStoreLocal::resourcesDirectory() {
    return RIZIRARA_RESOURCES_DIR;
}

void DataStoreLocal::getLocalContent(const std::string& resourceName, ConnectionManager::SuccessBlock success,
                                     ConnectionManager::FailureBlock failure) {
    getContent(JSON_FILE_TYPE, resourceName, std::move(success), std::move(failure));
}

void DataStoreLocal::getLocalPDFContent(const std::string& resourceName, ConnectionManager::SuccessBlock success,
                                        ConnectionManager::FailureBlock failure) {
    getContent(PDF_FILE_TYPE, resourceName, std::move(success), std::move(failure));
}

std::optional<std::string> DataStoreLocal::postData(const std::string& resourceName) {
    auto file = resourceFile(resourceName, JSON_FILE_TYPE);
    if (!file) {
        return std::nullopt;
    }
    auto bytes = readAll(*file);
    if (!bytes) {
        veltro::showDebugMessage("DataStoreLocal Failed: " + resourceName);
    }
    return bytes;
}

void DataStoreLocal::notServedLocally(ConnectionManager::FailureBlock failure) {
    platform::DispatchQueue::main()->async([failure = std::move(failure)] {
        if (failure)
            failure(std::make_shared<ConnectionErrorResponse>(createLocalRequest(), ErrorConstants::error_INTERNAL));
    });
}

void DataStoreLocal::getContent(const std::string& fileType, const std::string& resourceName,
                                ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
    platform::DispatchQueue::main()->asyncAfter(
        DEFAULT_DELAY, [fileType, resourceName, success = std::move(success), failure = std::move(failure)] {
            auto request = createLocalRequest();
            auto fail = [&](ErrorConstants category) {
                if (failure) failure(std::make_shared<ConnectionErrorResponse>(request, category));
            };
            auto file = resourceFile(resourceName, fileType);
            if (!file) {
                fail(ErrorConstants::error_INTERNAL);
                return;
            }
            if (!veltro::VeltroCommon::shared()->isQAMode()) {
                veltro::showDebugMessage("Dont use local data for main target");
                fail(ErrorConstants::error_INTERNAL);
                return;
            }
            auto bytes = readAll(*file);
            if (!bytes) {
                fail(ErrorConstants::error_PARSER);
                return;
            }
            if (success) {
                success(std::make_shared<veltro::ConnectionResponse>(request, 200, std::move(*bytes),
                                                                     nlohmann::json::object()));
            }
        });
}

std::shared_ptr<veltro::ConnectionRequest> DataStoreLocal::createLocalRequest() {
    return veltro::ConnectionRequest::make(LOCAL_HOST, veltro::HttpMethod::GET);
}

} // namespace rizirara
