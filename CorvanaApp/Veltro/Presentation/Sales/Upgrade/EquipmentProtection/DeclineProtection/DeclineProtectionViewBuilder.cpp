/*
 * Fills the decline screen's two stacks from the content and services handed over at construction.
 * build() lays out the main stack and then calls buildBottomStackView(), which refills the button
 * bar and passes the new cells to the two button setters. The stacks are reached through the
 * presenter's view controller, whose main stack exists after loadView(), so an earlier build()
 * lays out nothing. Taps run back to the presenter, which the tap closures hold weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/DeclineProtection/DeclineProtectionViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ProtectionScreens.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/Views/DeclineOptionDetailView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <cctype>
#include <string>

namespace veltro {

namespace {

using veltroui::StackViews;

constexpr const char* kAcceptTap = "DeclineProtection.Accept";
constexpr const char* kDeclineTap = "DeclineProtection.Decline";
// One value serves the gap above, between and, where there is one, below the buttons, so the bar
// stays evenly spaced when it changes.
constexpr double kButtonSpace = 15;

// Both column headings go through here, which keeps them in the same font and weight.
platform::AttributedString headingText(const std::string& text) {
    platform::TextAttributes attributes;
    attributes.font =
        veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::semibold);
    return platform::AttributedString(text, attributes);
}

// The price and the content's addendum read as two words ("$15 per month");
// an addendum that starts with a sign of its own ("/mo") follows the price as it is.
// The content gives the addendum without a leading space: joined as they come,
// a worded one would run into the amount ("$15per month").
std::string priceWithAddendum(const std::string& price, const std::string& addendum) {
    // The empty check must come first, since front() on an empty string is undefined. The cast
    // matters too: std::isalnum takes no negative values, and a plain char can be negative for
    // bytes above 127.
    const bool word = !addendum.empty() && std::isalnum(static_cast<unsigned char>(addendum.front()));
    // With the price "$15", "per month" gives "$15 per month" and "/mo" gives "$15/mo". With an
    // empty price the addendum comes back alone, without a leading space.
    return price.empty() || !word ? price + addendum : price + " " + addendum;
}

} // namespace

// The services, content and picked id are const members, so a builder shows what it was made with;
// a changed pick or new content needs a new builder.
DeclineProtectionViewBuilder::DeclineProtectionViewBuilder(
    std::shared_ptr<DeclineProtectionPresenter> presenter, Services lookupServices,
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionEntity,
    std::optional<std::string> selectedId)
    : presenter_(std::move(presenter)),
      lookupServices_(std::move(lookupServices)),
      equipmentProtectionEntity_(std::move(equipmentProtectionEntity)),
      selectedId_(std::move(selectedId)) {}

void DeclineProtectionViewBuilder::build() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // This check stands before the clearing, so a missing screen or missing content leaves the
    // rows already on the page in place.
    if (!stack || !equipmentProtectionEntity_) return;
    // Clearing first lets a repeated build on the same screen replace the rows instead of adding a
    // second set below them.
    StackViews::clearStack(*stack);
    StackViewRowBuilders::addSalesHeader(*stack, equipmentProtectionEntity_->declineTitle,
                                         equipmentProtectionEntity_->declineDescription);
    // The panel can be null; the header and the buttons are still laid out then.
    StackViews::addOptionalArrangedSubview(*stack, declineOptionConsequenceView());
    buildBottomStackView();
}

std::shared_ptr<platform::View> DeclineProtectionViewBuilder::declineOptionConsequenceView() {
    // The outer optional records that making the panel was tried, the inner pointer what came of
    // it. A null result is kept as well, so a failed attempt is not repeated on later calls.
    if (!declineOptionConsequenceView_) declineOptionConsequenceView_ = makeDeclineOptionConsequenceView();
    return *declineOptionConsequenceView_;
}

// The heading's price is the one of the service picked on the offer, the
// service the accept button keeps.
std::shared_ptr<platform::View> DeclineProtectionViewBuilder::makeDeclineOptionConsequenceView() const {
    auto panel = std::dynamic_pointer_cast<DeclineOptionDetailView>(Utils::getViewFromNib(DeclineOptionDetailView::kNibName));
    // The cast also gives null when the nib's view is of another class, so this one check covers a
    // missing view and a wrong one.
    if (!panel || !equipmentProtectionEntity_) return nullptr;
    const auto& content = *equipmentProtectionEntity_;
    panel->rightHeaderTitleLabel()->setAttributedText(headingText(content.declineColumnTwoText));
    ImageViewExtensions::downloadImage(*panel->leftHeaderImageView(),
                                       AemEndPoint::image(content.declineColumnOneImage).endpointString(),
                                       std::string(DEFAULT_PLACEHOLDER_SMALL_IMAGE));
    // The price is looked up by the picked id among the services. If that text is empty, the
    // heading shows the addendum by itself.
    panel->leftHeaderTitleLabel()->setAttributedText(
        headingText(priceWithAddendum(ProtectionScreens::priceText(lookupServices_, selectedId_), content.priceaddendum)));
    panel->setUpView(content.declineOptions);
    return panel;
}

void DeclineProtectionViewBuilder::buildBottomStackView() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!bottom) return;
    // Since this method can be called without build(), it clears its own stack. The setters below
    // then replace the stored cells, so the getters do not return buttons that were taken off the
    // bar.
    StackViews::clearStack(*bottom);
    StackViews::addSpacerView(*bottom, platform::Color::clear(), kButtonSpace);
    // The cell goes into the stack first and gets its title, look and tap afterwards. The order of
    // these calls is the order of the rows, accept before decline.
    setContinueWithProtectionButton(StackViewRowBuilders::addButtonView(*bottom));
    StackViews::addSpacerView(*bottom, platform::Color::clear(), kButtonSpace);
    setContinueWithOutProtectionButton(StackViewRowBuilders::addButtonView(*bottom));
    // A notched device gets two spacers, 30 in all; other devices get a third below the last
    // button, 45 in all.
    if (veltroui::VeltroUIUtils::currentDeviceType() != veltroui::VeltroUIUtils::DeviceType::notched) {
        StackViews::addSpacerView(*bottom, platform::Color::clear(), kButtonSpace);
    }
}

void DeclineProtectionViewBuilder::setContinueWithProtectionButton(
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    // The cell is stored before the checks, so the getter returns it even when it could not be
    // wired. Passing null drops the stored cell.
    continueWithProtectionButton_ = std::move(cell);
    auto button = continueWithProtectionButton_ ? continueWithProtectionButton_->button() : nullptr;
    if (!button || !presenter_ || !equipmentProtectionEntity_) return;
    button->setTitle(equipmentProtectionEntity_->continueWithProtection);
    button->setLook(true, false);
    // The closure would otherwise keep the presenter alive for as long as the closure itself
    // exists. If the presenter is gone by the time of the tap, nothing happens.
    std::weak_ptr<DeclineProtectionPresenter> weak = presenter_;
    ProtectionScreens::onGuardedTap(*button, presenter_, kAcceptTap, [weak] {
        if (auto presenter = weak.lock()) presenter->continueWithProtection();
    });
}

void DeclineProtectionViewBuilder::setContinueWithOutProtectionButton(
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    continueWithOutProtectionButton_ = std::move(cell);
    auto button = continueWithOutProtectionButton_ ? continueWithOutProtectionButton_->button() : nullptr;
    // Without a button, presenter or content the cell keeps the title and look it came with and
    // gets no tap from here.
    if (!button || !presenter_ || !equipmentProtectionEntity_) return;
    button->setTitle(equipmentProtectionEntity_->continueWithoutProtection);
    // The first argument is what sets the two buttons apart: true for accept, false here.
    button->setLook(false, false);
    std::weak_ptr<DeclineProtectionPresenter> weak = presenter_;
    ProtectionScreens::onGuardedTap(*button, presenter_, kDeclineTap, [weak] {
        if (auto presenter = weak.lock()) presenter->contiueWithOutProtection();
    });
}

} // namespace veltro
