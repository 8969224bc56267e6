#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltroui {

// A named group of rows; an invisible section is not shown.
struct ListRowSection {
    ListRowSection(std::string sectionName, std::vector<std::shared_ptr<ListRowItem>> listRowItems,
                   bool isVisible = true)
        : sectionName(std::move(sectionName)), listRowItems(std::move(listRowItems)), isVisible(isVisible) {}

    std::string sectionName;
    std::vector<std::shared_ptr<ListRowItem>> listRowItems;
    bool isVisible;
};

} // namespace veltroui
