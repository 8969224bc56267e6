/*
 * Describes one cached read of the content document (cache name, lifetime, decoder and loader) and
 * lets CachedGatewayRead run it. The default constructor supplies a factory for network stores.
 */
#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentDataStoreNetwork.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

LumoraContentRepositoryImpl::LumoraContentRepositoryImpl()
    : LumoraContentRepositoryImpl([] { return std::make_shared<LumoraContentDataStoreNetwork>(); }) {}

LumoraContentRepositoryImpl::LumoraContentRepositoryImpl(DataStoreKind dataStore)
    : dataStore_(std::move(dataStore)) {}

void LumoraContentRepositoryImpl::getAEMContent(ContentBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<LumoraContentEntity>> read;
    read.name = veltro::CacheNames::lumoraContent;
    read.keySuffix = "";
    read.lifetime = decltype(read)::Lifetime::salesContent;
    read.requiresSession = false;
    read.function = "getAEMContent(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<LumoraContentEntity>> {
        if (auto entity = veltro::BaseEntity::parse<LumoraContentEntity>(body)) {
            return entity;
        }
        // Failure must be an empty optional: an optional holding a null pointer would still count
        // as having a value.
        return std::nullopt;
    };
    // The factory is copied into the block, so the load does not depend on this repository staying
    // alive. The store is made only when send is called.
    read.send = [kind = dataStore_](auto sent, auto failed) { kind()->getAEMContent(std::move(sent), std::move(failed)); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
