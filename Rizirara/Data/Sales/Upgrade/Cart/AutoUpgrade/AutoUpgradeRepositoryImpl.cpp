/*
 * Reads the automatic-upgrade options and the buyer's status for the current cart and posts the
 * buyer's decision. Both reads go through autoUpgradeRead, which ties a store method to a cache
 * name and an entity decoder, and differ in whether the cache is used. The post turns the status
 * entity into JSON and reports success as a boolean.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/OrderSectionRead.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"

namespace rizirara {

AutoUpgradeRepositoryImpl::AutoUpgradeRepositoryImpl()
    : AutoUpgradeRepositoryImpl(std::make_shared<AutoUpgradeDataStoreNetwork>()) {}

namespace {
using UpgradeStore = AutoUpgradeDataStore;

// The caller must name T, as it cannot be deduced, and gets the read back before it runs so that
// settings can still be changed.
template <typename T>
OrderSectionRead<std::shared_ptr<T>> autoUpgradeRead(const std::shared_ptr<UpgradeStore>& store,
                                                     void (UpgradeStore::*operation)(const std::string&, UpgradeStore::Success,
                                                                              UpgradeStore::Failure),
                                                     veltro::CacheNames name, const char* function) {
    auto read = orderSectionRead<std::shared_ptr<T>>(store, operation, name, function);
    read.decode = [](const std::string& body) { return decodedEntity<T>(body); };
    return read;
}
} // namespace

void AutoUpgradeRepositoryImpl::getAutoUpgradeOptions(OptionsBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto read = autoUpgradeRead<AutoUpgradeEntity>(autoUpgradeDataStore, &UpgradeStore::getAutoUpgradeOptions,
                                                   veltro::CacheNames::autoUpgrade,
                                                   "getAutoUpgradeOptions(success:failure:showStatusBlock:)");
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void AutoUpgradeRepositoryImpl::getAutoUpgradeStatus(StatusBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    auto read = autoUpgradeRead<AutoUpgradeAgreementStatus>(autoUpgradeDataStore, &UpgradeStore::getAutoUpgradeStatus,
                                                            veltro::CacheNames::autoUpgradeStatus,
                                                            "getAutoUpgradeStatus(success:failure:showStatusBlock:)");
    // Must be set before run. With caching left on, a status read before a posted decision could
    // be served after it, because the post clears no entry.
    read.cached = false;
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void AutoUpgradeRepositoryImpl::postAutoUpgrade(std::shared_ptr<const AutoUpgradeAgreementStatus> autoUpgradeStatus,
                                                PostedBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    // Checked here because the send lambda dereferences the status without a further test.
    if (!autoUpgradeStatus) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    OrderSectionWrite write;
    // The status is kept alive by the lambda and serialised only when the send runs, so the body
    // shows the entity as it is at that moment.
    write.send = [store = autoUpgradeDataStore, status = std::move(autoUpgradeStatus)](const std::string& id,
                                                                                      auto sent, auto failed) {
        auto body = veltro::BaseEntity::getJSONData(*status);
        if (!body) {
            // A status that cannot be serialised still has to end the write, so the failure goes
            // through the write's own callback; returning silently would leave the caller without
            // an answer.
            GatewayWrite::unsent(failed);
            return;
        }
        store->postAutoUpgrade(*body, id, std::move(sent), std::move(failed));
    };
    // The wrapper adapts a callback taking a bool to one taking nothing. The value passed is
    // always true, since errors arrive through failure. The wrapper itself is never empty, hence
    // the inner test for a missing success.
    write.run(VoidBlock([success] { if (success) success(true); }), std::move(failure), showStatusBlock);
}

} // namespace rizirara
