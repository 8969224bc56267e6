/*
 * Fills the confirmation screen's scrolled stack and bottom bar from the presenter's data and the
 * optional page texts. build() first makes sure the screen and both stacks exist, empties them,
 * then hands over to buildContent() or buildPlain() for the upper part and adds the buttons
 * itself. Both layouts show the device through reservedDevice(), which tries the full card before
 * it falls back to a text row. Taps travel back to the presenter through weak pointers, and the
 * cells that own buttons are left with the screen, so nothing on the page depends on the builder
 * after build() returns.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/Confirmation/QuorvelConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltro {

namespace {

using ornamentable::FontStyle;
using veltroui::StackViews;

// The cast gives nullptr when the nib yields nothing or a view of another type. Each row helper
// below tests for that and returns nullptr itself before it touches the label.
std::shared_ptr<veltroui::ListRowTableViewCell01> confirmationTextRow() {
    return std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(Utils::getViewFromNib("ListRowTableViewCell01"));
}

} // namespace

// Inside each initialiser the parameter hides the member of the same name, so the moved value is
// the argument. The arguments are empty or unspecified afterwards, which is why the body must not
// read them.
QuorvelConfirmationViewBuilder::QuorvelConfirmationViewBuilder(std::shared_ptr<QuorvelConfirmationPresenter> presenter,
                                                               std::optional<Texts> aemContent)
    : presenter(std::move(presenter)), aemContent(std::move(aemContent)) {}

void QuorvelConfirmationViewBuilder::build() {
    // Each step yields null when the one before it did, so the single test below covers a missing
    // presenter, a missing screen and a missing stack. The helpers use presenter without a test of
    // their own and rely on this check having passed.
    auto screen = presenter ? presenter->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!stack || !bottom) {
        // The page is gone (the person left it before its loads answered):
        // an alert now would stand over whatever screen they went on to, for
        // a page they no longer see, so the fault is logged only.
        if (presenter) presenter->logError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        return;
    }
    // The old rows leave the stacks first, then the cells held for them are released. This has to
    // come before the new buttons are made, since keepRow() below fills the same list again.
    StackViews::clearStack(*stack);
    StackViews::clearStack(*bottom);
    screen->dropKeptRows();
    screen->view()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 10);
    if (aemContent) {
        buildContent(*stack, *aemContent);
    } else {
        buildPlain(*stack);
    }
    // The reservation made, as the page's title says it.
    const bool titled = aemContent && !trim(aemContent->confirmationTitle).empty();
    // The title is told to the user even where addLabel() left its row out. A title of two spaces,
    // for example, trims to nothing, so no title row is laid but the localized title is still
    // told. The test uses the trimmed text, while the text passed on is the untrimmed one.
    screen->tellResult(titled ? aemContent->confirmationTitle : getLocalizedString("Quorvel.Confirmation.Title"));
    StackViews::addSpacerView(*stack, veltroui::Colors::appWhiteColor(), 25);

    StackViews::addDividerView(*bottom, veltroui::DividerStyle::sectionBreak);
    // The button closures live as long as the page's buttons do. A strong capture would let them
    // keep the presenter alive, so each tap locks the weak pointer and does nothing once the
    // presenter is gone.
    std::weak_ptr<QuorvelConfirmationPresenter> weak = presenter;
    if (!aemContent) {
        if (auto ok = StackViewRowBuilders::addButtonView(*bottom)) {
            // The cell is otherwise held only by this local pointer, while the button's action
            // must work long after build() has returned.
            screen->keepRow(ok);
            ok->button()->setTitle(getLocalizedString("OK"));
            ok->button()->addAction(platform::ControlEvent::touchUpInside, [weak] {
                if (auto presenter = weak.lock()) presenter->okClicked();
            });
        }
        // Without page texts there are no captions for the two-button row, so the plain page ends
        // here with OK alone. The code below may therefore dereference aemContent freely.
        return;
    }
    if (auto buttons = StackViewRowBuilders::addTwoButtonView(*bottom)) {
        screen->keepRow(buttons);
        buttons->leftButton()->setTitle(aemContent->confirmationReserveAnotherButton);
        buttons->rightButton()->setTitle(aemContent->confirmationOkButton);
        buttons->contentView()->setBackgroundColor(veltroui::Colors::appBackgroundColor());
        buttons->leftButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto presenter = weak.lock()) presenter->reserveAnotherClicked();
        });
        buttons->rightButton()->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto presenter = weak.lock()) presenter->okClicked();
        });
    }
}

// Lays the rows from top to bottom in the order of the calls, so moving a call moves its section.
// The title and the header go through addLabel() and vanish when blank; the banner, the device and
// both links are added without such a test.
void QuorvelConfirmationViewBuilder::buildContent(platform::StackView& stack, const Texts& texts) {
    StackViews::addOptionalArrangedSubview(stack, bannerImage(texts.confirmationBannerImage));
    addLabel(stack, texts.confirmationTitle, titleRow(texts.confirmationTitle));
    StackViews::addOptionalArrangedSubview(stack, reservedDevice());
    addLabel(stack, texts.confirmationDetailHeader, headerRow(texts.confirmationDetailHeader));
    // Only a list with no entries is left out. A list that has entries is passed on whole, with no
    // test for blank ones.
    if (!texts.confirmationDescriptionBullets.empty()) {
        StackViews::addOptionalArrangedSubview(stack, bulletsRow(texts.confirmationDescriptionBullets));
    }
    StackViews::addOptionalArrangedSubview(
        stack, link(texts.confirmationManageReservationsLink, 8, &QuorvelConfirmationPresenter::manageReservation));
    StackViews::addOptionalArrangedSubview(stack, link(texts.confirmationFAQ, 5, &QuorvelConfirmationPresenter::FAQsClicked));
}

void QuorvelConfirmationViewBuilder::buildPlain(platform::StackView& stack) {
    StackViews::addOptionalArrangedSubview(stack, titleRow(getLocalizedString("Quorvel.Confirmation.Title")));
    StackViews::addOptionalArrangedSubview(stack, reservedDevice());
    StackViews::addOptionalArrangedSubview(
        stack, link(getLocalizedString("Quorvel.Confirmation.Manage"), 8, &QuorvelConfirmationPresenter::manageReservation));
}

void QuorvelConfirmationViewBuilder::addLabel(platform::StackView& stack, const std::string& text,
                                              const std::shared_ptr<platform::View>& row) {
    // The caller has already built the row, because arguments are evaluated before the call. A
    // blank text therefore costs one unused row, which is released when the caller's statement
    // ends.
    if (trim(text).empty()) return;
    StackViews::addOptionalArrangedSubview(stack, row);
}

std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::bannerImage(const std::string& path) {
    auto banner = std::make_shared<platform::ImageView>();
    banner->setContentMode(platform::ImageView::ContentMode::scaleAspectFit);
    banner->setBackgroundColor(platform::Color::clear());
    ImageViewExtensions::downloadImage(*banner, AemEndPoint::image(path).endpointString(), "", std::string("qv_logo"));
    // The height comes from the screen and not from the picture, so the banner takes the same room
    // whatever is downloaded. A screen 800 points high gives 800 * 0.18 = 144 points, and aspect
    // fit keeps the picture whole within that.
    banner->setFixedHeight(platform::Screen::main()->bounds().height * 0.18);
    return banner;
}

std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::titleRow(const std::string& text) {
    auto row = confirmationTextRow();
    if (!row) return nullptr;
    row->titleLabel()->setAttributedText(
        StyledText::getAttributedText(text, FontStyle::H3, std::nullopt, platform::FontWeight::medium));
    // Only the content view goes into the stack; the cell around it is not handed to keepRow(),
    // since a plain text row has no tap to pass on.
    return row->contentView();
}

std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::headerRow(const std::string& text) {
    auto row = confirmationTextRow();
    if (!row) return nullptr;
    row->titleLabel()->setAttributedText(StyledText::getAttributedText(text, FontStyle::H4));
    row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return row->contentView();
}

std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::bulletsRow(
    const std::vector<rizirara::LumoraContentEntity::Component::ArrayText>& bullets) {
    auto row = confirmationTextRow();
    if (!row) return nullptr;
    std::vector<std::string> texts;
    texts.reserve(bullets.size());
    // The entries are copied in the order of the content, because the numbers are put in front of
    // them afterwards from their places in this list.
    for (const auto& bullet : bullets) texts.push_back(bullet.text);
    // Numbered already: no bullet of its own before each entry, only the
    // list's indent of 20 points.
    platform::TextAttributes look;
    platform::ParagraphStyle indented;
    indented.headIndent = kListHeadIndent;
    look.paragraph = indented;
    look.font = veltroui::FontStyles::GetFont(FontStyle::Body1, false);
    row->titleLabel()->setAttributedText(platform::AttributedString(StringFormatting::getEnumeratedTextList(texts), look));
    row->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    return row->contentView();
}

// Without a card for the item the confirmation still names what was reserved,
// by its item: the reservation stands, and an error over its confirmation
// would read as a reservation that failed.
std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::reservedDevice() {
    // The card can be missing for several reasons: no item id, content not loaded, an item not
    // fully described or a nib that gives no card. All of them lead to the same text row below.
    if (auto card = deviceCard()) return card;
    auto screen = presenter->viewController();
    // The condition groups as (screen && id) ? id : empty, so the id is read only when both are
    // there. With no id, the row shows the localized label alone.
    const std::string itemID = screen && screen->reservedItemID() ? *screen->reservedItemID() : std::string();
    return headerRow(getLocalizedString("Quorvel.Confirmation.Item") + " " + itemID);
}

std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::deviceCard() {
    auto screen = presenter->viewController();
    // Each lookup runs only if the one before it found something, so a miss at any step leaves
    // device empty. A filled device thus proves that itemID, content, item and product are filled
    // too, and the code after the check dereferences them on that ground.
    const auto itemID = screen ? screen->reservedItemID() : std::nullopt;
    const auto& content = presenter->deviceContentEntity();
    const auto item = itemID && content ? content->getItem(*itemID) : std::nullopt;
    const auto product = item ? content->getProductForItem(*itemID) : std::nullopt;
    const auto device = product ? content->getDevice(*itemID) : std::nullopt;
    // The storage value is read only after device is known to be there, which also guarantees
    // product. An item that is found but has no storage value counts as not fully described. When
    // the content itself is not loaded, nullptr is returned with nothing logged.
    if (!device || !product->storageValue) {
        // Content already loaded: the catalogue holds no card for this item. The
        // fault is logged, not shown (see reservedDevice()).
        if (content) presenter->logError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
        return nullptr;
    }
    auto card = std::dynamic_pointer_cast<CurrentDeviceView>(Utils::getViewFromNib(CurrentDeviceView::kNibName));
    if (!card) return nullptr;
    CurrentDeviceItem::Params params;
    params.id = "RESERVED_DEVICE";
    params.deviceName = device->groupName;
    // With the colour "black", a whole-number storage value of 256 and the unit "GB", the line
    // reads "Black, 256GB". A missing unit leaves the bare number.
    params.deviceContractType = StringFormatting::capitalisedWords(item->color.value_or("")) + ", " +
                                std::to_string(*product->storageValue) + product->storageUnit.value_or("");
    params.deviceImageUrl = AemEndPoint::image(item->skuImagePath.value_or("")).endpointString();
    params.placeholderImage = Sales::getPlaceHolderImage();
    params.style = veltroui::ListRowStyle::style0;
    card->configure(CurrentDeviceItem::make(std::move(params)));
    // The name is set again after configure(), so that this styled text is the one that stands on
    // the label. Moving it before configure() could let the card's own setup replace it.
    card->deviceNameLabel()->setAttributedText(StyledText::getAttributedText(device->groupName, FontStyle::CellTitle));
    card->phoneNumberLabel()->setHidden(true);
    card->contentView()->setBackgroundColor(veltroui::Colors::appWhiteColor());
    // No 0.7 offset is added to the picture's aspect ratio: under a point on
    // the picture's width, which the card's own layout of its picture leaves out.
    return card->contentView();
}

// A link row: the whole text in the link colour; a tap on the row runs the
// presenter's action. A plain text row serves where a disclaimer cell would
// mark the link inside a longer text: here the link is the whole text. The
// row's top margin is `top`, as a disclaimer cell's top spacing would be.
std::shared_ptr<platform::View> QuorvelConfirmationViewBuilder::link(const std::string& text, double top,
                                                                     void (QuorvelConfirmationPresenter::*tap)()) {
    auto row = confirmationTextRow();
    if (!row) return nullptr;
    row->titleLabel()->setAttributedText(StyledText::getAttributedText(
        text, FontStyle::Body1, veltroui::Colors::appBlueColor(), platform::FontWeight::medium));
    // Here `top` is what sets the links apart: the manage link passes 8 and the FAQ link 5, while
    // the other margins are the same for both.
    row->contentView()->setLayoutMargins({top, 16, 4, 16});
    std::weak_ptr<QuorvelConfirmationPresenter> weak = presenter;
    // The recogniser is attached to the content view, which is the part returned and shown. Its
    // closure captures the weak presenter and the member pointer by value and not the row, so the
    // tap does not need the cell to be kept.
    row->contentView()->addGestureRecognizer(
        std::make_shared<platform::TapGestureRecognizer>([weak, tap](platform::GestureRecognizer&) {
            // The inner brackets are needed because a call binds tighter than .* does; without
            // them the line would try to call `tap` itself.
            if (auto presenter = weak.lock()) ((*presenter).*tap)();
        }));
    return row->contentView();
}

} // namespace veltro
