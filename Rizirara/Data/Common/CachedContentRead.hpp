#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace rizirara {

// The road of a content-server document that the disk cache can answer (the
// counterpart of CachedGatewayRead for the shop's managed content):
// 1. An unexpired content-server entry of the name and key, in the device's
//    language, that decodes answers before the call returns, without the
//    status block; one that no longer decodes is a miss (and is left until a
//    download replaces it).
// 2. Otherwise the status block gets the network work. The language is taken
//    again when the work sends, and the answer is filed under it, so a
//    language switch in between never files one language's document as the
//    other's.
// 3. A 2xx answer that decodes is stored (content-server kind, sales
//    lifetime) before `success`; one that does not decode logs "Could not
//    create entity" (when `logsUndecodable`) and fails with error_PARSER,
//    storing nothing. A failed request fails with the error reader's error
//    (the gateway envelope, or the sales error body) and touches no entry.
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
template <typename T>
struct CachedContentRead {
    enum class ErrorReader { gateway, sales };
    using Decode = std::function<std::optional<T>(const std::string& body)>;
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;

    veltro::CacheNames name;
    std::string keySuffix;
    bool logsUndecodable = true;
    ErrorReader errorReader = ErrorReader::gateway;
    std::string function;
    Decode decode;
    Send send;

    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        if (auto body = GatewayCache::loadContent(name, keySuffix, veltro::VeltroCommonUtils::getDeviceLocale())) {
            if (auto value = decode(*body)) {
                if (success) success(std::move(*value));
                return;
            }
        }
        auto read = *this;
        runThroughStatusBlock(showStatusBlock, [read, success, failure] {
            const std::string language = veltro::VeltroCommonUtils::getDeviceLocale();
            read.send(
                [read, language, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                    read.answer(response, language, success, failure);
                },
                [read, failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                    if (failure) failure(read.errorOf(error));
                });
        });
    }

private:
    void answer(const std::shared_ptr<veltro::ConnectionResponse>& response, const std::string& language,
                const std::function<void(T)>& success, const FailureBlock& failure) const {
        auto value = decode(response ? response->data : std::string());
        if (!value) {
            if (logsUndecodable) {
                RepositoryErrors::logUndecodable("Could not create entity", function, __FILE__, __LINE__);
            }
            if (failure) failure(RepositoryErrors::parser());
            return;
        }
        if (response) {
            GatewayCache::saveSalesContent(name, keySuffix, *response, language);
        }
        if (success) success(std::move(*value));
    }

    std::shared_ptr<veltro::ErrorEntity> errorOf(const std::shared_ptr<veltro::ConnectionErrorResponse>& error) const {
        return errorReader == ErrorReader::sales ? SalesRepositoryErrors::gateway(error)
                                                 : RepositoryErrors::gateway(error);
    }
};

} // namespace rizirara
