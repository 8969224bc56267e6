#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
}
namespace veltroui {
class FloatRatingView;
}

namespace veltro {

// The content of a device card of the phone wall (nib "PhoneSpecsView"): the
// picture beside the name, the stars, the monthly price and the price due
// today, each with its caption and struck-through former price, and the
// promotion line. No behaviour of its own: the cell fills it.
class PhoneSpecsView : public platform::StackView {
public:
    static constexpr const char* kNibName = "PhoneSpecsView";

    // The bottom spacing of the promotion area: its constant, in points.
    struct SpacingConstraint {
        double constant = 10.0;
    };

    PhoneSpecsView();
    static void registerNib();

    std::shared_ptr<platform::ImageView> phoneImage() const { return phoneImage_; }
    std::shared_ptr<platform::Label> phoneTitle() const { return phoneTitle_; }
    std::shared_ptr<veltroui::FloatRatingView> ratingView() const { return ratingView_; }
    std::shared_ptr<platform::Label> dueMonthlyText() const { return dueMonthlyText_; }
    std::shared_ptr<platform::Label> dueMonthlyPrice() const { return dueMonthlyPrice_; }
    std::shared_ptr<platform::Label> dueMonthlyStrickthroughPrice() const { return dueMonthlyStrickthroughPrice_; }
    std::shared_ptr<platform::Label> dueTodayText() const { return dueTodayText_; }
    std::shared_ptr<platform::Label> dueTodayPrice() const { return dueTodayPrice_; }
    std::shared_ptr<platform::Label> dueTodayStrickthroughPrice() const { return dueTodayStrickthroughPrice_; }
    SpacingConstraint& promoBottomConstraint() { return promoBottomConstraint_; }
    std::shared_ptr<platform::StackView> promotionStackView() const { return promotionStackView_; }
    std::shared_ptr<platform::Label> promotionText() const { return promotionText_; }

    // Puts the promotion spacing into the area's bottom margin (a negative one pulls nothing).
    void applyPromotionSpacing();

private:
    std::shared_ptr<platform::ImageView> phoneImage_;
    std::shared_ptr<platform::Label> phoneTitle_;
    std::shared_ptr<veltroui::FloatRatingView> ratingView_;
    std::shared_ptr<platform::Label> dueMonthlyText_;
    std::shared_ptr<platform::Label> dueMonthlyPrice_;
    std::shared_ptr<platform::Label> dueMonthlyStrickthroughPrice_;
    std::shared_ptr<platform::Label> dueTodayText_;
    std::shared_ptr<platform::Label> dueTodayPrice_;
    std::shared_ptr<platform::Label> dueTodayStrickthroughPrice_;
    SpacingConstraint promoBottomConstraint_;
    std::shared_ptr<platform::StackView> promotionStackView_;
    std::shared_ptr<platform::Label> promotionText_;
};

} // namespace veltro
