#pragma once

#include "Platform/UI/View.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class StackView;
} // namespace platform

namespace veltro {

// A styled label with an image beside it (nib "LabelWithImageView"). Two
// properties switch how the image sits against the text and how much room
// the row leaves around itself; it can present itself to accessibility as
// one button. Users load it by its nib name, then fill the label and image.
class LabelWithImageView : public platform::View {
public:
    static constexpr const char* kNibName = "LabelWithImageView";

    enum class ImageAlignment { top, center, bottom };
    enum class Padding { topbottom, left, leftAlign, none };

    // One layout rule of the view: a space (constant) or a vertical tie of
    // the image to the label, with its priority and whether it is in force.
    struct LayoutConstraint {
        enum class Kind { leadingSpace, topSpace, bottomSpace, imageTop, imageCenterY, imageBottom };
        static constexpr double required = 1000.0;

        Kind kind;
        double constant = 0.0;
        double priority = required;
        bool isActive = true;
        // When it was last put in force: the latest vertical tie wins.
        std::uint64_t activatedAt = 0;
    };

    // The nib's spaces before any padding is set: the leading space only
    // counts once it is required.
    static constexpr double kNibLeadingSpace = 15.0;
    static constexpr double kNibLeadingPriority = 250.0;
    static constexpr double kNibVerticalSpace = 5.0;

    LabelWithImageView();
    // Registers the nib (again: replaces it).
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::ImageView> imageView() const { return imageView_; }
    std::shared_ptr<LayoutConstraint> leadingSpaceConstraint() const { return leadingSpaceConstraint_.lock(); }
    std::shared_ptr<LayoutConstraint> topSpaceConstraint() const { return topSpaceConstraint_.lock(); }
    std::shared_ptr<LayoutConstraint> bottomSpaceConstraint() const { return bottomSpaceConstraint_.lock(); }
    // Every rule in the view's layout, those the nib made and those made since.
    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return constraints_; }

    ImageAlignment imageAlignment() const { return imageAlignment_; }
    // Every assignment, also of the value held, re-ties the image.
    void setImageAlignment(ImageAlignment alignment);
    Padding padding() const { return padding_; }
    // Every assignment, also of the value held, changes the spaces it names.
    void setPadding(Padding padding);

    // One accessibility element: the label's text, read as a button.
    virtual void setCustomAccessibility();

protected:
    void layoutSubviews() override;

private:
    std::shared_ptr<LayoutConstraint> addConstraint(LayoutConstraint::Kind kind, double constant,
                                                    double priority = LayoutConstraint::required);
    void activate(LayoutConstraint& constraint);
    // Puts the rules in force into the row's margins and alignment.
    void applyConstraints();

    std::shared_ptr<platform::StackView> row_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::ImageView> imageView_;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::weak_ptr<LayoutConstraint> leadingSpaceConstraint_;
    std::weak_ptr<LayoutConstraint> topSpaceConstraint_;
    std::weak_ptr<LayoutConstraint> bottomSpaceConstraint_;
    // The nib's tie of the image to the label's top, in force for the
    // alignment `top`. Private, with no getter.
    std::weak_ptr<LayoutConstraint> imageViewAlignment_;
    ImageAlignment imageAlignment_ = ImageAlignment::top;
    Padding padding_ = Padding::none;
    std::uint64_t activations_ = 0;
};

} // namespace veltro
