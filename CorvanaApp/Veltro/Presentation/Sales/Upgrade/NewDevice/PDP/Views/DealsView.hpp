#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// The deals line of a product page (nib "DealsView"): the promotion icon, a
// header and one line naming a promotion that ends in a link text. The page
// sets the header and wires the tap on the line itself.
class DealsView : public platform::StackView {
public:
    static constexpr const char* kNibName = "DealsView";
    static constexpr const char* kPromoIcon = "promo_icon";

    DealsView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::ImageView> image() const { return image_; }
    std::shared_ptr<platform::Label> headerLabel() const { return headerLabel_; }
    std::shared_ptr<platform::Label> descriptionLabel() const { return descriptionLabel_; }

    // The whole line in the legal font, the first occurrence of
    // `clickableString` in the link colour (none when it does not occur), and
    // the line made tappable.
    void setup(const std::string& fullString, const std::string& clickableString);

private:
    std::shared_ptr<platform::ImageView> image_;
    std::shared_ptr<platform::Label> headerLabel_;
    std::shared_ptr<platform::Label> descriptionLabel_;
};

} // namespace veltro
