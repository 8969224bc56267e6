#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <cmath>

namespace veltro {

namespace {

constexpr double kPromotionShownSpacing = 10.0;
constexpr double kPromotionHiddenSpacing = -10.0;

// The former amount struck through, shown only when it differs from the amount.
void showFormerPrice(platform::Label& label, double former, double price) {
    if (former == price) return;
    label.setAttributedText(Utils::strikeThroughText(veltroui::Formatters::formatForCurrencyDisplay(former)));
    label.setHidden(false);
}

} // namespace

// The kit's own waking keeps the row's look for its reuse; then the content.
void PhoneSpecsTableViewCell::awakeFromNib() {
    veltroui::ListRowTableViewCell::awakeFromNib();
    setupView();
}

void PhoneSpecsTableViewCell::setupView() {
    phoneView_ = std::dynamic_pointer_cast<PhoneSpecsView>(Utils::getViewFromNib(PhoneSpecsView::kNibName));
    if (!phoneView_) return;
    // The card fills the row inside the row's margins rather than flush to
    // its edges: the window draws no view outside its parent, so a card
    // flush with the row would lose its shadow, and the margins also keep
    // the wall's cards apart.
    stack_->addArrangedSubview(veltroui::StackViews::getCardView(phoneView_, true));
}

void PhoneSpecsTableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>&) {
    setSelectionStyle(SelectionStyle::none);
    setBackgroundColor(platform::Color::clear());
}

void PhoneSpecsTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto model = std::dynamic_pointer_cast<PhoneSpecsModel>(item);
    if (model && phoneView_) {
        auto& view = *phoneView_;
        ImageViewExtensions::downloadImage(*view.phoneImage(), AemEndPoint::image(model->phoneImageName).endpointString(),
                                           model->placeholderImage);
        view.phoneTitle()->setText(model->phoneTitle);
        // A rating that is no number shows no stars rather than none out of five.
        const bool rated = std::isfinite(model->rating);
        view.ratingView()->setHidden(!rated);
        view.ratingView()->setRating(rated ? model->rating : 0.0);
        view.promotionText()->setText(model->promotionText);
        view.dueMonthlyText()->setText(model->dueMonthlyText);
        view.dueTodayText()->setText(model->dueTodayText);

        for (const auto& former : {view.dueMonthlyStrickthroughPrice(), view.dueTodayStrickthroughPrice()}) {
            former->setHidden(true);
            former->setAttributedText(std::nullopt);
            former->setText("");
        }
        showFormerPrice(*view.dueMonthlyStrickthroughPrice(), model->dueMonthlyStrickthroughPrice,
                        model->dueMonthlyPrice);
        showFormerPrice(*view.dueTodayStrickthroughPrice(), model->dueTodayStrickthroughPrice, model->dueTodayPrice);
        view.dueMonthlyPrice()->setText(veltroui::Formatters::formatForCurrencyDisplay(model->dueMonthlyPrice));
        view.dueTodayPrice()->setText(veltroui::Formatters::formatForCurrencyDisplay(model->dueTodayPrice));

        view.promotionStackView()->setHidden(model->hidePromotion);
        view.promoBottomConstraint().constant = model->hidePromotion ? kPromotionHiddenSpacing : kPromotionShownSpacing;
        view.applyPromotionSpacing();
    }
    veltroui::ListRowTableViewCell::configure(item);
}

} // namespace veltro
