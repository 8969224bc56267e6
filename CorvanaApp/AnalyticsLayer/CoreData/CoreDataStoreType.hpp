#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Where and how a CoreDataManager keeps its store: a file in a folder
// (sqlite, binary) or memory only (which has no folder).
class CoreDataStoreType {
public:
    enum class Kind { sqlite, binary, inMemory };

    static CoreDataStoreType sqlite(std::filesystem::path directory);
    // A binary store is kept in the same SQLite file as an sqlite one: the
    // desktop has one store format, which writes each save whole or not at
    // all, and no store of the application asks for another. The kind keeps
    // its own type name and folder.
    static CoreDataStoreType binary(std::filesystem::path directory);
    static CoreDataStoreType inMemory();
    // An SQLite store in the application's documents folder.
    static CoreDataStoreType defaultType();

    Kind kind() const { return kind_; }
    // The store type's name: "SQLite", "Binary" or "InMemory".
    std::string type() const;
    // The folder of the store file; none in memory.
    const std::optional<std::filesystem::path>& storeDirectory() const { return directory_; }
    // The type's name and the last component of the folder.
    std::string description() const;

private:
    CoreDataStoreType(Kind kind, std::optional<std::filesystem::path> directory)
        : kind_(kind), directory_(std::move(directory)) {}

    Kind kind_;
    std::optional<std::filesystem::path> directory_;
};

template <>
struct RawValues<CoreDataStoreType::Kind> {
    static constexpr std::array<std::pair<CoreDataStoreType::Kind, std::string_view>, 3> table{{
        {CoreDataStoreType::Kind::sqlite, "SQLite"},
        {CoreDataStoreType::Kind::binary, "Binary"},
        {CoreDataStoreType::Kind::inMemory, "InMemory"},
    }};
};

} // namespace veltro
