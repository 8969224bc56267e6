#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// A progress bar with a top text and a text at each end.
class ListRowProgressGraphItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> mainTitle{};
        std::optional<std::string> leftTitle{};
        std::optional<std::string> rightTitle{};
        std::optional<double> graphValue{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        std::optional<std::string> extra{};
        std::optional<veltroui::ListRowStyle> style{};
    };

    explicit ListRowProgressGraphItem(Params params);
    static std::shared_ptr<ListRowProgressGraphItem> make(Params params) {
        return std::make_shared<ListRowProgressGraphItem>(std::move(params));
    }

    std::optional<std::string> mainTitle;
    std::optional<std::string> leftTitle;
    std::optional<std::string> rightTitle;
    // The bar's fill as a fraction; the bar is left alone without one.
    std::optional<double> graphValue;
};

} // namespace veltro
