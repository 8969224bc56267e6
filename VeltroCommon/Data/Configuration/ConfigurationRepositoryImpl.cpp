/*
 * Serves two JSON documents, each under its own cache name, through one shared path: load looks in
 * the disk cache for the device language and, on a miss, asks the data store, parses the answer,
 * saves it and reports it. getConfigData and getData differ just in the cache name, the fetch
 * method and the name logged. A request under way shares ownership of the data store and does not
 * touch the repository, so it can outlive it.
 */
#include "VeltroCommon/Data/Configuration/ConfigurationRepositoryImpl.hpp"

#include <atomic>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

ConfigurationRepositoryImpl::ConfigurationRepositoryImpl() : dataStore_(std::make_shared<ConfigDataStoreNetwork>()) {}

void ConfigurationRepositoryImpl::setDataStore(std::shared_ptr<ConfigDataStoreNetwork> dataStore) {
    // load calls through this pointer unchecked, so it must not become null. A request already set
    // up keeps the store it copied.
    dataStore_ = dataStore ? std::move(dataStore) : std::make_shared<ConfigDataStoreNetwork>();
}

std::optional<nlohmann::json> ConfigurationRepositoryImpl::getCachedContent(CacheNames cacheName,
                                                                            const std::string& language) const {
    auto cache = CacheManager().getCacheSystem(CacheSystem::disk);
    auto entity = cache->loadEntity(cacheName, language, false, ApiType::AEM, std::nullopt, language);
    if (!entity) {
        return std::nullopt;
    }
    // Stored bytes that do not decode to an object count as a miss, so load downloads the document
    // again.
    return getJSONDict(entity->data);
}

void ConfigurationRepositoryImpl::getConfigData(DocumentBlock success, FailureBlock failure,
                                                StatusBlock showStatusBlock) {
    load(CacheNames::configuration, &ConfigDataStore::getConfigData, "getConfigData(success:failure:showStatusBlock:)",
         std::move(success), std::move(failure), std::move(showStatusBlock));
}

void ConfigurationRepositoryImpl::getData(DocumentBlock success, FailureBlock failure, StatusBlock showStatusBlock) {
    load(CacheNames::dynamicStrings, &ConfigDataStore::getData, "getData(success:failure:showStatusBlock:)",
         std::move(success), std::move(failure), std::move(showStatusBlock));
}

std::optional<nlohmann::json> ConfigurationRepositoryImpl::getJSONDict(const std::string& data) {
    auto value = BaseEntity::parseJSON(data);
    // Valid JSON need not be an object: a text of [] parses yet gives nothing here, while {}
    // passes.
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

void ConfigurationRepositoryImpl::load(CacheNames cacheName, Fetch fetch, const char* function,
                                       DocumentBlock success, FailureBlock failure,
                                       StatusBlock showStatusBlock) const {
    // Either closure may be empty, and calling an empty std::function throws, so both wrappers
    // check first. The work below holds copies of them because it may run after load has returned.
    auto succeed = [success = std::move(success)](const nlohmann::json& document) {
        if (success) {
            success(document);
        }
    };
    auto fail = [failure = std::move(failure)](std::shared_ptr<ErrorEntity> error) {
        if (failure) {
            failure(std::move(error));
        }
    };

    // A hit calls success before load returns and skips the status block. The locale read here
    // serves the lookup alone; the work reads it again when it runs.
    if (auto cached = getCachedContent(cacheName, VeltroCommonUtils::getDeviceLocale())) {
        succeed(*cached);
        return;
    }

    // Held by shared pointer so that every copy of the work closure sees the same flag; an atomic
    // itself cannot be copied.
    auto started = std::make_shared<std::atomic<bool>>(false);
    auto work = [dataStore = dataStore_, cacheName, fetch, function, succeed, fail, started]() {
        // A status block that runs the work twice must not send a second request.
        if (started->exchange(true)) {
            return;
        }
        // The language the data store asks for: the answer is stored under it
        // (as key and as the entry's language) even when the device language
        // changes while the request runs.
        const std::string language = VeltroCommonUtils::getDeviceLocale();
        ((*dataStore).*fetch)(
            [cacheName, function, language, succeed, fail](std::shared_ptr<ConnectionResponse> response) {
                auto document = response ? getJSONDict(response->data) : std::nullopt;
                if (!document) {
                    // The location is this source file's own path as the
                    // compiler names it, not a fixed file name.
                    showDebugMessage("Could not create entity", std::nullopt, __FILE__, function, __LINE__);
                    fail(MuleErrorEntity::parse(nullptr, ErrorConstants::error_PARSER));
                    return;
                }
                // The raw answer is stored, not the parsed document, so a later hit goes through
                // getJSONDict again.
                auto entity = std::make_shared<CacheEntity>(response->data, response->headers, ApiType::AEM, false);
                CacheManager().getCacheSystem(CacheSystem::disk)->saveEntity(cacheName, language, entity, language);
                succeed(*document);
            },
            [fail](std::shared_ptr<ConnectionErrorResponse> response) {
                fail(response ? MuleErrorEntity::parse(response->connectionResponse, response->errorConstants)
                              : MuleErrorEntity::parse(nullptr, ErrorConstants::error_UNKNOWN));
            });
    };

    // The status block decides when the work runs; until it does, neither closure is called.
    if (showStatusBlock) {
        showStatusBlock(std::move(work));
    } else {
        work();
    }
}

} // namespace veltro
