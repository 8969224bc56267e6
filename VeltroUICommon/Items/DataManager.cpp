/*
 * Turns the sections a screen describes into the rows a table can ask for by index path. The
 * constructor filters its input once, dropping hidden sections and null rows, and the lookups and
 * insert() then work on the filtered copy. Rows are shared with the caller rather than cloned, and
 * the section numbers are those of the filtered list.
 */
#include "VeltroUICommon/Items/DataManager.hpp"

#include <algorithm>

namespace veltroui {

DataManager::DataManager(const std::vector<ListRowSection>& sections) {
    sections_.reserve(sections.size());
    for (const auto& section : sections) {
        // Skipped sections leave no gap in the numbering: with the first of two sections hidden,
        // the second answers to section 0. A visible section without rows is kept.
        if (!section.isVisible) continue;
        DataManagerSection s{section.sectionName, {}};
        s.items.reserve(section.listRowItems.size());
        for (const auto& item : section.listRowItems) {
            // Nulls stop here and in insert(), which lets indexPathOf() dereference stored rows
            // without a check.
            if (item) s.items.push_back(item);
        }
        sections_.push_back(std::move(s));
    }
}

int DataManager::numberOfRows(int section) const {
    // The range test must come before the indexing; a bad section counts as empty, so item() and
    // itemAt() need no section check of their own.
    return section >= 0 && section < numberOfSections() ? static_cast<int>(sections_[section].items.size()) : 0;
}

std::shared_ptr<ListRowItem> DataManager::item(const platform::IndexPath& ip) const {
    if (ip.row < 0 || ip.row >= numberOfRows(ip.section)) return nullptr;
    return sections_[ip.section].items[ip.row];
}

const ListRowItem* DataManager::itemAt(const platform::IndexPath& ip) const {
    if (ip.row < 0 || ip.row >= numberOfRows(ip.section)) return nullptr;
    return sections_[ip.section].items[ip.row].get();
}

bool DataManager::insert(const std::shared_ptr<ListRowItem>& item, const platform::IndexPath& ip) {
    if (!item || ip.section < 0 || ip.section >= numberOfSections()) return false;
    auto& items = sections_[ip.section].items;
    // In a section of three rows, row 9 becomes 3 (append) and row -2 becomes 0.
    const auto at = static_cast<std::size_t>(std::clamp(ip.row, 0, static_cast<int>(items.size())));
    items.insert(items.begin() + static_cast<long>(at), item);
    return true;
}

// Searches section by section, top to bottom. Ids need not be unique: dividers, for instance,
// share one id, so only the first of them can be found this way.
std::optional<platform::IndexPath> DataManager::indexPathOf(const std::string& id) const {
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < numberOfRows(s); ++r) {
            if (sections_[s].items[r]->id == id) return platform::IndexPath{s, r};
        }
    }
    return std::nullopt;
}

} // namespace veltroui
