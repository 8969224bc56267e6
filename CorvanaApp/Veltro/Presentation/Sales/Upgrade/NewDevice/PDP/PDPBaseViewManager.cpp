/*
 * Builds the pieces that product page layouts put into their stacks: the details card, the storage
 * and colour choosers, the ship date line and the overview rows. Rows and the colour chooser's
 * holder come from nibs, and a piece whose nib does not give the expected type is left out without
 * failing the page. Colours take two steps: colorChoices() turns content into swatches with a
 * selected index, and addColorChooser() turns that result into a view. The one thing remembered
 * between calls is the current details card, so that it can be taken out before its successor goes
 * in.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleColorChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/Views/DeviceColorsAndStorageView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <algorithm>

namespace veltro {

void PDPBaseViewManager::buildDeviceOverviewSection(const std::shared_ptr<PDPBasePresenter>& presenter,
                                                    const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                                    platform::StackView& stackView, RowAction action) {
    // The array order is the order on screen. Titles are held as pointers into `texts`, which is
    // enough because the rows are used up within this call.
    const std::pair<const std::string*, SectionName> rows[] = {
        {&texts.deviceOverviewHeader, SectionName::overview},
        {&texts.keyFeaturesHeader, SectionName::specs},
        {&texts.featureListHeader, SectionName::whatsInTheBox},
    };
    for (const auto& [title, section] : rows) {
        // createExtraDetailsView() can return null, hence the optional add; the divider is added
        // in either case.
        veltroui::StackViews::addOptionalArrangedSubview(stackView,
                                                         createExtraDetailsView(presenter, *title, section, action));
        veltroui::StackViews::addDividerView(stackView, veltroui::DividerStyle::fullWidth);
    }
}

std::shared_ptr<platform::View> PDPBaseViewManager::createExtraDetailsView(
    const std::shared_ptr<PDPBasePresenter>& presenter, const std::string& title, SectionName viewID,
    RowAction action) {
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(
        Utils::getViewFromNib(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.nibName));
    if (!cell) return nullptr;
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(title, ornamentable::FontStyle::H4));
    auto arrow = std::make_shared<platform::ImageView>();
    arrow->setTintColor(veltroui::Colors::appBlueColor());
    arrow->setImageNamed(kRowArrowImage);
    arrow->setFixedWidth(16);
    arrow->setFixedHeight(16);
    // Everything the row needs later is attached to the content view, because that is what gets
    // returned and the cell itself is dropped here.
    auto content = cell->contentView();
    content->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->stack()->setAxis(platform::StackView::Axis::horizontal);
    cell->stack()->setAlignment(platform::StackView::Alignment::center);
    cell->stack()->addArrangedSubview(arrow);
    // The tap handler lives as long as the row's view, so a strong capture would let the row keep
    // the presenter alive.
    std::weak_ptr<PDPBasePresenter> target = presenter;
    content->setUserInteractionEnabled(true);
    content->addGestureRecognizer(std::make_shared<IdentifiedViewTapGestureRecognizer>(
        [target, action](platform::GestureRecognizer& recognizer) {
            auto owner = target.lock();
            auto* identified = dynamic_cast<IdentifiedViewTapGestureRecognizer*>(&recognizer);
            // shared_ptr has no ->* operator, so the presenter is dereferenced before the member
            // pointer is applied. A tap after the presenter has gone, or with a null action, does
            // nothing.
            if (owner && identified && action) ((*owner).*action)(*identified);
        },
        viewID));
    content->setAccessibilityLabel(title);
    return content;
}

void PDPBaseViewManager::replaceDeviceDetailsCard(const std::shared_ptr<platform::StackView>& main,
                                                  const std::shared_ptr<platform::View>& content) {
    // The local copy keeps the old card alive until both removals are done. The member is cleared
    // at once, so that if no new card can be made, deviceDetailsCard() does not return one that
    // has left the page.
    if (auto previous = deviceDetailsCard_) {
        if (main) main->removeArrangedSubview(previous);
        previous->removeFromSuperview();
        deviceDetailsCard_.reset();
    }
    auto card = veltroui::StackViews::getCardView(content, true);
    if (!card) return;
    deviceDetailsCard_ = card;
    // Index 0 keeps the card above whatever the page has already stacked. With no main stack the
    // card is remembered but placed nowhere.
    if (main) main->insertArrangedSubview(card, 0);
}

void PDPBaseViewManager::addSizeChoosers(platform::StackView& stackView, const std::shared_ptr<PDPBasePresenter>& presenter,
                                         const std::vector<std::shared_ptr<const SizeChoice>>& choices,
                                         std::size_t selected) {
    // With 6 choices the rows cover [0, 4) and [4, 6); min() stops the last row at the end of the
    // list. No choices means no rows.
    for (std::size_t start = 0; start < choices.size(); start += kSizesPerRow) {
        const std::size_t end = std::min(choices.size(), start + kSizesPerRow);
        auto chooser = SizeChooser::make();
        chooser->setDelegate(presenter);
        chooser->setChoices({choices.begin() + static_cast<std::ptrdiff_t>(start),
                             choices.begin() + static_cast<std::ptrdiff_t>(end)});
        // Each chooser counts from its own first choice: a selected index of 5 becomes 5 - 4 = 1
        // in the second row. An index past the end marks nothing.
        if (selected >= start && selected < end) chooser->setCurrentSelection(selected - start);
        stackView.addArrangedSubview(chooser);
        stackView.setSpacing(10);
    }
}

PDPBaseViewManager::ColorChoices PDPBaseViewManager::colorChoices(const rizirara::DevicesContentEntity& content,
                                                                  const std::vector<std::string>& itemIDs,
                                                                  const std::optional<std::string>& selectedItemID) {
    ColorChoices colors;
    for (const auto& itemID : itemIDs) {
        const auto catalogue = content.getItem(itemID);
        // Skipped items take no place in the list, so swatch positions can differ from positions
        // in `itemIDs`. If the selected item is itself skipped, `selected` stays 0 and the ship
        // date stays empty.
        if (!catalogue || !catalogue->hexCode || !catalogue->color) continue;
        if (itemID == selectedItemID) {
            // Read before the push below, so the size is the index this swatch is about to get.
            // For items A (no colour), B and C with C selected, B takes place 0 and `selected`
            // becomes 1.
            colors.selected = colors.choices.size();
            colors.shipDate = catalogue->currentShipDate.value_or("");
        }
        colors.choices.push_back(std::make_shared<SimpleColorChoice>(
            catalogue->ensembleID, veltroui::Colors::hexString(*catalogue->hexCode, 1.0), *catalogue->color));
    }
    return colors;
}

std::shared_ptr<DeviceColorsAndStorageView> PDPBaseViewManager::addColorChooser(
    const std::shared_ptr<PDPBasePresenter>& presenter, const ColorChoices& colors) {
    auto view = std::dynamic_pointer_cast<DeviceColorsAndStorageView>(
        Utils::getViewFromNib(DeviceColorsAndStorageView::kNibName));
    if (!view || colors.choices.empty()) return nullptr;
    auto chooser = ColorChooser::make();
    chooser->setDelegate(presenter);
    chooser->setChoices(colors.choices);
    // The index refers to the choices set just before. It is in range for a result of
    // colorChoices(), which gives either a matched position or 0, and an empty list has already
    // returned above.
    chooser->setCurrentSelection(colors.selected);
    view->stackView()->addArrangedSubview(chooser);
    // The holder is not in any stack yet; placing it is left to the caller.
    return view;
}

void PDPBaseViewManager::addShipDateRow(platform::StackView& stackView, const std::string& shipDate) {
    auto line = std::dynamic_pointer_cast<ListRowLabelWithCircleViewCell>(
        Utils::getViewFromNib(ListRowLabelWithCircleViewCell::kNibName));
    // Checked before the spacer is added, so a row that does not load leaves no gap behind.
    if (!line) return;
    UIUtil::drawCircleWithColor(veltroui::Colors::appGreenColor(), *line->circleView(), 0, 5, 5);
    line->setCircleViewLeadingConstraint(10);
    line->titleLabel()->setAttributedText(StyledText::getAttributedText(shipDate, ornamentable::FontStyle::Legal,
                                                                        std::nullopt, platform::FontWeight::medium, false));
    veltroui::StackViews::addSpacerView(stackView, platform::Color::clear(), 10);
    stackView.addArrangedSubview(line->contentView());
}

} // namespace veltro
