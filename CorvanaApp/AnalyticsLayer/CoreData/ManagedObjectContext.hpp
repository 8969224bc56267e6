#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/CoreData/ZOP.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

// The objects of one analytics store (entity "ZOP") as the code sees them.
// Inserted and deleted objects stay pending here, and fetches already show
// them so, until save() writes every pending change in one transaction. A
// failed save keeps the changes pending for the next save; rollback() drops
// them. Used on the main thread.
class ManagedObjectContext {
    struct Passkey {};

public:
    static constexpr const char* kEntityName = "ZOP";

    // The context of the store file, made when missing. A damaged file (not a
    // database, corrupt, of a newer schema, or a table of other columns) is
    // kept as "<file>.unreadable", logged, and the store starts empty: with
    // no store at all every later click report whose post fails would be
    // lost for good, while the set-aside file can still be looked at. None,
    // with the reason in `error`, when the store cannot be opened.
    static std::shared_ptr<ManagedObjectContext> open(const std::filesystem::path& file, std::string& error);

    ManagedObjectContext(Passkey, void* database, std::filesystem::path file);
    ~ManagedObjectContext();
    ManagedObjectContext(const ManagedObjectContext&) = delete;
    ManagedObjectContext& operator=(const ManagedObjectContext&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // The model is compiled into the program with its one entity, so a row
    // of the click-report entity can always be made: there is no store
    // without it to report as missing, and no "NO ENTITY" debug line is
    // written, as there is no case to write it in.
    bool hasEntity(const std::string& entityName) const { return entityName == kEntityName; }
    bool hasChanges() const { return !inserted_.empty() || !deleted_.empty(); }

    // Inserts the row as a new object; it gets its lasting id now (returned)
    // and is written by the next save.
    std::int64_t insert(ZOP row);
    // Deletes the object of that id at the next save; an inserted object not
    // saved yet is simply dropped.
    void deleteObject(std::int64_t rowId);
    // Every object of the entity, in the order they were inserted, pending
    // changes included; none, with the error, when the store cannot be read.
    std::optional<std::vector<ZOP>> fetch(const std::string& entityName, PlatformError& error);
    // Writes every pending change in one transaction; the error when it
    // failed (the changes then stay pending).
    std::optional<PlatformError> save();
    // Drops every pending change.
    void rollback();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
    std::map<std::int64_t, ZOP> inserted_;
    std::set<std::int64_t> deleted_;
    // The highest id given out, so that no id is given twice in a run.
    std::int64_t lastId_ = 0;
};

} // namespace veltro
