#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

class AccountPreferencesBillingViewModel;

// An address card row: a title, the address, an optional edit button and an
// incomplete state. Shown by the editable detail cell.
class ListRowBillingAddressItem : public veltroui::ListRowItem {
public:
    struct Params {
        std::string id{};
        std::optional<std::string> title{};
        std::shared_ptr<AccountPreferencesBillingViewModel> cardViewData{};
        // Only reaches the kit's fields: every item ends with ENABLED.
        rizirara::Action action = rizirara::Action::NONE;
        std::optional<veltroui::ListRowStyle> style{};
        std::optional<std::string> buttonTitle{};
        std::function<void()> editButtonClickedBlock{};
        bool isComplete = false;
        std::optional<std::string> incompleteText{};
    };

    explicit ListRowBillingAddressItem(Params params);
    static std::shared_ptr<ListRowBillingAddressItem> make(Params params) {
        return std::make_shared<ListRowBillingAddressItem>(std::move(params));
    }

    // The address as a three-line block: first line(s) of the street, then
    // city, state and ZIP code, then the phone number, each as stored. None
    // when the card data or one of its required parts is missing.
    std::optional<std::string> addressBlock() const;

    // Absent: the cell's default title.
    std::optional<std::string> buttonTitle;
    // Absent: no edit button.
    std::function<void()> editButtonClickedBlock;
    std::shared_ptr<AccountPreferencesBillingViewModel> cardViewData;
    bool isComplete = false;
    std::optional<std::string> incompleteText;
};

} // namespace veltro
