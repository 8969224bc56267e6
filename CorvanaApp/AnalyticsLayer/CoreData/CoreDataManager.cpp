/*
 * Opens a named store and runs fetches, deletions and saves against its context. Creation passes
 * through three checks (known model, a folder, a successful open), and each failure logs a message
 * and yields null. Deletions and immediate or queued saves all go through one helper that
 * separates nothing to save from success and failure. The context is shared and replaceable, so
 * each operation first checks that there is one.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataManager.hpp"

#include <array>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {
namespace {

// The models compiled into the application, by name and kind.
constexpr std::array<std::pair<std::string_view, CoreDataModelFileExtension>, 1> kModels{{
    {"Analytics", CoreDataModelFileExtension::bundle},
}};

// Name and kind must both match: "Analytics" with the bundle kind is found, while the same name
// with the sqlite kind is not.
bool hasModel(const std::string& name, CoreDataModelFileExtension fileExtension) {
    for (const auto& [model, kind] : kModels) {
        if (model == name && kind == fileExtension) {
            return true;
        }
    }
    return false;
}

// A store error carries no user-information dictionary; its domain and code
// take that place in the message.
void reportFailure(const PlatformError& error) {
    showDebugMessage("Could not save " + error.description + ", " + error.domain + " " + std::to_string(error.code));
}

// Saves the context; the result, or none when there was nothing to save.
std::optional<CoreDataSaveResult> save(ManagedObjectContext& context) {
    // An empty result therefore means no save was attempted, which callers must keep apart from a
    // failure.
    if (!context.hasChanges()) {
        return std::nullopt;
    }
    if (auto error = context.save()) {
        return CoreDataSaveResult::failure(std::move(*error));
    }
    return CoreDataSaveResult::success();
}

} // namespace

std::shared_ptr<CoreDataManager> CoreDataManager::make(const std::string& name,
                                                       CoreDataModelFileExtension fileExtension,
                                                       std::optional<CoreDataStoreType> storeType) {
    if (!hasModel(name, fileExtension)) {
        showDebugMessage("Error while loading database context");
        return nullptr;
    }
    const auto type = storeType.value_or(CoreDataStoreType::defaultType());
    // An in-memory type ends here, since it carries no directory and the store path below is built
    // from one.
    if (!type.storeDirectory()) {
        showDebugMessage("Error while loading database context: the " + type.type() + " store has no location");
        return nullptr;
    }
    std::string error;
    auto context = ManagedObjectContext::open(*type.storeDirectory() / name, error);
    if (!context) {
        showDebugMessage("Error while loading database context: " + error);
        return nullptr;
    }
    return std::make_shared<CoreDataManager>(Passkey{}, std::move(context));
}

CoreDataManager::CoreDataManager(Passkey, std::shared_ptr<ManagedObjectContext> context)
    : managedObjectContext_(std::move(context)) {}

std::optional<CoreDataFetchRequest> CoreDataManager::fetchRequest(const std::string& entityName) const {
    if (!managedObjectContext_) {
        return std::nullopt;
    }
    // A request is returned even for an entity the model lacks; its hasEntity tells the caller so.
    return CoreDataFetchRequest(entityName, managedObjectContext_);
}

std::vector<ZOP> CoreDataManager::fetchRecords(const CoreDataFetchRequest& request) {
    if (!managedObjectContext_) {
        return {};
    }
    PlatformError error;
    auto rows = managedObjectContext_->fetch(request.entityName(), error);
    if (!rows) {
        reportFailure(error);
        return {};
    }
    return std::move(*rows);
}

void CoreDataManager::deleteAllRecords(const std::string& entityName) {
    if (!managedObjectContext_) {
        return;
    }
    PlatformError error;
    auto rows = managedObjectContext_->fetch(entityName, error);
    if (!rows) {
        reportFailure(error);
        return;
    }
    // The ids are gathered first so that the whole entity goes through one deleteRecords call and
    // thus one save. With no rows the list is empty, but that call still saves whatever else is
    // pending.
    std::vector<std::int64_t> rowIds;
    for (const auto& row : *rows) {
        rowIds.push_back(row.rowId);
    }
    deleteRecords(rowIds);
}

bool CoreDataManager::deleteRecords(const std::vector<std::int64_t>& rowIds) {
    if (!managedObjectContext_) {
        return false;
    }
    for (auto rowId : rowIds) {
        managedObjectContext_->deleteObject(rowId);
    }
    // This saves the whole context, so unrelated pending changes are written along with the
    // deletions.
    auto result = save(*managedObjectContext_);
    // No result means there was nothing to save, and that counts as success: an empty id list on
    // an unchanged context returns true.
    if (result && result->error()) {
        reportFailure(*result->error());
        return false;
    }
    return true;
}

void CoreDataManager::saveContext(bool wait, std::function<void(const CoreDataSaveResult&)> completion) {
    if (!managedObjectContext_) {
        return;
    }
    // The closure holds its own reference to the context, so a queued save still works after the
    // manager is destroyed or given another context, and it saves the one current at the time of
    // the call. Whether there are changes is decided when the work runs, so edits made before the
    // queue reaches it are included.
    auto work = [context = managedObjectContext_, completion = std::move(completion)] {
        auto result = save(*context);
        if (result && completion) {
            completion(*result);
        }
    };
    if (wait) {
        work();
    } else {
        platform::DispatchQueue::main()->async(std::move(work));
    }
}

// After a failed deletion this is the way to discard the deletions still pending; otherwise the
// next save tries them again.
void CoreDataManager::rollBack() {
    if (managedObjectContext_) {
        managedObjectContext_->rollback();
    }
}

} // namespace veltro
