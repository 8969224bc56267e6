#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageCellStyle.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <optional>
#include <string>

namespace veltro {

// One line inside an opened usage card: a name and a value, drawn as a
// warning or critical line, bold, and in one of the line looks.
class UsageLineItemViewModel : public veltroui::ListRowItem {
public:
    struct Params {
        std::optional<std::string> itemName{};
        std::optional<std::string> itemValue{};
        std::optional<bool> isAWarning{};
        std::optional<bool> isCritical{};
        std::optional<bool> isDisplayedBold{};
        // Accepted and not kept.
        std::optional<bool> isSeparator{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<UsageCellStyle> usageStyle{};
    };

    explicit UsageLineItemViewModel(Params params);
    static std::shared_ptr<UsageLineItemViewModel> make(Params params) {
        return std::make_shared<UsageLineItemViewModel>(std::move(params));
    }

    std::optional<bool> isAWarning = false;
    std::optional<bool> isCritical = false;
    std::optional<bool> isDisplayedBold = false;
    std::optional<UsageCellStyle> usageStyle;
};

} // namespace veltro
