#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// One line of the account in the line switcher; the current line is selected.
class SubscriberListItem : public veltroui::ListRowItem {
public:
    SubscriberListItem(Params params, std::string subscriberId, std::string mdn, std::string itemID, bool isSelected)
        : veltroui::ListRowItem(std::move(params)), subscriberId(std::move(subscriberId)), mdn(std::move(mdn)),
          itemID(std::move(itemID)), isSelected(isSelected) {}

    std::string subscriberId;
    std::string mdn;
    std::string itemID;
    bool isSelected = false;
};

} // namespace veltro
