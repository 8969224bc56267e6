#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltroui {

// A row of three texts (title, subtitle, extra) with an optional check mark.
class ListRowThreeTextItem : public ListRowItem {
public:
    ListRowThreeTextItem(Params params, std::optional<bool> check = std::nullopt)
        : ListRowItem(std::move(params)), check(check) {}

    std::optional<bool> check;
};

} // namespace veltroui
