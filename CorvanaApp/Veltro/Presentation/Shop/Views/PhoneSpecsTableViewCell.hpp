#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace veltro {

class PhoneSpecsView;

// A device row of the phone wall: the "PhoneSpecsView" content in a card
// with a shadow, filled from a PhoneSpecsModel. Former prices show struck
// through only when they differ from the price; every binding sets every
// label and the promotion area, so a reused cell carries nothing over.
class PhoneSpecsTableViewCell : public veltroui::ListRowTableViewCell {
public:
    std::shared_ptr<PhoneSpecsView> phoneView() const { return phoneView_; }

    // Sets the content up; a cell made in code and never woken stays empty.
    void awakeFromNib() override;
    // Loads the content from its nib, wraps it in a card and puts it in the cell.
    virtual void setupView();

    // Binds a PhoneSpecsModel (any other item changes nothing), then the kit's own configuration.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // No selection highlight, a clear background; the kit's decoration is not applied.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<PhoneSpecsView> phoneView_;
};

} // namespace veltro
