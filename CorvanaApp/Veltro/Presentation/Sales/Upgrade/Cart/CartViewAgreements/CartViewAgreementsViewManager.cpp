/*
 * Turns the agreement options into the rows of the list and sets up the OK button. buildUI splits
 * the agreements by contract type into two headed sections and has addAgreementsView make a
 * tappable row for each. The row's title is not in the options: getDeviceName looks it up in the
 * shared shopping cart through the agreement's id. Taps on rows and button go back to the
 * presenter, which the handlers hold weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/IdentifiedViewTapGestureRecognizer.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartViewAgreements/CartViewAgreementsViewController.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <vector>

namespace veltro {

namespace {

constexpr const char* kRowArrowImage = "CTA-Arrow";
constexpr const char* kPPOIBSuffix = "_PPOIB";

// The contract type alone decides; the suffix in the id is not looked at.
bool isPPOIB(const rizirara::SalesDeviceAgreementOptionsEntity::SpecificContractAgreement& agreement) {
    return agreement.contractTermInfo.contractType.type == rizirara::SalesDeviceAgreementOptionsEntity::PPOIBcontractType;
}

// Removes the suffix wherever it stands, not just at the end: "A1_PPOIB" gives "A1". Each search
// starts again from the front, so a suffix formed by a removal goes too: "A_PP_PPOIBOIB" becomes
// "A_PPOIB" and then "A".
std::string withoutSuffix(std::string id) {
    const std::string suffix = kPPOIBSuffix;
    for (auto at = id.find(suffix); at != std::string::npos; at = id.find(suffix)) id.erase(at, suffix.size());
    return id;
}

} // namespace

CartViewAgreementsViewManager::CartViewAgreementsViewManager(
    std::shared_ptr<CartViewAgreementsPresenter> presenter, rizirara::CartContentEntity::ComponentProperties aemContent)
    : presenter_(std::move(presenter)), aemContent_(std::move(aemContent)) {}

// Nothing is built without a screen. A screen whose row stack is missing still gets its button.
void CartViewAgreementsViewManager::buildUI(const rizirara::SalesDeviceAgreementOptionsEntity& deviceAgreementOptions) {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    if (!screen) return;
    auto stack = screen->stackView();
    if (stack) {
        // Old rows go first, so a repeated build replaces the list and does not add to it.
        veltroui::StackViews::clearStack(*stack);
        // These pointers refer to elements of the caller's options and must not be kept beyond
        // this call.
        std::vector<const Agreement*> ppoib;
        std::vector<const Agreement*> others;
        for (const auto& agreement : deviceAgreementOptions.specificContractAgreements) {
            (isPPOIB(agreement) ? ppoib : others).push_back(&agreement);
        }
        // The PPOIB section comes first; within a section the agreements keep the order they have
        // in the options.
        const std::pair<const std::vector<const Agreement*>*, const std::string*> sections[] = {
            {&ppoib, &aemContent_.currentLoanAgreements}, {&others, &aemContent_.currentLeaseAgreements}};
        for (const auto& [agreements, header] : sections) {
            // A header is shown only above at least one agreement.
            if (agreements->empty()) continue;
            veltroui::StackViews::addHeader(*stack, *header);
            for (const auto* agreement : *agreements) {
                veltroui::StackViews::addOptionalArrangedSubview(*stack, addAgreementsView(*agreement));
                veltroui::StackViews::addDividerView(*stack, veltroui::DividerStyle::sectionBreak);
            }
        }
    }
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        setOkButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
}

std::shared_ptr<platform::View> CartViewAgreementsViewManager::addAgreementsView(const Agreement& contractAgreement) {
    const auto name = getDeviceName(contractAgreement);
    auto cell = std::dynamic_pointer_cast<veltroui::ListRowTableViewCell01>(
        Utils::getViewFromNib(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.nibName));
    if (!cell) return nullptr;
    cell->titleLabel()->setAttributedText(StyledText::getAttributedText(name, ornamentable::FontStyle::CellTitle,
                                                                        veltroui::Colors::appBlueColor()));
    // This kit's row cell has no icon view or icon constraints of its own: the
    // arrow goes at the end of the cell's row, where its icon variant puts it.
    auto arrow = std::make_shared<platform::ImageView>();
    arrow->setTintColor(platform::Color::lightGray());
    arrow->setImageNamed(kRowArrowImage);
    arrow->setFixedWidth(16);
    arrow->setFixedHeight(16);
    auto content = cell->contentView();
    content->setBackgroundColor(veltroui::Colors::appWhiteColor());
    cell->stack()->setAxis(platform::StackView::Axis::horizontal);
    cell->stack()->setAlignment(platform::StackView::Alignment::center);
    cell->stack()->addArrangedSubview(arrow);
    // The recogniser stays on the row after this manager has gone. Holding the presenter strongly
    // there would let a row keep it alive.
    std::weak_ptr<CartViewAgreementsPresenter> target = presenter_;
    content->setUserInteractionEnabled(true);
    // The recogniser sits on the content view because that view, not the cell, is returned and put
    // into the stack. It carries the full id, suffix included, which viewAgreement reads back.
    content->addGestureRecognizer(std::make_shared<IdentifiedViewTapGestureRecognizer>(
        [target](platform::GestureRecognizer& recognizer) {
            auto owner = target.lock();
            auto* identified = dynamic_cast<IdentifiedViewTapGestureRecognizer*>(&recognizer);
            if (owner && identified) owner->viewAgreement(*identified);
        },
        contractAgreement.uniqueId));
    content->setAccessibilityLabel(name);
    return content;
}

// Finds the device's group name in two steps: the id leads to a subpackage of the cart, and the
// item id found there leads to the device texts. Any step that finds nothing gives an empty name,
// and the row is then still made, with an empty title.
std::string CartViewAgreementsViewManager::getDeviceName(const Agreement& agreement) {
    const auto cart = rizirara::ShoppingCartEntity::shared();
    const auto details = cart ? cart->cartDetailsEntity : nullptr;
    if (!details) return "";
    const bool ppoib = isPPOIB(agreement);
    // Two agreements can belong to one subpackage: "12" and, as a PPOIB agreement, "12_PPOIB" both
    // look for subpackage "12". The first takes the item id of the subpackage's device, the second
    // that of the current device in the subscriber's loan details.
    const auto subPackageID = ppoib ? withoutSuffix(agreement.uniqueId) : agreement.uniqueId;
    std::optional<std::string> itemID;
    for (const auto& package : details->packages) {
        const auto& sub = package.subpackage;
        if (sub.subPackageID != subPackageID) continue;
        if (!ppoib) {
            itemID = sub.device.itemID;
        } else if (sub.currentSubscriberInfo && sub.currentSubscriberInfo->loanDetails) {
            itemID = sub.currentSubscriberInfo->loanDetails->currentDeviceItemID;
        }
        // The first subpackage with a matching id ends the search, even if it gave no item id.
        break;
    }
    if (!itemID || !cart->deviceDetailsContent) return "";
    const auto device = cart->deviceDetailsContent->getDevice(*itemID);
    return device ? device->groupName : "";
}

// The row may be null, or have no button; either way there is nothing to title or connect.
void CartViewAgreementsViewManager::setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell) {
    okButton_ = std::move(cell);
    auto button = okButton_ ? okButton_->button() : nullptr;
    if (!button) return;
    // The text from the page content serves as the key of the localised string lookup.
    button->setTitle(getLocalizedString(aemContent_.agreementCancelButtonText));
    button->setLook(true, false);
    std::weak_ptr<CartViewAgreementsPresenter> target = presenter_;
    button->addAction(platform::ControlEvent::touchUpInside, [target] {
        if (auto owner = target.lock()) owner->okButtonClicked();
    });
}

} // namespace veltro
