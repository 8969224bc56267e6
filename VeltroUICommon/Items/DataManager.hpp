#pragma once

#include "Platform/UI/IndexPath.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltroui {

// The rows a table manager shows: the visible sections of what it was given.
class DataManager {
public:
    struct DataManagerSection {
        std::string name;
        std::vector<std::shared_ptr<ListRowItem>> items;
    };

    DataManager() = default;
    explicit DataManager(const std::vector<ListRowSection>& sections);

    int numberOfSections() const { return static_cast<int>(sections_.size()); }
    int numberOfRows(int section) const;
    // Nothing for an index path outside the rows.
    std::shared_ptr<ListRowItem> item(const platform::IndexPath& indexPath) const;
    // The same, held by the data manager: valid until its rows change.
    const ListRowItem* itemAt(const platform::IndexPath& indexPath) const;
    const std::vector<DataManagerSection>& sections() const { return sections_; }
    // Inserts at the index path (clamped to the section's end); false when the section does not exist.
    bool insert(const std::shared_ptr<ListRowItem>& item, const platform::IndexPath& indexPath);
    // The index path of the first row with that id.
    std::optional<platform::IndexPath> indexPathOf(const std::string& id) const;

private:
    std::vector<DataManagerSection> sections_;
};

using DataManagerSection = DataManager::DataManagerSection;

} // namespace veltroui
