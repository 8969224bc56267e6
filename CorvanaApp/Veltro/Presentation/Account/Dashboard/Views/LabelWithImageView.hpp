#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

// A styled label with an image beside it, from the nib "LabelWithImageView".
class LabelWithImageView : public platform::StackView {
public:
    enum class ImageAlignment { top, center, bottom };
    enum class Padding { topbottom, left, leftAlign, none };

    static constexpr const char* kNibName = "LabelWithImageView";
    static void registerNib();

    LabelWithImageView();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<platform::ImageView> imageView() const { return imageView_.lock(); }
    ImageAlignment imageAlignment() const { return imageAlignment_; }
    virtual void setImageAlignment(ImageAlignment alignment);
    Padding padding() const { return padding_; }
    virtual void setPadding(Padding padding);
    virtual void setCustomAccessibility();

private:
    std::weak_ptr<ornamentable::StyledLabel> titleLabel_;
    std::weak_ptr<platform::ImageView> imageView_;
    ImageAlignment imageAlignment_ = ImageAlignment::top;
    Padding padding_ = Padding::none;
};

} // namespace veltro
