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

// A styled label with an image beside it, loaded from its interface file.
class LabelWithImageView : public platform::View {
public:
    static constexpr const char* kNibName = "LabelWithImageView";

    LabelWithImageView();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> imageView() const { return imageView_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::ImageView> imageView_;
};

} // namespace veltro
