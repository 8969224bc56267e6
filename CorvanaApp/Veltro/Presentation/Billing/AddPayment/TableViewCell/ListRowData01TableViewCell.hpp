#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
}

namespace veltro {

// One line of text beside one picture (a caption next to card brands). A
// list-row item gives its title and image name; code may fill it directly.
// No screen lists it yet: it is not registered under a list-row template.
class ListRowData01TableViewCell : public veltroui::ListRowTableViewCell {
public:
    ListRowData01TableViewCell();
    static std::shared_ptr<ListRowData01TableViewCell> make();

    std::shared_ptr<platform::Label> nameLabel() const { return nameLabel_; }
    std::shared_ptr<platform::ImageView> cardsImageView() const { return cardsImageView_; }

    // The item's title (none clears the label) and its named picture, then the kit's configuration.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Fills the row from code; such a row cannot be selected.
    void configure(const std::string& title, const std::string& imageName);

private:
    std::shared_ptr<platform::Label> nameLabel_;
    std::shared_ptr<platform::ImageView> cardsImageView_;
};

} // namespace veltro
