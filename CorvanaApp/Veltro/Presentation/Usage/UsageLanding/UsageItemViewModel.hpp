#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// One usage card of the Usage tab: a usage group of the line with its
// headline figures, its level and the inner sections that open below it.
class UsageItemViewModel : public veltroui::ListRowItem {
public:
    struct Params {
        std::optional<std::string> category{};
        std::optional<bool> isAWarning{};
        std::optional<bool> isCritical{};
        std::optional<bool> isShared{};
        std::optional<std::string> lineItemLabel{};
        std::optional<std::string> lineItemStatistics{};
        std::optional<std::string> lineItemUnitOfMeasure{};
        bool isExpanded = false;
        std::optional<std::vector<veltroui::ListRowSection>> usageLineItemArray{};
    };

    explicit UsageItemViewModel(Params params);
    static std::shared_ptr<UsageItemViewModel> make(Params params) {
        return std::make_shared<UsageItemViewModel>(std::move(params));
    }

    std::optional<bool> isAWarning = false;
    std::optional<bool> isCritical = false;
    std::optional<bool> isShared = false;
    std::optional<std::string> lineItemLabel;
    std::optional<std::string> lineItemStatistics;
    std::optional<std::string> lineItemUnitOfMeasure;
    // The inner sections are open; the card's cell writes it back on every toggle.
    bool isExpanded = false;
    std::optional<std::vector<veltroui::ListRowSection>> usageLineItemArray;
};

} // namespace veltro
