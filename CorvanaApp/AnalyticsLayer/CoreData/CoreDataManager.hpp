#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataFetchRequest.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataModelFileExtension.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataSaveResult.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataStoreType.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreData/ManagedObjectContext.hpp"
#include "CorvanaApp/AnalyticsLayer/CoreData/ZOP.hpp"

namespace veltro {

// One store of the application: the model compiled into the application
// under the store's name, one store file (owner only) and its main-queue
// context. Changes go to the context and reach the file when the context is
// saved, each save one transaction, so a crash leaves a save whole or not at
// all. Used on the main thread.
class CoreDataManager {
    struct Passkey {};

public:
    // The store `name` with the model `name` of that kind, kept as
    // `storeType` (the default: SQLite in the documents folder) in the file
    // `name` (no extension). None when there is no such model (debug message
    // "Error while loading database context"), for a store kind without a
    // folder (in memory), or when the store cannot be opened. A damaged store
    // file is kept aside and the store starts empty (ManagedObjectContext).
    // Two steps: the model's lookup among those compiled in, and
    // ManagedObjectContext::open, which opens the store file itself; this
    // desktop has no object-graph framework with a separate model object and
    // store coordinator.
    static std::shared_ptr<CoreDataManager> make(const std::string& name, CoreDataModelFileExtension fileExtension,
                                                 std::optional<CoreDataStoreType> storeType = std::nullopt);

    CoreDataManager(Passkey, std::shared_ptr<ManagedObjectContext> context);

    // The main-queue context; when it is none every operation below does nothing.
    const std::shared_ptr<ManagedObjectContext>& managedObjectContext() const { return managedObjectContext_; }
    void setManagedObjectContext(std::shared_ptr<ManagedObjectContext> context) {
        managedObjectContext_ = std::move(context);
    }

    // A request for every object of the entity; none without a context.
    std::optional<CoreDataFetchRequest> fetchRequest(const std::string& entityName) const;
    // The request's objects, unsaved changes included; empty on any failure
    // (debug message "Could not save " with the error).
    std::vector<ZOP> fetchRecords(const CoreDataFetchRequest& request);
    // Deletes every object of the entity and saves once; a failure is a debug
    // message and the deletions stay pending in the context.
    void deleteAllRecords(const std::string& entityName);
    // Deletes the objects of those ids (others stay) and saves; false when
    // the deletion could not be saved (it then stays pending in the context).
    bool deleteRecords(const std::vector<std::int64_t>& rowIds);
    // Saves the context when it has changes, at once (`wait`) or on a later
    // turn of the main queue, then hands the completion the result. Without a
    // context or without changes the completion is not called.
    void saveContext(bool wait = true, std::function<void(const CoreDataSaveResult&)> completion = {});
    // Drops the context's unsaved changes.
    void rollBack();

private:
    // The name, model kind and store kind are used only to open the store and
    // are not kept: the context holds the file it opened, and a kept copy
    // could only come to disagree with it.
    std::shared_ptr<ManagedObjectContext> managedObjectContext_;
};

} // namespace veltro
