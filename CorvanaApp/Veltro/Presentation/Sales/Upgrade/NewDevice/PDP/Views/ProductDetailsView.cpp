/*
 * Builds the head of the page in the constructor, then styles it in a second step: awakeFromNib()
 * runs setupView(), which sets fonts and the starting visibility. isQuorvel() changes that state
 * to the reservation layout by hiding parts of the same tree, without rebuilding it. It must come
 * after setupView(), which would otherwise hide the details text again and clear the flag for the
 * bottom hold.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/ProductDetailsView.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::FontStyles;

// Zero lines means no limit, so long or enlarged text wraps instead of being cut off.
std::shared_ptr<platform::Label> label() {
    auto made = std::make_shared<platform::Label>();
    made->setNumberOfLines(0);
    return made;
}

// Stacks the views from top to bottom in the order given. The caller keeps the returned stack if
// the block has to be hidden as a whole later.
std::shared_ptr<platform::StackView> column(std::vector<std::shared_ptr<platform::View>> views) {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    stack->setSpacing(2);
    for (auto& view : views) stack->addArrangedSubview(view);
    return stack;
}

} // namespace

ProductDetailsView::ProductDetailsView()
    : phoneImage_(std::make_shared<platform::ImageView>()),
      phoneTitle_(label()),
      ratingView_(std::make_shared<veltroui::FloatRatingView>()),
      ratingLabel_(label()),
      imageGalleryButton_(std::make_shared<platform::Button>()),
      dueMonthlyText_(label()),
      dueMonthlyPrice_(label()),
      dueMonthlyStrikethroughPrice_(label()),
      dueTodayText_(label()),
      dueTodayPrice_(label()),
      reviewsLabel_(label()),
      dueTodayStrikethroughText_(label()),
      detailsLabel_(label()),
      ratingsAndReviewsStackView_(std::make_shared<platform::StackView>()),
      verticalDividerView_(std::make_shared<platform::View>()) {
    setAxis(Axis::vertical);
    setSpacing(8);
    setLayoutMargins({8, 16, 8, 16});

    phoneImage_->setFixedHeight(160);
    addArrangedSubview(phoneImage_);
    imageGalleryButton_->setTitle(getLocalizedString("Sales.Device.Details.MoreImages"));
    imageGalleryButton_->setTitleColor(veltroui::Colors::appBlueColor());
    addArrangedSubview(imageGalleryButton_);
    addArrangedSubview(phoneTitle_);

    ratingsAndReviewsStackView_->setAxis(Axis::horizontal);
    ratingsAndReviewsStackView_->setSpacing(6);
    ratingsAndReviewsStackView_->setAlignment(Alignment::center);
    ratingView_->setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.DeviceRating.Lbl"));
    ratingsAndReviewsStackView_->addArrangedSubview(ratingView_);
    ratingsAndReviewsStackView_->addArrangedSubview(ratingLabel_);
    ratingsAndReviewsStackView_->addArrangedSubview(reviewsLabel_);
    addArrangedSubview(ratingsAndReviewsStackView_);

    // The two amount columns share one row with the divider between them. The row itself is not
    // kept in a member; only the parts that isQuorvel() hides are.
    auto amounts = std::make_shared<platform::StackView>();
    amounts->setAxis(Axis::horizontal);
    amounts->setSpacing(12);
    amounts->setDistribution(Distribution::fillProportionally);
    amounts->addArrangedSubview(column({dueMonthlyText_, dueMonthlyPrice_, dueMonthlyStrikethroughPrice_}));
    verticalDividerView_->setFixedWidth(1);
    verticalDividerView_->setBackgroundColor(veltroui::Colors::dividerGray());
    amounts->addArrangedSubview(verticalDividerView_);
    // Unlike the monthly column, this one is kept, because isQuorvel() hides caption, price and
    // struck-through amount together through it. The member is null until this line, as it is not
    // in the initializer list.
    dueTodayStackView_ = column({dueTodayText_, dueTodayPrice_, dueTodayStrikethroughText_});
    amounts->addArrangedSubview(dueTodayStackView_);
    addArrangedSubview(amounts);
    addArrangedSubview(detailsLabel_);
}

void ProductDetailsView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ProductDetailsView>()};
    });
}

// The constructor has already created the labels that setupView() styles. Until one of these two
// methods has run, the view has no fonts set and its struck-through amounts and details text are
// visible.
void ProductDetailsView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    setupView();
}

double ProductDetailsView::starRating() const { return ratingView_->rating(); }

void ProductDetailsView::setStarRating(double rating) { ratingView_->setRating(rating); }

void ProductDetailsView::setupView() {
    dueMonthlyText_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    dueTodayText_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    dueTodayPrice_->setFont(FontStyles::GetFont(FontStyle::CellTitle, true));
    dueMonthlyPrice_->setFont(FontStyles::GetFont(FontStyle::CellTitle, true));
    phoneTitle_->setFont(FontStyles::GetFont(FontStyle::H3, true, platform::FontWeight::medium));
    reviewsLabel_->setTextColor(veltroui::Colors::appBlueColor());
    reviewsLabel_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    ratingLabel_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    dueMonthlyStrikethroughPrice_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    dueTodayStrikethroughText_->setFont(FontStyles::GetFont(FontStyle::Legal, true));
    // Both struck-through amounts start hidden, so a page with a base amount to show must unhide
    // them after this call, not before.
    dueTodayStrikethroughText_->setHidden(true);
    dueMonthlyStrikethroughPrice_->setHidden(true);
    reviewsLabel_->setUserInteractionEnabled(true);
    detailsLabel_->setHidden(true);
    // The member starts out true, so this line is what makes the normal layout report no bottom
    // hold.
    detailsLabelBottomActive_ = false;
}

// Goes one way only: setupView() does not show the rating row, the due-today block or the divider
// again. Running it afterwards would leave these hidden and hide the details text as well.
void ProductDetailsView::isQuorvel() {
    ratingsAndReviewsStackView_->setHidden(true);
    dueTodayStackView_->setHidden(true);
    verticalDividerView_->setHidden(true);
    detailsLabel_->setHidden(false);
    detailsLabelBottomActive_ = true;
    // Applies the new layout at once, so that sizes read after this call already reflect the
    // hidden parts.
    layoutIfNeeded();
}

} // namespace veltro
