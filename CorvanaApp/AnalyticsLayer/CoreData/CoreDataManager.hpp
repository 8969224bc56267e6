#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/AnalyticsLayer/CoreData/ZOP.hpp"

namespace veltro {

// The application's store of pending click reports: one SQLite file, owner
// only, its schema made on first use. Every change is one transaction, so a
// crash leaves either the whole change or none of it. Used on the main thread.
class CoreDataManager {
    struct Passkey {};

public:
    // The store `name` (no extension) in the application's documents folder;
    // none when it cannot be opened (reported as a debug message).
    static std::shared_ptr<CoreDataManager> make(const std::string& name);
    static std::shared_ptr<CoreDataManager> make(const std::filesystem::path& file);

    CoreDataManager(Passkey, void* database, std::filesystem::path file);
    ~CoreDataManager();
    CoreDataManager(const CoreDataManager&) = delete;
    CoreDataManager& operator=(const CoreDataManager&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // Every stored row, in the order they were stored; empty on failure.
    std::vector<ZOP> fetchRecords();
    // Stores the row; false when it could not be saved.
    bool insertRecord(const ZOP& row);
    // Deletes the rows with these ids (other rows stay); false on failure.
    bool deleteRecords(const std::vector<std::int64_t>& rowIds);
    // Deletes every row; false on failure.
    bool deleteAllRecords();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::filesystem::path file_;
};

} // namespace veltro
