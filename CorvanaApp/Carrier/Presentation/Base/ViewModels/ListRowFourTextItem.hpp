#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// One store: street and city lines, phone, four service flags, distance,
// coordinates and a stock mark with its text.
// Final, where other rows may be subclassed: the store cell and the store
// locator check a row by its exact type, which is cheap for lists of
// thousands of stores where walking the class chain per row is not; the
// rows of a subclass would fail that check and show nothing.
class ListRowFourTextItem final : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::optional<std::string> address{};
        std::optional<std::string> cityStateZip{};
        std::optional<std::string> phoneNumber{};
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<std::string> actionURI{};
        // Nothing given: the store cell's identifier (LIST_ROW_CELL_07).
        std::optional<std::string> template_{};
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> extra{};
        bool salesFilter = false;
        bool repairFilter = false;
        bool spanishFilter = false;
        bool paymentFilter = false;
        std::string distance{};
        double latitude = 0.0;
        double longitude = 0.0;
        bool showInventory = false;
        std::optional<std::string> inventoryTitle{};
    };

    explicit ListRowFourTextItem(Params&& params);
    // Every field empty but the cell's identifier: for a maker that sets the
    // fields in place. A second way to make a row, so the store lists, which
    // make thousands of rows on every display, copy each text once and not
    // twice through the parameters.
    explicit ListRowFourTextItem(std::string cellTemplate);
    static std::shared_ptr<ListRowFourTextItem> make(Params&& params) {
        return std::make_shared<ListRowFourTextItem>(std::move(params));
    }

    std::optional<std::string> address;
    // City, ", ", state, " " and ZIP code.
    std::optional<std::string> cityStateZip;
    std::optional<std::string> phoneNumber;
    bool salesFilter = false;
    bool repairFilter = false;
    bool spanishFilter = false;
    bool paymentFilter = false;
    // As the store record gives it; the cell shows it in miles.
    std::string distance;
    double latitude = 0.0;
    double longitude = 0.0;
    bool showInventory = false;
    std::optional<std::string> inventoryTitle;
};

} // namespace veltro
