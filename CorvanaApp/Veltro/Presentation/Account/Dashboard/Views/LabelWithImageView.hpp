#pragma once

#include "Platform/UI/View.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

// A label beside an image.
class LabelWithImageView : public platform::View {
public:
    static constexpr const char* kNibName = "LabelWithImageView";
    enum class Padding { topbottom, left, leftAlign, none };

    LabelWithImageView();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> imageView() const { return imageView_; }
    Padding padding() const { return padding_; }
    virtual void setPadding(Padding padding) { padding_ = padding; }
    virtual void setCustomAccessibility() {}

protected:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::ImageView> imageView_;
    Padding padding_ = Padding::none;
};

} // namespace veltro
