/*
 * Pairs each store kind with the folder its file lives in, which CoreDataManager reads to build
 * the store path.
 */
#include "CorvanaApp/AnalyticsLayer/CoreData/CoreDataStoreType.hpp"

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

CoreDataStoreType CoreDataStoreType::sqlite(std::filesystem::path directory) {
    return CoreDataStoreType(Kind::sqlite, std::move(directory));
}

CoreDataStoreType CoreDataStoreType::binary(std::filesystem::path directory) {
    return CoreDataStoreType(Kind::binary, std::move(directory));
}

// The missing folder is what makes CoreDataManager::make refuse this kind.
CoreDataStoreType CoreDataStoreType::inMemory() {
    return CoreDataStoreType(Kind::inMemory, std::nullopt);
}

CoreDataStoreType CoreDataStoreType::defaultType() {
    // Without a documents folder the store's opening fails and says why.
    return sqlite(defaultDirectoryURL().value_or(platform::AppContainer::documentsDirectory()));
}

std::string CoreDataStoreType::type() const {
    return std::string(rawValue(kind_));
}

std::string CoreDataStoreType::description() const {
    std::string text = type();
    if (directory_) {
        // A path ending in a slash has an empty filename, so the name comes from its parent path:
        // both /data/docs and /data/docs/ give "SQLite docs" for an sqlite store.
        auto last = directory_->filename().empty() ? directory_->parent_path().filename() : directory_->filename();
        text += " " + last.string();
    }
    return text;
}

} // namespace veltro
