#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
}

namespace veltroui {

// A call-to-action banner: an image beside a title and a text.
class CTACell : public platform::StackView {
public:
    static constexpr const char* kNibName = "CTACell";
    static std::shared_ptr<CTACell> make();

    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> textLabel() const { return text_; }
    std::shared_ptr<platform::ImageView> imageView() const { return image_; }
    std::shared_ptr<platform::View> imageHolder() const { return imageHolder_; }
    // The space between the image and the texts.
    double imageSpacing() const { return spacing(); }
    void setImageSpacing(double spacing) { setSpacing(spacing); }

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> text_;
    std::shared_ptr<platform::ImageView> image_;
    std::shared_ptr<platform::View> imageHolder_;
};

} // namespace veltroui
