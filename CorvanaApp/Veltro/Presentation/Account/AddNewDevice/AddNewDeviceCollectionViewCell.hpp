#pragma once

#include "Platform/UI/CollectionViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

// One tile of the add-a-device grid (nib "AddNewDeviceCollectionViewCell"):
// the kind's icon over its title.
class AddNewDeviceCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kNibName = "AddNewDeviceCollectionViewCell";

    AddNewDeviceCollectionViewCell();

    // The tile's views, made with it; getters alone where the interface
    // file's outlets are settable, since a view set from outside would not be
    // in the tile.
    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> deviceImageTitle() const { return deviceImageTitle_; }

    // The tile is one element, named by its title.
    virtual void setCustomAccessibility();

private:
    std::shared_ptr<platform::ImageView> deviceImageView_;
    std::shared_ptr<ornamentable::StyledLabel> deviceImageTitle_;
};

} // namespace veltro
