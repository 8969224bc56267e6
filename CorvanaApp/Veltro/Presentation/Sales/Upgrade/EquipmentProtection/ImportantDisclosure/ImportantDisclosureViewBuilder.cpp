/*
 * Fills the disclosure screen in two steps, first the body text and then the bottom bar with its
 * OK button. Screen and stacks are reached through the presenter, and the finished button is given
 * back to it. The tap closure calls the presenter and needs nothing from the builder, which may be
 * gone by then.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosurePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/EquipmentProtection/ImportantDisclosure/ImportantDisclosureViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"
#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

namespace {
// The bar's place for its button: after the divider and the first spacer.
constexpr std::size_t kButtonIndex = 2;
} // namespace

ImportantDisclosureViewBuilder::ImportantDisclosureViewBuilder(
    std::shared_ptr<ImportantDisclosurePresenter> presenter,
    std::shared_ptr<rizirara::EquipmentProtectionEntity> equipmentProtectionContent)
    : presenter_(std::move(presenter)), equipmentProtectionContent_(std::move(equipmentProtectionContent)) {}

void ImportantDisclosureViewBuilder::build() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    if (!screen || !equipmentProtectionContent_) return;
    // A missing text view skips the text alone; the bar is still built, so the page keeps its way
    // out.
    if (auto text = screen->disclosureTextView()) {
        platform::TextAttributes body;
        body.font = veltroui::FontStyles::GetFont(ornamentable::FontStyle::Body1, false, platform::FontWeight::light);
        text->setAttributedText(platform::AttributedString(equipmentProtectionContent_->programPopupDescText, body));
    }
    buildBottomStackView();
}

void ImportantDisclosureViewBuilder::buildBottomStackView() {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto bottom = screen ? screen->bottomStackView() : nullptr;
    if (!bottom) return;
    // The page is built on each appearance into the same stack. Without this, a second visit would
    // add a second bar below the first.
    veltroui::StackViews::clearStack(*bottom);
    // This has to come before the button is added: the divider takes index 0 and the first spacer
    // index 1, which makes 2 the button's place.
    screen->buildBottomStackView(*bottom);
    setOkayButton(StackViewRowBuilders::addButtonView(*bottom, kButtonIndex));
}

void ImportantDisclosureViewBuilder::setOkayButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    okayButton_ = std::move(cell);
    // A null cell or a cell without a button ends here, before the presenter is given anything.
    auto button = okayButton_ ? okayButton_->button() : nullptr;
    if (!button || !presenter_) return;
    presenter_->setOkayButton(button);
    // The presenter keeps the button and the button keeps its tap closure, so a strong capture
    // would close a ring and keep all three alive. With the weak one, a tap after the presenter is
    // gone does nothing.
    std::weak_ptr<ImportantDisclosurePresenter> weak = presenter_;
    SideScreenButtons::setUpLeavingButton(*okayButton_, getLocalizedString("OK"), presenter_, [weak] {
        if (auto presenter = weak.lock()) presenter->okayBtnClicked();
    });
}

} // namespace veltro
