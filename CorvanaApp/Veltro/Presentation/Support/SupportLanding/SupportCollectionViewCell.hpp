#pragma once

#include "Platform/UI/CollectionViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform
namespace veltroui {
class ListRowItem;
}

namespace veltro {

// A topic tile of the Support tab (nib "SupportCollectionViewCell"): the
// topic's picture over its title, read out as one element named by the title.
class SupportCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kNibName = "SupportCollectionViewCell";
    static constexpr double kImageSide = 40.0;

    SupportCollectionViewCell();
    static void registerNib();

    // The outlets are read-only: the constructor makes and lays them out as the
    // nib would, and a view set in one's place would not be in the tile.
    std::shared_ptr<platform::ImageView> supportImage() const { return supportImage_; }
    std::shared_ptr<platform::Label> supportLabel() const { return supportLabel_; }

    void configure(const veltroui::ListRowItem& item);
    void setCustomAccessibility();

private:
    std::shared_ptr<platform::ImageView> supportImage_;
    std::shared_ptr<platform::Label> supportLabel_;
};

} // namespace veltro
