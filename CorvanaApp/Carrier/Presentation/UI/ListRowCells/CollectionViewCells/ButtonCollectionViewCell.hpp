#pragma once

#include "Platform/UI/CollectionViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class ImageView;
class StackView;
}

namespace veltro {

// One choice of a horizontal collection, drawn as an outlined pill with a
// title; selected, it is filled and shows its image.
class ButtonCollectionViewCell : public platform::CollectionViewCell {
public:
    static constexpr const char* kNibName = "ButtonCollectionViewCell";
    // The identifier its users register the nib under.
    static constexpr const char* kReuseIdentifier = "bottonCollectionViewCell";
    static constexpr const char* kSelectedImage = "ic_check_white";
    static constexpr double kPillHeight = 36.0;
    static constexpr double kBorderWidth = 2.0;

    ButtonCollectionViewCell();

    std::shared_ptr<platform::ImageView> imageView() const { return imageView_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::View> containerView() const { return containerView_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }

    // Takes the state, then applies the selected or the plain look (on every write).
    void setSelected(bool selected) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::ImageView> imageView_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::View> containerView_;
    std::shared_ptr<platform::StackView> stackView_;
};

} // namespace veltro
