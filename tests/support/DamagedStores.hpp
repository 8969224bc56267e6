#pragma once

// Ways an SQLite store file is found damaged, for the stores' tests. Include
// only from test programs that link SQLite.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct StoreDamage {
    const char* name;
    // Damages the closed store file in place.
    std::function<void(const std::filesystem::path& file)> apply;
};

// Runs the statements on the file through a connection of its own.
inline void runOnFile(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK) << file;
    char* message = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
        << sql << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

inline std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Cut to half its length, a table's page overwritten, overwritten whole with
// bytes that are no database, marked as written by a newer schema, and
// holding `table` without `column`.
inline std::vector<StoreDamage> storeDamages(const std::string& table, const std::string& column) {
    return {
        {"truncated",
         [](const std::filesystem::path& file) {
             runOnFile(file, "PRAGMA wal_checkpoint(TRUNCATE)");
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
        {"overwritten table page",
         [](const std::filesystem::path& file) {
             // Page 2 (4,096 bytes each) is the root of the store's first table.
             runOnFile(file, "PRAGMA wal_checkpoint(TRUNCATE)");
             std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
             out.seekp(4096);
             out << std::string(4096, '\x5a');
         }},
        {"garbage", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << std::string(8192, 'x'); }},
        {"future version", [](const std::filesystem::path& file) { runOnFile(file, "PRAGMA user_version = 99"); }},
        {"wrong table shape",
         [table, column](const std::filesystem::path& file) {
             runOnFile(file, "ALTER TABLE " + table + " DROP COLUMN " + column);
         }},
    };
}

} // namespace testsupport
