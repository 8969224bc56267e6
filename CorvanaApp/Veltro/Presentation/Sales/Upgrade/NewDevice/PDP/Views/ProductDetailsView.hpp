#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Button;
class ImageView;
class Label;
class StackView;
} // namespace platform
namespace veltroui {
class FloatRatingView;
}

namespace veltro {

// The head of a device's product page (nib "ProductDetailsView"): the device
// picture with its gallery button, the name, the stars with the rating text and
// the reviews link, and the amounts due monthly and today, each with its
// caption and a struck-through base amount that starts hidden. The reservation
// page switches it to its own layout (isQuorvel()): the name, one amount with
// its caption and a details text. The pages fill in texts, pictures and taps.
class ProductDetailsView : public platform::StackView {
public:
    static constexpr const char* kNibName = "ProductDetailsView";

    ProductDetailsView();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::ImageView> phoneImage() const { return phoneImage_; }
    std::shared_ptr<platform::Label> phoneTitle() const { return phoneTitle_; }
    std::shared_ptr<platform::Label> ratingLabel() const { return ratingLabel_; }
    std::shared_ptr<platform::Button> imageGalleryButton() const { return imageGalleryButton_; }
    std::shared_ptr<platform::Label> dueMonthlyText() const { return dueMonthlyText_; }
    std::shared_ptr<platform::Label> dueMonthlyPrice() const { return dueMonthlyPrice_; }
    std::shared_ptr<platform::Label> dueMonthlyStrikethroughPrice() const { return dueMonthlyStrikethroughPrice_; }
    std::shared_ptr<platform::Label> dueTodayText() const { return dueTodayText_; }
    std::shared_ptr<platform::Label> dueTodayPrice() const { return dueTodayPrice_; }
    std::shared_ptr<platform::Label> reviewsLabel() const { return reviewsLabel_; }
    std::shared_ptr<platform::Label> dueTodayStrikethroughText() const { return dueTodayStrikethroughText_; }
    std::shared_ptr<platform::Label> detailsLabel() const { return detailsLabel_; }
    std::shared_ptr<platform::StackView> ratingsAndReviewsStackView() const { return ratingsAndReviewsStackView_; }
    std::shared_ptr<platform::StackView> dueTodayStackView() const { return dueTodayStackView_; }
    std::shared_ptr<platform::View> verticalDividerView() const { return verticalDividerView_; }
    // Whether the details text is held to the bottom of the view (the
    // reservation layout). That hold is no constraint activated and
    // deactivated: a view here has none (its stack lays it out), so what is
    // left of it is whether it holds.
    bool detailsLabelBottomActive() const { return detailsLabelBottomActive_; }
    double starRating() const;

    // The stars show the value (halves, 0 to 5).
    void setStarRating(double rating);
    // Fonts, colours and what starts hidden.
    void setupView();
    // The reservation layout: no rating row, no due-today block, the details text shown.
    void isQuorvel();

    void awakeFromNib() override;

private:
    std::shared_ptr<platform::ImageView> phoneImage_;
    std::shared_ptr<platform::Label> phoneTitle_;
    std::shared_ptr<veltroui::FloatRatingView> ratingView_;
    std::shared_ptr<platform::Label> ratingLabel_;
    std::shared_ptr<platform::Button> imageGalleryButton_;
    std::shared_ptr<platform::Label> dueMonthlyText_;
    std::shared_ptr<platform::Label> dueMonthlyPrice_;
    std::shared_ptr<platform::Label> dueMonthlyStrikethroughPrice_;
    std::shared_ptr<platform::Label> dueTodayText_;
    std::shared_ptr<platform::Label> dueTodayPrice_;
    std::shared_ptr<platform::Label> reviewsLabel_;
    std::shared_ptr<platform::Label> dueTodayStrikethroughText_;
    std::shared_ptr<platform::Label> detailsLabel_;
    std::shared_ptr<platform::StackView> ratingsAndReviewsStackView_;
    std::shared_ptr<platform::StackView> dueTodayStackView_;
    std::shared_ptr<platform::View> verticalDividerView_;
    bool detailsLabelBottomActive_ = true;
};

} // namespace veltro
