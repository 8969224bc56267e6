#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// A chooser among date texts or time texts, one button each.
class ListrowAppointmentdetailItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::vector<std::string>> datesArray{};
        std::optional<std::string> defaultSelectedDate{};
        std::string template_{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style = veltroui::ListRowStyle::style1;
    };

    explicit ListrowAppointmentdetailItem(Params params);
    static std::shared_ptr<ListrowAppointmentdetailItem> make(Params params) {
        return std::make_shared<ListrowAppointmentdetailItem>(std::move(params));
    }

    // The choices, in display order.
    std::optional<std::vector<std::string>> datesArray;
    // The choice selected when the row is first shown (matched by text).
    std::optional<std::string> defaultSelectedDate;
};

} // namespace veltro
