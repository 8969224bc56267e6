#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Data/Configuration/ConfigDataStoreNetwork.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigurationRepository.hpp"

namespace veltro {

// Answers each document of the device language from the disk cache while a
// stored copy has not expired; otherwise downloads it through the data store
// (inside the caller's status block) and stores a JSON-object answer in the
// disk cache under that language. Holds nothing but its data store; make a
// new one per use.
class ConfigurationRepositoryImpl : public ConfigurationRepository {
public:
    std::shared_ptr<ConfigDataStoreNetwork> dataStore() const { return dataStore_; }
    // A null store puts a new network store in its place.
    void setDataStore(std::shared_ptr<ConfigDataStoreNetwork> dataStore);

    ConfigurationRepositoryImpl();

    // The unexpired cached document of the name and language, when its bytes
    // decode to a JSON object.
    std::optional<nlohmann::json> getCachedContent(CacheNames cacheName, const std::string& language) const;
    // The remote configuration (cache name `configuration`).
    void getConfigData(DocumentBlock success, FailureBlock failure, StatusBlock showStatusBlock) override;
    // The dynamic strings (cache name `dynamicStrings`).
    void getData(DocumentBlock success, FailureBlock failure, StatusBlock showStatusBlock) override;

private:
    using Fetch = void (ConfigDataStore::*)(ConnectionManager::SuccessBlock, ConnectionManager::FailureBlock);

    static std::optional<nlohmann::json> getJSONDict(const std::string& data);
    void load(CacheNames cacheName, Fetch fetch, const char* function, DocumentBlock success, FailureBlock failure,
              StatusBlock showStatusBlock) const;

    std::shared_ptr<ConfigDataStoreNetwork> dataStore_;
};

} // namespace veltro
