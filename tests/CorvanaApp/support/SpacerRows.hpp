#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

#include <memory>
#include <ostream>
#include <vector>

namespace veltro::testing {

// A spacer row as a screen shows it: its height and whether the separator
// line is drawn under it.
struct SpacerRow {
    double height = 0;
    bool line = false;
    friend bool operator==(const SpacerRow&, const SpacerRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const SpacerRow& row) {
        return out << row.height << (row.line ? " with line" : " without line");
    }
};

// The spacer rows among `rows`, in order.
inline std::vector<SpacerRow> spacerRows(const std::vector<std::shared_ptr<veltroui::ListRowItem>>& rows) {
    std::vector<SpacerRow> found;
    for (const auto& row : rows) {
        if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
            found.push_back({spacer->height, spacer->showSeparator});
        }
    }
    return found;
}

// The spacer rows of every section, in order.
inline std::vector<SpacerRow> spacerRows(const std::vector<veltroui::ListRowSection>& sections) {
    std::vector<SpacerRow> found;
    for (const auto& section : sections) {
        auto more = spacerRows(section.listRowItems);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

} // namespace veltro::testing
