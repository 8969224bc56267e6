#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataManager.hpp"

#include "Platform/Storage/SQLiteSupport.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {
namespace {

constexpr int kSchemaVersion = 1;
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS ZOP ("
    " rowId INTEGER PRIMARY KEY AUTOINCREMENT,"
    " action TEXT, reportType TEXT, id TEXT, time TEXT, target TEXT, slot TEXT);";

using platform::sqlite::Statement;
using platform::sqlite::StatementCache;

void reportFailure(sqlite3* db, const std::string& error) {
    showDebugMessage("Could not save " + (error.empty() && db ? std::string(sqlite3_errmsg(db)) : error));
}

} // namespace

struct CoreDataManager::Impl {
    sqlite3* db = nullptr;
    StatementCache statements{db};

    ~Impl() {
        statements.clear();
        sqlite3_close(db);
    }

    bool change(const std::function<bool(std::string&)>& body) {
        std::string error;
        if (platform::sqlite::transaction(db, body, error)) {
            return true;
        }
        reportFailure(db, error);
        return false;
    }
};

std::shared_ptr<CoreDataManager> CoreDataManager::make(const std::string& name) {
    if (!platform::AppContainer::isPlainFileName(name)) {
        showDebugMessage("Error while loading database context");
        return nullptr;
    }
    return make(platform::AppContainer::documentsDirectory() / name);
}

std::shared_ptr<CoreDataManager> CoreDataManager::make(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::string error;
    if (!platform::sqlite::openStore(db, file, kSchema, kSchemaVersion, error)) {
        showDebugMessage("Error while loading database context: " + error);
        return nullptr;
    }
    return std::make_shared<CoreDataManager>(Passkey{}, db, file);
}

CoreDataManager::CoreDataManager(Passkey, void* database, std::filesystem::path file)
    : impl_(std::make_unique<Impl>()), file_(std::move(file)) {
    impl_->db = static_cast<sqlite3*>(database);
}

CoreDataManager::~CoreDataManager() = default;

std::vector<ZOP> CoreDataManager::fetchRecords() {
    std::vector<ZOP> rows;
    Statement select(impl_->statements,
                     "SELECT rowId, action, reportType, id, time, target, slot FROM ZOP ORDER BY rowId");
    auto text = [&](int column) -> std::optional<std::string> {
        if (select.isNull(column)) return std::nullopt;
        return select.text(column);
    };
    int rc = SQLITE_ERROR;
    while ((rc = select.step()) == SQLITE_ROW) {
        rows.push_back(ZOP{select.integer(0), text(1), text(2), text(3), text(4), text(5), text(6)});
    }
    if (rc != SQLITE_DONE) {
        reportFailure(impl_->db, "");
        rows.clear();
    }
    return rows;
}

bool CoreDataManager::insertRecord(const ZOP& row) {
    return impl_->change([&](std::string& error) {
        Statement insert(impl_->statements,
                         "INSERT INTO ZOP (action, reportType, id, time, target, slot) VALUES (?, ?, ?, ?, ?, ?)");
        insert.bind(1, row.action).bind(2, row.reportType).bind(3, row.id).bind(4, row.time).bind(5, row.target)
            .bind(6, row.slot);
        if (insert.step() != SQLITE_DONE) {
            error = sqlite3_errmsg(impl_->db);
            return false;
        }
        return true;
    });
}

bool CoreDataManager::deleteRecords(const std::vector<std::int64_t>& rowIds) {
    if (rowIds.empty()) {
        return true;
    }
    return impl_->change([&](std::string& error) {
        for (auto rowId : rowIds) {
            Statement remove(impl_->statements, "DELETE FROM ZOP WHERE rowId = ?");
            remove.bind(1, rowId);
            if (remove.step() != SQLITE_DONE) {
                error = sqlite3_errmsg(impl_->db);
                return false;
            }
        }
        return true;
    });
}

bool CoreDataManager::deleteAllRecords() {
    return impl_->change([&](std::string& error) { return platform::sqlite::exec(impl_->db, "DELETE FROM ZOP", &error); });
}

} // namespace veltro
