/*
 * Builds the offer card's fixed layout in its constructor and registers a factory that produces
 * cards under the nib name. From top to bottom a card holds the badge, a row with title and icon,
 * and two amount columns side by side. The labels start without offer data; the screen's builder
 * fills them through the getters after loading the card.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Financing/View/FinancingOfferView.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::FontStyles;

// Zero lines means no limit, as in UIKit, so a long title or a large amount wraps instead of being
// cut off.
std::shared_ptr<platform::Label> offerCardLabel(FontStyle style, platform::FontWeight weight = platform::FontWeight::regular) {
    auto made = std::make_shared<platform::Label>();
    made->setFont(FontStyles::GetFont(style, false, weight));
    made->setTextColor(veltroui::Colors::appBlackColor());
    made->setNumberOfLines(0);
    return made;
}

// A caption over its amount.
std::shared_ptr<platform::StackView> offerAmountColumn(const std::shared_ptr<platform::Label>& caption,
                                                  const std::shared_ptr<platform::Label>& amount) {
    auto column = std::make_shared<platform::StackView>();
    column->setAxis(platform::StackView::Axis::vertical);
    column->setSpacing(2);
    column->addArrangedSubview(caption);
    column->addArrangedSubview(amount);
    return column;
}

} // namespace

FinancingOfferView::FinancingOfferView()
    : offerTitle_(offerCardLabel(FontStyle::CellTitle, platform::FontWeight::semibold)),
      recommendedLabel_(offerCardLabel(FontStyle::Legal, platform::FontWeight::semibold)),
      dueTodayTitle_(offerCardLabel(FontStyle::Legal)),
      dueTodayAmount_(offerCardLabel(FontStyle::H4, platform::FontWeight::semibold)),
      dueMonthlyTitle_(offerCardLabel(FontStyle::Legal)),
      dueMonthlyAmount_(offerCardLabel(FontStyle::H4, platform::FontWeight::semibold)),
      checked_(std::make_shared<platform::ImageView>()) {
    setAxis(Axis::vertical);
    setSpacing(8);
    // Top, left, bottom, right: 12 points above and below, 16 at the sides.
    setLayoutMargins({12, 16, 12, 16});
    recommendedLabel_->setText(getLocalizedString("Sales.Financing.Recommended"));
    recommendedLabel_->setTextColor(veltroui::Colors::appGreenColor());
    // Hidden by default because the builder reveals the badge on the first offer alone and never
    // hides it on the others.
    recommendedLabel_->setHidden(true);
    checked_->setFixedWidth(20);
    checked_->setFixedHeight(20);
    // Stays hidden until the builder has given it an image, which this constructor does not set.
    checked_->setHidden(true);

    auto titleRow = std::make_shared<platform::StackView>();
    titleRow->setAxis(Axis::horizontal);
    titleRow->setSpacing(8);
    titleRow->setAlignment(Alignment::center);
    titleRow->addArrangedSubview(offerTitle_);
    titleRow->addArrangedSubview(checked_);

    auto amounts = std::make_shared<platform::StackView>();
    amounts->setAxis(Axis::horizontal);
    amounts->setSpacing(16);
    // Equal widths keep both columns aligned whatever the length of their amounts: a 300-point
    // card has 300 - 32 = 268 points inside its margins, and less the gap of 16 that leaves 126
    // for each column.
    amounts->setDistribution(Distribution::fillEqually);
    amounts->addArrangedSubview(offerAmountColumn(dueTodayTitle_, dueTodayAmount_));
    amounts->addArrangedSubview(offerAmountColumn(dueMonthlyTitle_, dueMonthlyAmount_));

    addArrangedSubview(recommendedLabel_);
    addArrangedSubview(titleRow);
    addArrangedSubview(amounts);
}

// The factory makes a new card on each run, so no two offers share labels or an icon.
void FinancingOfferView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<FinancingOfferView>()};
    });
}

} // namespace veltro
