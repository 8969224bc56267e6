#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// The contact row of the checkout as a list row (shown by
// PersonalInformationCell): name, phone and e-mail, or the notice that they
// are still missing. Made only through its own arguments.
// No screen makes one yet: the checkout summary loads the cell and writes
// its texts itself, so the cell's configuration from this item is met only
// in the tests.
class PersonalInformationRowItem : public veltroui::ListRowItem {
public:
    struct Arguments {
        std::string id;
        std::string title;
        std::string name{};
        std::string phone{};
        std::string email{};
        bool isComplete = true;
        std::string template_{};
        rizirara::Action action = rizirara::Action::NONE;
        std::string actionURI{};
        std::string incompleteText{};
    };

    explicit PersonalInformationRowItem(Arguments arguments);
    static std::shared_ptr<PersonalInformationRowItem> make(Arguments arguments);

    std::string name;
    std::string phone;
    std::string email;
    bool isComplete;
    std::string incompleteText;
};

} // namespace veltro
