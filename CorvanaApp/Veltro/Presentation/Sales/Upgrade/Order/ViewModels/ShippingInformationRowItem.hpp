#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// The shipping row of the checkout as a list row (shown by
// ShippingInformationCell): shipping method, recipient and address, or the
// notice that they are still missing. Made only through its own arguments.
// No screen makes one yet: the checkout summary loads the cell and writes
// its texts itself, so the cell's configuration from this item is met only
// in the tests.
class ShippingInformationRowItem : public veltroui::ListRowItem {
public:
    struct Arguments {
        std::string id;
        std::string title{};
        std::string shippingMethod{};
        std::string name{};
        std::string address{};
        std::string city{};
        std::string state{};
        std::string zip{};
        bool isComplete = true;
        std::string template_{};
        rizirara::Action action = rizirara::Action::NONE;
        std::string actionURI{};
        std::string incompleteText{};
    };

    explicit ShippingInformationRowItem(Arguments arguments);
    static std::shared_ptr<ShippingInformationRowItem> make(Arguments arguments);

    std::string shippingMethod;
    std::string name;
    std::string address;
    std::string city;
    std::string state;
    std::string zip;
    bool isComplete;
    std::string incompleteText;
};

} // namespace veltro
