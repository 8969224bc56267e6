#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"

#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {
// The brands in the order every accepted-brands row shows them.
const std::vector<rizirara::CardType>& acceptedBrandsOrder() {
    static const std::vector<rizirara::CardType> order = [] {
        using rizirara::PaymentMethods;
        std::vector<rizirara::CardType> brands;
        for (auto method : {PaymentMethods::checking, PaymentMethods::visa, PaymentMethods::masterCard,
                            PaymentMethods::amex, PaymentMethods::discover, PaymentMethods::diners,
                            PaymentMethods::ApplePay}) {
            std::string name(rawValue(method));
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            brands.push_back(rizirara::CardType::fromCardName(name));
        }
        return brands;
    }();
    return order;
}

std::size_t acceptedBrandPosition(const rizirara::CardType& brand) {
    const auto& order = acceptedBrandsOrder();
    auto found = std::find(order.begin(), order.end(), brand);
    return static_cast<std::size_t>(found - order.begin());
}
} // namespace

AcceptedBrandsTableViewCell::AcceptedBrandsTableViewCell()
    : titleLabel_(makeLabel(ornamentable::FontStyle::Body1)), imageStack_(std::make_shared<platform::StackView>()) {
    imageStack_->setAxis(platform::StackView::Axis::horizontal);
    imageStack_->setSpacing(8);
    stack_->setLayoutMargins({12, 16, 12, 16});
    stack_->setSpacing(8);
    stack_->addArrangedSubview(titleLabel_);
    stack_->addArrangedSubview(imageStack_);
}

std::shared_ptr<AcceptedBrandsTableViewCell> AcceptedBrandsTableViewCell::make() {
    auto cell = std::make_shared<AcceptedBrandsTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void AcceptedBrandsTableViewCell::awakeFromNib() {
    // The row only informs: a tap on it neither highlights it nor does
    // anything. Set before the base keeps the look it restores on reuse.
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    setAccessibility();
}

void AcceptedBrandsTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item) titleLabel_->setText(item->title.value_or(std::string()));
    veltroui::ListRowTableViewCell::configure(item);
}

void AcceptedBrandsTableViewCell::setCards(const std::vector<rizirara::CardType>& cards) {
    const auto shown = imageStack_->arrangedSubviews();
    for (const auto& view : shown) {
        imageStack_->removeArrangedSubview(view);
        view->removeFromSuperview();
    }
    accessibilityTexts_.clear();
    auto ordered = cards;
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        return acceptedBrandPosition(a) < acceptedBrandPosition(b);
    });
    for (const auto& brand : ordered) {
        auto icon = std::make_shared<platform::ImageView>();
        icon->setImageNamed(std::string(brand.iconImageName()));
        icon->setFixedWidth(kImageWidth);
        icon->setFixedHeight(kImageHeight);
        imageStack_->addArrangedSubview(icon);
        accessibilityTexts_.push_back(brand.stringRepresentation());
    }
    setAccessibility();
}

void AcceptedBrandsTableViewCell::setAccessibility() {
    std::string joined;
    for (const auto& text : accessibilityTexts_) {
        if (!joined.empty()) joined += ",";
        joined += text;
    }
    contentView()->setIsAccessibilityElement(true);
    contentView()->setAccessibilityLabel(titleLabel_->text());
    contentView()->setAccessibilityValue(joined);
}

std::shared_ptr<AcceptedBrandsTableViewCell> AcceptedBrandsTableViewCell::addAcceptedBrandsView(
    platform::StackView& stack) {
    auto cell = make();
    cell->titleLabel_->setText(getLocalizedString("AcceptedBrands.Title"));
    cell->setAccessibility();
    stack.addArrangedSubview(cell->contentView());
    return cell;
}

} // namespace veltro
