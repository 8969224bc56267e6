/*
 * Builds a bar of two choices, each a button with its arrow, and registers it under a nib name.
 * The constructor sets layout, title colours and fonts, while awakeFromNib adds the tints, so a
 * bar that is made directly and never woken lacks them. The accessors return the same controls
 * that stand in the bar.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"

#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

constexpr const char* kDownArrow = "ic_down_arrow";

// Styles the given button and arrow in place and returns the stack that holds them; the caller
// keeps its own pointers to both.
std::shared_ptr<platform::StackView> filterBarChoice(const std::shared_ptr<platform::Button>& button,
                                                     const std::shared_ptr<platform::ImageView>& arrow) {
    button->setTitleColor(veltroui::Colors::appBlueColor());
    button->setTitleFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::medium));
    arrow->setImageNamed(kDownArrow);
    arrow->setFixedWidth(12);
    arrow->setFixedHeight(12);
    auto choice = std::make_shared<platform::StackView>();
    choice->setAxis(platform::StackView::Axis::horizontal);
    choice->setAlignment(platform::StackView::Alignment::center);
    choice->setSpacing(4);
    choice->addArrangedSubview(button);
    choice->addArrangedSubview(arrow);
    return choice;
}

} // namespace

PhoneWallFilterView::PhoneWallFilterView()
    : filterButton_(std::make_shared<platform::Button>()),
      sortButton_(std::make_shared<platform::Button>()),
      filterDownArrow_(std::make_shared<platform::ImageView>()),
      sortDownArrow_(std::make_shared<platform::ImageView>()) {
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    // Equal spacing with just two choices puts the free width between them, the filter choice at
    // one end and the sort choice at the other.
    setDistribution(Distribution::equalSpacing);
    setLayoutMargins({8, 16, 8, 16});
    setBackgroundColor(veltroui::Colors::appWhiteColor());
    addArrangedSubview(filterBarChoice(filterButton_, filterDownArrow_));
    addArrangedSubview(filterBarChoice(sortButton_, sortDownArrow_));
}

// The factory captures nothing and makes a new bar on each call, so two loads do not share
// controls.
void PhoneWallFilterView::registerNib() {
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<PhoneWallFilterView>()};
    });
}

void PhoneWallFilterView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    const auto blue = veltroui::Colors::appBlueColor();
    filterButton_->setTintColor(blue);
    sortButton_->setTintColor(blue);
    filterDownArrow_->setTintColor(blue);
    sortDownArrow_->setTintColor(blue);
}

} // namespace veltro
