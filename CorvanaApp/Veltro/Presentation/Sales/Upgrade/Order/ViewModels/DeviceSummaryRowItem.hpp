#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// The device summary of the checkout as a list row (shown by
// DeviceSummaryCell): a heading and three due amounts with their captions.
// Made only through its own arguments. No screen makes one yet: the checkout
// summary writes its texts into the cell's labels itself.
class DeviceSummaryRowItem : public veltroui::ListRowItem {
public:
    struct Arguments {
        std::string id;
        std::string title;
        std::string label1;
        std::string label2;
        std::string label3;
        std::string value1;
        std::string value2;
        std::string value3;
        std::string template_;
        rizirara::Action action = rizirara::Action::NONE;
        std::string actionURI;
    };

    explicit DeviceSummaryRowItem(Arguments arguments);
    static std::shared_ptr<DeviceSummaryRowItem> make(Arguments arguments);

    std::string dueLabel1Text;
    std::string dueLabel2Text;
    std::string dueLabel3Text;
    std::string dueValue1Text;
    std::string dueValue2Text;
    std::string dueValue3Text;
};

} // namespace veltro
