#pragma once

#include "Platform/UI/CollectionViewCell.hpp"
#include "Platform/UI/Geometry.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

class ExpandedCollectionView;

// One feature of an offer in a feature grid (nib "FeatureCollectionCell"):
// its icon over its title. The cell has no logic; the grid's data source sets
// the title's attributed text and loads the icon.
class FeatureCollectionCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kNibName = "FeatureCollectionCell";
    // The identifier every feature grid registers the nib under.
    static constexpr const char* kReuseIdentifier = "featureCell";
    static constexpr double kIconSide = 32.0;
    // An item is this share of the grid's width on the screen...
    static constexpr double kItemWidthShare = 0.33;
    // ...of a grid that takes this share of the main screen's width...
    static constexpr double kGridWidthShare = 0.8;
    // ...and this share of its width high.
    static constexpr double kItemAspect = 0.75;

    FeatureCollectionCell();

    // The cell makes its icon and title in its own column (layout is code), so
    // they are read, never replaced: a view set from outside would not be shown.
    std::shared_ptr<platform::ImageView> iconImage() const { return iconImage_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }

    static void registerNib();
    // The size of one feature: a third of 80% of the main screen's width, three quarters of that high.
    static platform::Size estimatedItemSize();
    // A feature grid that does not scroll and grows with its cells, three to a
    // row, with the nib registered under kReuseIdentifier.
    static std::shared_ptr<ExpandedCollectionView> makeGrid();

private:
    std::shared_ptr<platform::ImageView> iconImage_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
};

} // namespace veltro
