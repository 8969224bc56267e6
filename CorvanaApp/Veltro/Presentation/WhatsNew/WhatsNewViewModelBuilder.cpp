/*
 * Turns a fixed feature table into list rows and wires the button that leaves the page. buildUI
 * returns one section made from scratch, and addBottomView lets the screen reset its stack before
 * the button goes in. The button's action captures nothing of the builder, only weak references to
 * the presenter and the button, so it keeps working after the builder is gone.
 */
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewModelBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextRange.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include <algorithm>

namespace veltro {

namespace {

using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

constexpr double kWhatsNewTopSpace = 20;
constexpr double kWhatsNewHeaderSpace = 30;
constexpr double kWhatsNewHeaderPointSize = 36;

} // namespace

const std::vector<WhatsNewViewModelBuilder::newReleaseData>& WhatsNewViewModelBuilder::releaseItems() {
    // Built once, on the first call, so the returned reference stays valid between calls. The
    // titles are keys rather than display text; buildUI looks them up on each build.
    static const std::vector<newReleaseData> items{
        {"WhatsNew.WatchesAndTablets.Title", "tablets_watches"},
        {"WhatsNew.Dashboard.Title", "account_view"},
    };
    return items;
}

WhatsNewViewModelBuilder::WhatsNewViewModelBuilder(std::shared_ptr<WhatsNewPresenter> presenter)
    : presenter_(std::move(presenter)) {}

void WhatsNewViewModelBuilder::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    continueButton_ = std::move(cell);
    // A null cell is still stored, so continueButton() then gives null and no button is set up.
    if (!continueButton_) return;
    auto button = continueButton_->button();
    button->setTitle(getLocalizedString("Continue"));
    button->setLook(true, false);
    // The button stores this action, so a strong reference to the button would form a cycle that
    // never frees it, and a strong one to the presenter would keep the presenter alive as long as
    // the button.
    std::weak_ptr<WhatsNewPresenter> weak = presenter_;
    std::weak_ptr<platform::Button> weakButton = button;
    button->addAction(platform::ControlEvent::touchUpInside, [weak, weakButton] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The inner block captures the weak reference, not the locked pointer, so holding the
        // block does not hold the presenter; it checks once more when it runs.
        presenter->runLeavingTap("whatsNew.continue", [weak] {
            if (auto shown = weak.lock()) shown->dissmissView();
        }, weakButton.lock());
    });
    continueButton_->setBackgroundColor(platform::Color::clear());
}

std::vector<veltroui::ListRowSection> WhatsNewViewModelBuilder::buildUI() {
    std::vector<std::shared_ptr<ListRowItem>> items;
    items.push_back(veltroui::ListRowSpacerItem::create(kWhatsNewTopSpace));
    items.push_back(addLogo());
    items.push_back(addHeader());
    items.push_back(veltroui::ListRowSpacerItem::create(kWhatsNewHeaderSpace));
    const auto& features = releaseItems();
    for (std::size_t i = 0; i < features.size(); ++i) {
        items.push_back(addReleaseItem(getLocalizedString(features[i].title), features[i].icon));
        // Dividers go between features, not after the last: with two features, i = 0 passes (1 <
        // 2) and adds one, while i = 1 fails (2 < 2).
        if (i + 1 < features.size()) {
            items.push_back(veltroui::ListRowDividerItem::create(veltroui::DividerStyle::inset, std::nullopt,
                                                                 veltroui::Colors::appWhiteColor()));
        }
    }
    // With two features the section holds seven rows: spacer, logo, header, spacer, feature,
    // divider, feature.
    return {veltroui::ListRowSection("", std::move(items))};
}

// The logo asset is "Veltro-Fan-Sign-in": image files here are named without
// spaces. The kit has seven row styles (0 to 6), so the logo takes the
// compact one the other rows of the page take.
std::shared_ptr<ListRowItem> WhatsNewViewModelBuilder::addLogo() {
    return ListRowItem::make({.id = "",
                              .imageName = std::string("Veltro-Fan-Sign-in"),
                              .action = rizirara::Action::NONE,
                              .template_ = ListRowCellIdentifier::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier,
                              .style = ListRowStyle::style5});
}

// Styles the header in two layers: the whole text is first set in bold 36-point white, then a
// leading range receives another font.
std::shared_ptr<ListRowItem> WhatsNewViewModelBuilder::addHeader() {
    const std::string text = getLocalizedString("WhatsNew.Header.Title");
    platform::AttributedString header(
        text, {.font = platform::Font::boldSystemFont(kWhatsNewHeaderPointSize),
               .foregroundColor = veltroui::Colors::appWhiteColor()});
    // The leading part as long as the large-text string is set in H3; never past the header's end.
    const auto large = platform::TextRanges::utf16Length(getLocalizedString("WhatsNew.Header.LargeTexts"));
    // Both lengths count UTF-16 units, as the range below does, so a character outside the basic
    // plane counts as two. A header of 20 units with a large text of 12 gives the range {0, 12}; a
    // large text of 25 is cut to {0, 20}. The wording of the two strings is never compared, so a
    // translation must begin its header with the large text for the right words to stand out.
    const auto length = std::min(large, platform::TextRanges::utf16Length(text));
    header.addAttributesUtf16({0, length}, {.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::H3)});
    return ListRowItem::make({.id = "",
                              .template_ = ListRowCellIdentifier::LIST_ROW_CELL_10.identifier,
                              .style = ListRowStyle::style5,
                              .attributedTitle = header});
}

// Expects a title that is already localised, as buildUI passes it; the icon is an image name and
// is used unchanged.
std::shared_ptr<ListRowItem> WhatsNewViewModelBuilder::addReleaseItem(const std::string& title, const std::string& icon) {
    platform::AttributedString text(title, {.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1),
                                            .foregroundColor = veltroui::Colors::appWhiteColor()});
    return ListRowItem::make({.id = "",
                              .imageName = icon,
                              .template_ = ListRowCellIdentifier::LIST_ROW_CELL_04.identifier,
                              .style = ListRowStyle::style5,
                              .attributedTitle = text});
}

void WhatsNewViewModelBuilder::addBottomView() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    // Without a presenter, a screen or a bottom stack the method ends before it changes anything,
    // and continueButton_ keeps its former value.
    if (!screen) return;
    auto stack = screen->bottomStackView();
    if (!stack) return;
    // The screen's build empties the stack and adds the spacer, so it must run before the button
    // is added; in the other order it would take the button away again.
    screen->buildBottomStackView(*stack);
    setContinueButton(StackViewRowBuilders::addButtonView(*stack, 0));
}

} // namespace veltro
