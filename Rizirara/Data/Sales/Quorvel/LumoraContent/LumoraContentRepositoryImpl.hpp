#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentDataStore.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentRepository.hpp"

namespace rizirara {

// The reservation content document: from the disk cache ("lumoraContent", one
// content-server entry per device language, sales content lifetime), else
// loaded, decoded and stored.
class LumoraContentRepositoryImpl : public LumoraContentRepository {
public:
    using DataStoreKind = std::function<std::shared_ptr<LumoraContentDataStore>()>;

    LumoraContentRepositoryImpl();
    // Makes a new data store of `dataStore` for each load. The factory is
    // the one stored field: it lets tests answer the
    // load from a script, and keeps nothing between calls.
    explicit LumoraContentRepositoryImpl(DataStoreKind dataStore);

    void getAEMContent(ContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

private:
    DataStoreKind dataStore_;
};

} // namespace rizirara
