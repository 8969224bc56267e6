/*
 * Builds a list row for one store and refills it whenever the row is given another item. The
 * constructor makes the labels, icons and inventory line once and stacks them top to bottom;
 * configure then changes only texts and hidden flags, so no view is added or removed afterwards.
 * Because a cell may have shown a different store before, configure sets each text and flag in
 * both directions instead of only switching things on.
 */
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/TableViewCells/FindStoreTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/System/FinalCast.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"

namespace veltro {

namespace {

std::shared_ptr<platform::Label> storeCellLabel() {
    auto label = std::make_shared<platform::Label>();
    label->setNumberOfLines(0);
    return label;
}

std::shared_ptr<platform::ImageView> storeCellIcon(const char* image) {
    auto icon = std::make_shared<platform::ImageView>();
    icon->setImageNamed(image);
    icon->setFixedWidth(20);
    icon->setFixedHeight(20);
    return icon;
}

// The list holds its own copies of the shared pointers, so moving them into the row leaves the
// cell's members set and configure can still reach the same views.
std::shared_ptr<platform::StackView> storeCellRow(std::vector<std::shared_ptr<platform::View>> views, double spacing) {
    auto row = std::make_shared<platform::StackView>();
    row->setAxis(platform::StackView::Axis::horizontal);
    row->setSpacing(spacing);
    for (auto& view : views) row->addArrangedSubview(std::move(view));
    return row;
}

// A cell that shows its store again already has its texts: copied only when they differ.
void showText(platform::Label& label, const std::optional<std::string>& text) {
    // Lives for the whole program, so the reference below can bind to it or to the caller's text
    // without copying a string.
    static const std::string none;
    const auto& shown = text ? *text : none;
    // An absent text counts as empty: a store without a phone number clears the number left by the
    // previous one. A label holding attributed text is always rewritten, even if its plain
    // characters match.
    if (label.attributedText() || label.text() != shown) label.setText(shown);
}

} // namespace

FindStoreTableViewCell::FindStoreTableViewCell()
    : storeName_(storeCellLabel()), streetAddress_(storeCellLabel()), cityStateZip_(storeCellLabel()),
      phoneNumber_(storeCellLabel()), sales_(storeCellIcon("icon-device")), repair_(storeCellIcon("icon-refresh")),
      spanish_(storeCellIcon("icon-international")), payment_(storeCellIcon("checking")),
      distance_(storeCellLabel()), inventoryStack_(std::make_shared<platform::StackView>()),
      circleView_(std::make_shared<platform::View>()), inventoryLabel_(ornamentable::StyledLabel::make()) {
    storeName_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::CellTitle));
    distance_->setTextAlignment(platform::TextAlignment::right);
    circleView_->setFixedWidth(10);
    circleView_->setFixedHeight(8);
    // The dot is drawn once per cell; configuring adds nothing.
    UIUtil::drawCircleWithColor(veltroui::Colors::appGreenColor(), *circleView_, 5, 4, 4);
    inventoryStack_->setAxis(platform::StackView::Axis::horizontal);
    inventoryStack_->setSpacing(4);
    inventoryStack_->addArrangedSubview(circleView_);
    inventoryStack_->addArrangedSubview(inventoryLabel_);
    // Stays hidden until configure meets an item that asks for inventory.
    inventoryStack_->setHidden(true);
    inventoryLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false,
                                                           platform::FontWeight::medium));
    stack_->setSpacing(4);
    stack_->addArrangedSubview(storeCellRow({storeName_, distance_}, 8));
    stack_->addArrangedSubview(streetAddress_);
    stack_->addArrangedSubview(cityStateZip_);
    stack_->addArrangedSubview(phoneNumber_);
    stack_->addArrangedSubview(storeCellRow({sales_, repair_, spanish_, payment_}, 8));
    stack_->addArrangedSubview(inventoryStack_);
}

void FindStoreTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    const auto* store = platform::finalCast<ListRowFourTextItem>(item);
    // An item of another type changes nothing, and the base class is not told of it either, so the
    // cell keeps whatever it showed before.
    if (!store) return;
    showText(*storeName_, store->title);
    showText(*streetAddress_, store->address);
    showText(*cityStateZip_, store->cityStateZip);
    showText(*phoneNumber_, store->phoneNumber);
    // The item's flags say what is offered, hence the negation: salesFilter true gives hidden
    // false.
    sales_->setHidden(!store->salesFilter);
    repair_->setHidden(!store->repairFilter);
    spanish_->setHidden(!store->spanishFilter);
    payment_->setHidden(!store->paymentFilter);
    inventoryStack_->setHidden(!store->showInventory);
    showText(*inventoryLabel_, store->inventoryTitle);
    distance_->setText(StringConversions::toDistanceInMiles(store->distance));
    veltroui::ListRowTableViewCell::configure(item);
    // Comes after the base class's configure so that the clear background is the last one set.
    setBackgroundColor(platform::Color::clear());
}

} // namespace veltro
