/*
 * Turns the results of one load pass into table rows and, in the reservation campaign, a bottom
 * button. build() reads the campaign from the shared ShoppingEntity and everything else from the
 * presenter, collects the rows in display order in one list and hands that list over in a single
 * display() call. With nothing in the reserved state it takes a separate path, which also removes
 * the bottom button. The tap blocks outlive the builder, so they carry their own copies of the
 * reservation and a weak pointer to the presenter, never a pointer to the builder.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/ManageReservation/ManageReservationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {

using ornamentable::FontStyle;
using rizirara::ShoppingEntity;
using Reservation = ManageReservationPresenter::Reservation;
using ItemList = std::vector<std::shared_ptr<veltroui::ListRowItem>>;

std::shared_ptr<veltroui::ListRowItem> manageTextRow(std::string id, const std::string& text, FontStyle style) {
    veltroui::ListRowItem::Params params;
    params.id = std::move(id);
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.attributedTitle = StyledText::getAttributedText(text, style);
    return veltroui::ListRowItem::make(std::move(params));
}

// The line's number for an upgrade's package line ("" when the list or the line is missing).
std::string reservedLineNumber(const std::optional<rizirara::SubscriberEntityList>& lines,
                               const std::optional<std::string>& subscriberID) {
    // Either value may be absent: the list when no lines are loaded, the id when the reservation
    // names no line.
    if (!lines || !subscriberID) return {};
    for (const auto& line : *lines) {
        // Null entries are skipped and the first line with the id wins; its number is formatted
        // for display here, so callers must not use the result as an id.
        if (line && line->id == *subscriberID) return formatAsPhone(line->mdn);
    }
    return {};
}

} // namespace

// The texts are taken by value and moved in, so the builder owns its copy, and the references
// build() takes into them stay valid throughout the build.
ManageReservationViewBuilder::ManageReservationViewBuilder(std::shared_ptr<ManageReservationPresenter> presenter,
                                                           Texts aemContent)
    : presenter(std::move(presenter)), aemContent(std::move(aemContent)) {}

// Without a presenter or a reservations entity this returns before touching the table or the
// bottom stack. The private helpers use the presenter without checking it again, so they must only
// be reached through here.
void ManageReservationViewBuilder::build() {
    if (!presenter) return;
    const bool quorvel = ShoppingEntity::shared()->campaign == ShoppingEntity::Campaign::quorvel;
    const auto& reservations = presenter->reservationsEntity();
    if (!reservations) return;
    // The choice of path rests on status alone, before the catalogue is consulted. If one
    // reservation is reserved but its device is not described, the page still gets its title and
    // FAQ row, not the empty message.
    bool anyReserved = false;
    for (const auto& reservation : reservations->reservations) {
        anyReserved = anyReserved || reservation.status == Reservation::Status::reserved;
    }
    if (!anyReserved) {
        addEmptyReservationsMessage();
        return;
    }
    ItemList items;
    // The texts have two sets: `quorvel` takes the reservation ones, and any other campaign falls
    // to the pre-order ones.
    items.push_back(manageTextRow("header", quorvel ? aemContent.manageReservationsTitle : aemContent.managePreOrderTitle,
                                  FontStyle::H3));
    const std::string& description =
        quorvel ? aemContent.manageReservationsSubtitle : aemContent.managePreOrderSubtitle;
    // Trimming is only for the test: a description of blanks adds no row, while a real one is
    // shown with its spacing unchanged.
    if (!trim(description).empty()) items.push_back(manageTextRow("description", description, FontStyle::CellTitle));

    // The content may be null. Each lookup below then gives nullopt, so every device row is
    // skipped while the title and FAQ row remain.
    const auto& content = presenter->deviceDetailsContentEntity();
    std::weak_ptr<ManageReservationPresenter> weak = presenter;
    for (const auto& reservation : reservations->reservations) {
        if (reservation.status != Reservation::Status::reserved) continue;
        const auto item = content ? content->getItem(reservation.itemID) : std::nullopt;
        const auto device = content ? content->getDevice(reservation.itemID) : std::nullopt;
        const auto product = content ? content->getProductForItem(reservation.itemID) : std::nullopt;
        // A device the catalogue does not describe loses its own row only: the
        // other reservations can still be cancelled or changed, where ending the
        // build here would leave a first load with an empty page.
        if (!item || !item->color || !device || !product || !product->storageUnit || !product->storageValue) continue;
        // These references point into the optionals of this loop pass. A block that runs later
        // must not capture them by reference; deviceInfo is a string of its own and is copied into
        // the cancel block.
        const std::string& name = device->groupName;
        const std::string& color = *item->color;
        const std::string& unit = *product->storageUnit;
        const std::string storage = std::to_string(*product->storageValue);
        // Only the grossAdd flow counts as a new line; any other flow is shown as an upgrade, with
        // the line's number after the header. If the number is not found, the header and its space
        // stand alone and the row is kept.
        const bool newLine = reservation.flow == ShoppingEntity::Flow::grossAdd;
        const std::string packageLine =
            newLine ? aemContent.manageNewLineHeader
                    : aemContent.manageUpgradeHeader + " " +
                          reservedLineNumber(presenter->subscriberList(), reservation.subscriberID);
        // The colour by its name, as the reservation named it; the storage by its
        // size and unit (256GB), as a unit alone would not tell two sizes of one
        // device apart.
        const std::string deviceInfo = name + "+" + storage + unit + "+" + color;

        DeviceCellItem::Params params;
        // The row id comes from the reservation, not the device, so two reservations of the same
        // device can still have different ids.
        params.id = std::to_string(reservation.uniqueID);
        params.packageType = packageLine;
        params.packageTypeIcon = newLine ? "new_line" : "upgrade_icon";
        // The item makes the address on the content server of the path.
        params.deviceImagePath = item->skuImagePath.value_or("");
        params.cancelButtonTitle = aemContent.manageCancelButton;
        params.rightButtonTitle = quorvel ? aemContent.editReservationButton : aemContent.completeOrderButton;
        // The reservation is copied into the block because a reload can replace the entity being
        // looped over while the row is still on screen. The weak pointer keeps the row from
        // holding the presenter alive; a tap after the presenter is gone does nothing.
        params.leftButtonClickedBlock = [weak, reservation, deviceInfo] {
            if (auto presenter = weak.lock()) presenter->cancelClicked(reservation, deviceInfo);
        };
        params.rightButtonClickedBlock = [weak, reservation] {
            if (auto presenter = weak.lock()) presenter->rightButtonClicked(reservation);
        };
        params.attributedTitle = StyledText::getAttributedText(name, FontStyle::H4);
        // The shown form differs from the one sent with a cancellation: for "Nova", 256, "GB" and
        // "Black" the subtitle reads "256 GB, Black", while deviceInfo is "Nova+256GB+Black".
        params.attributedSubTitle = StyledText::getAttributedText(storage + " " + unit + ", " + color, FontStyle::Body1);
        // In `preOrder` the right button completes the order, so changing the device needs this
        // extra action. In `quorvel` the right button already leads to the change.
        if (ShoppingEntity::shared()->campaign == ShoppingEntity::Campaign::preOrder) {
            params.inlineButtonAction = [weak, reservation] {
                if (auto presenter = weak.lock()) presenter->editReservationAlert(reservation);
            };
        }
        params.inlineButtonText = aemContent.editReservationButton;
        items.push_back(DeviceCellItem::make(std::move(params)));
        items.push_back(veltroui::ListRowSpacerItem::create(15, platform::Color::clear(), true));
    }
    // The FAQ row is added after the loop, so it stays last however many devices were skipped.
    auto faq = addFAQSection();
    items.insert(items.end(), faq.begin(), faq.end());
    display(std::move(items));
    if (quorvel) buildBottomStackView();
}

void ManageReservationViewBuilder::addEmptyReservationsMessage() {
    veltroui::ListRowItem::Params params;
    params.id = "Header";
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = veltroui::ListRowStyle::style1;
    // The content's key is spelled mangageNoReservationTitle (not
    // manageNoReservationTitle): the content server sends it so.
    params.attributedTitle = StyledText::getAttributedText(aemContent.mangageNoReservationTitle, FontStyle::CellTitle);
    ItemList items{veltroui::ListRowItem::make(std::move(params))};
    auto faq = addFAQSection();
    items.insert(items.end(), faq.begin(), faq.end());
    display(std::move(items));
    // No button reserves for another line while nothing is reserved.
    if (auto screen = presenter->viewController()) {
        // After a reload in which the last reservation has gone, the button of the earlier build
        // may still be in the stack, so it is cleared here, and the presenter's reference to it is
        // dropped below.
        if (auto bottom = screen->bottomStackView()) veltroui::StackViews::clearStack(*bottom);
    }
    presenter->setAddAnotherButton(nullptr);
}

// The kit has no tap-action card item: the FAQ is a card row that leads on, and
// its tap reaches the presenter through the table's row selection.
ItemList ManageReservationViewBuilder::addFAQSection() const {
    veltroui::ListRowItem::Params params;
    // The id is a public constant of the class, so code that receives the tapped row can recognise
    // it without repeating the text.
    params.id = kFAQRowID;
    params.title = aemContent.FAQButton;
    params.template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier;
    params.style = veltroui::ListRowStyle::style3;
    params.isCardView = true;
    return {veltroui::ListRowItem::make(std::move(params))};
}

// Takes the finished list by value and passes it on as one section with an empty title. If the
// screen or its table manager is missing, the rows are dropped silently.
void ManageReservationViewBuilder::display(ItemList items) {
    auto screen = presenter->viewController();
    auto manager = screen ? screen->tableViewManager() : nullptr;
    if (!manager) return;
    manager->displayActionListRow({veltroui::ListRowSection("", std::move(items))}, screen);
}

void ManageReservationViewBuilder::buildBottomStackView() {
    auto screen = presenter->viewController();
    auto stack = screen ? screen->bottomStackView() : nullptr;
    if (!stack) return;
    // The screen prepares the stack first; the button's cell is added to it afterwards.
    screen->buildBottomStackView(*stack);
    auto cell = StackViewRowBuilders::addButtonView(*stack, 2);
    // Stored before the null check, so the accessor reports exactly what this build got, including
    // no cell.
    addAnotherButton_ = cell;
    if (!cell) return;
    auto button = cell->button();
    button->setTitle(aemContent.addAnotherButton);
    button->setLook(true, false);
    button->setEnabled(true);
    std::weak_ptr<ManageReservationPresenter> weak = presenter;
    button->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto presenter = weak.lock()) presenter->addAnotherButtonClicked();
    });
    // The presenter keeps only a weak reference, so this does not prolong the button's life once
    // its cell is gone.
    presenter->setAddAnotherButton(button);
}

} // namespace veltro
