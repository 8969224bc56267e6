#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"

#include <memory>

namespace platform {
class Button;
}

namespace veltro {

// The labelled row with an info button beside the field; whoever shows it
// gives the button its action and label. Interface file "ListRowTextField02TableViewCell".
class ListRowTextField02TableViewCell : public ListRowTextField01TableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTextField02TableViewCell";

    ListRowTextField02TableViewCell();
    static std::shared_ptr<ListRowTextField02TableViewCell> make();

    std::shared_ptr<platform::Button> infoButton() const { return infoButton_; }

private:
    std::shared_ptr<platform::Button> infoButton_;
};

} // namespace veltro
