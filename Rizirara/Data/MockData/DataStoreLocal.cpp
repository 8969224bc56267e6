#include "Rizirara/Data/MockData/DataStoreLocal.hpp"

#include <fstream>
#include <sstream>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace rizirara {

namespace {

std::optional<std::string> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

} // namespace

std::filesystem::path DataStoreLocal::bundleDirectory() const {
    return platform::AppContainer::resourcesDirectory() / "Rizirara";
}

std::optional<std::filesystem::path> DataStoreLocal::resourcePath(const std::string& resourceName,
                                                                  std::string_view fileType) const {
    const std::string fileName = resourceName + "." + std::string(fileType);
    if (resourceName.empty() || !platform::AppContainer::isPlainFileName(fileName)) {
        return std::nullopt;
    }
    const auto file = bundleDirectory() / fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    return file;
}

std::shared_ptr<veltro::ConnectionRequest> DataStoreLocal::createLocalRequest() {
    return veltro::ConnectionRequest::make(std::string(LOCAL_HOST), veltro::HttpMethod::GET);
}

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
    const auto file = resourcePath(resourceName, JSON_FILE_TYPE);
    if (!file) return std::nullopt;
    auto bytes = readAll(*file);
    if (!bytes) {
        veltro::showDebugMessage("DataStoreLocal Failed: " + resourceName);
    }
    return bytes;
}

void DataStoreLocal::noLocalContent(veltro::ConnectionManager::FailureBlock failure) {
    platform::DispatchQueue::main()->asyncAfter(DEFAULT_DELAY, [failure = std::move(failure)] {
        if (failure) {
            failure(std::make_shared<veltro::ConnectionErrorResponse>(createLocalRequest(),
                                                                      veltro::ErrorConstants::error_INTERNAL));
        }
    });
}

void DataStoreLocal::getContent(std::string_view fileType, const std::string& resourceName,
                                veltro::ConnectionManager::SuccessBlock success,
                                veltro::ConnectionManager::FailureBlock failure) {
    const auto file = resourcePath(resourceName, fileType);
    platform::DispatchQueue::main()->asyncAfter(
        DEFAULT_DELAY, [file, success = std::move(success), failure = std::move(failure)] {
            auto request = createLocalRequest();
            auto fail = [&](veltro::ErrorConstants error) {
                if (failure) failure(std::make_shared<veltro::ConnectionErrorResponse>(request, error));
            };
            if (!file) {
                fail(veltro::ErrorConstants::error_INTERNAL);
                return;
            }
            if (!veltro::VeltroCommon::shared()->isQAMode()) {
                veltro::showDebugMessage("Dont use local data for main target");
                fail(veltro::ErrorConstants::error_INTERNAL);
                return;
            }
            auto bytes = readAll(*file);
            if (!bytes) {
                fail(veltro::ErrorConstants::error_PARSER);
                return;
            }
            if (success) {
                success(std::make_shared<veltro::ConnectionResponse>(request, 200, std::move(*bytes),
                                                                     nlohmann::json::object()));
            }
        });
}

} // namespace rizirara
