/*
 * Turns the presenter's loaded entities into the cards and the Continue row of the number set-up
 * page. buildUI makes a card for each line option through getPortInView, fills in the device, lets
 * setMode choose the starting mode, and puts the card both on the stack and into the presenter's
 * portInViews. The presenter later reads the user's choices from that list, so page and list have
 * to stay in the same order. Continue is wired last, and the presenter then decides whether it is
 * enabled. Missing texts lead to empty labels, not to a missing page.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ImageViewExtensions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/Views/PortInView.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInEntity.hpp"
#include "Rizirara/Domain/Sales/PortIn/Entity/PortInOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"


namespace veltro {

namespace {

using PortInTexts = rizirara::UpgradeSummaryContent::Component::ComponentProperties;
using LineOption = rizirara::PortInOptionsEntity::SubscriptionLineOption;
using Info = rizirara::PortInEntity::SubscriptionPortInInfo;

constexpr double kCardSpacing = 6;

// The pointer leads into the presenter's content entity, so use it only within the current build
// and do not store it: a later load may replace the entity.
const PortInTexts* textsOf(const PortInPresenter& presenter) {
    const auto& content = presenter.aemContentEntity();
    return content ? &content->components.componentProperties : nullptr;
}

// Takes a pointer to member so that the null check on the texts is made in one place; without
// content each label gets an empty string.
std::string text(const PortInTexts* texts, std::string PortInTexts::*member) { return texts ? texts->*member : std::string(); }

void showDevice(PortInView& card, const std::string& itemID, const rizirara::DevicesContentEntity& content) {
    const auto device = content.getDevice(itemID);
    card.deviceNameLabel()->setText(device ? device->groupName : std::string());
    const auto item = content.getItem(itemID);
    const auto product = content.getProductForItem(itemID);
    const std::string colour = item && item->color ? StringFormatting::capitalisedWords(*item->color) : std::string();
    // Value and unit are joined without a space, colour and storage with one: "Blue", "128" and
    // "GB" give "Blue 128GB". A missing part is left empty, and the space between colour and
    // storage stays.
    const std::string storage = (product ? product->getStorageValue() : std::string()) +
                                (product ? product->storageUnit.value_or("") : std::string());
    card.deviceInfoLabel()->setText(colour + " " + storage);
    if (item && item->skuImagePath) {
        ImageViewExtensions::downloadImage(*card.image(), AemEndPoint::image(*item->skuImagePath).endpointString(),
                                           SalesPresenter::getPlaceHolderImage());
    }
}

// Finds the saved choice by line id; the first match wins, and null means that nothing was saved
// for this line. The result points into the set-up's own list and is valid only as long as that
// list is unchanged.
const Info* storedEntry(const rizirara::PortInEntity* setup, const std::string& uniqueID) {
    if (!setup) return nullptr;
    for (const auto& entry : setup->subscriptionPortInInfo) {
        if (entry.uniqueID == uniqueID) return &entry;
    }
    return nullptr;
}

// The choice the card offers and the one it starts with.
void setMode(PortInView& card, const LineOption& option, const Info* stored, const PortInTexts* texts) {
    const auto field = card.phoneNumberTextField();
    // Tested first, so a mandatory transfer wins over the other flags. The switch is hidden
    // because there is nothing to choose, and the label keeps the transfer warning that
    // getPortInView gave it. A saved number is put back whatever line type was saved with it.
    if (option.isPortInMandatory) {
        card.transferOnlyLabel()->setHidden(false);
        card.segment()->setHidden(true);
        card.setupTransferNumber();
        if (field) field->setText(stored ? stored->ptn.value_or("") : std::string());
        return;
    }
    // No transfer for this line: the whole switch row goes, and the new-number label carries the
    // warning instead of its usual detail text. A saved number is not looked at here.
    if (option.portInAllowed == false) {
        card.segmentControlStackView()->setHidden(true);
        card.newLineLabel()->setText(text(texts, &PortInTexts::numberSetupWarning));
        card.setupNewNumber();
        return;
    }
    // Both choices are open from here on. The discount text replaces the general transfer warning
    // set by getPortInView; a line outside the discount shows neither.
    if (option.participatesInPortInDiscount) {
        card.transferOnlyLabel()->setHidden(false);
        card.transferOnlyLabel()->setText(text(texts, &PortInTexts::portInDiscountWarning));
    } else {
        card.transferOnlyLabel()->setHidden(true);
    }
    // Only a saved transfer starts the card in transfer mode; a line with no saved entry, or one
    // saved as anything else, starts with a new number.
    if (stored && stored->selectedLineType == Info::LineType::port) {
        card.setupTransferNumber();
        if (field) field->setText(stored->ptn.value_or(""));
    } else {
        card.setupNewNumber();
    }
}

} // namespace

PortInViewManager::PortInViewManager(const std::shared_ptr<PortInPresenter>& presenter) : presenter_(presenter) {}

void PortInViewManager::buildUI() {
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto screen = presenter->viewController();
    // Holds its own reference to the options, so the list walked below stays alive even if the
    // presenter drops its pointer.
    const auto options = presenter->portInOptionsEntity();
    if (!screen || !options) return;
    auto stack = screen->stackView();
    if (!stack) return;
    veltroui::StackViews::clearStack(*stack);
    const PortInTexts* texts = textsOf(*presenter);
    StackViewRowBuilders::addSalesHeader(*stack, text(texts, &PortInTexts::numberSetupTitle),
                                         text(texts, &PortInTexts::numberSetupTitleDetail));
    // This is the presenter's own list, not a copy. It is emptied together with the stack, so no
    // card of an earlier build can be read or posted.
    auto& cards = presenter->portInViews();
    cards.clear();
    const auto cart = rizirara::ShoppingCartEntity::shared();
    const auto& setup = presenter->portInEntity();
    for (const auto& option : options->subscriptionLineOptions) {
        auto card = getPortInView();
        // A skipped option leaves the list shorter than the options: two options with one card
        // that could not be made give one entry. That difference is how an incomplete page can be
        // told from a full one.
        if (!card) continue;
        const auto& details = cart->cartDetailsEntity;
        if (!details) continue;
        card->setUniqueID(option.uniqueID);
        const rizirara::CartDetailsEntity::Package* package = nullptr;
        // The line option's id is the cart's subpackage id. A line without a matching package
        // still gets its card and its choice, only without device details.
        for (const auto& candidate : details->packages) {
            if (candidate.subpackage.subPackageID == option.uniqueID) {
                package = &candidate;
                break;
            }
        }
        if (package && cart->deviceDetailsContent) {
            showDevice(*card, package->subpackage.device.itemID, *cart->deviceDetailsContent);
        }
        setMode(*card, option, storedEntry(setup.get(), option.uniqueID), texts);
        veltroui::StackViews::addOptionalArrangedSubview(*stack, veltroui::StackViews::getCardView(card, true));
        veltroui::StackViews::addSpacerView(*stack, platform::Color::clear(), kCardSpacing);
        cards.push_back(card);
    }
    if (auto bottom = screen->bottomStackView()) {
        screen->buildBottomStackView(*bottom);
        setContinueButton(StackViewRowBuilders::addButtonView(*bottom, 2));
    }
    // Has to come last: it judges the cards just listed, including restored numbers, and acts on
    // the button just handed over. The starting modes were set without telling the delegate, so
    // nothing else has triggered this check.
    presenter->manageContinueButton();
}

std::shared_ptr<PortInView> PortInViewManager::getPortInView() {
    auto presenter = presenter_.lock();
    if (!presenter) return nullptr;
    auto card = std::dynamic_pointer_cast<PortInView>(Utils::getViewFromNib(PortInView::kNibName));
    if (!card) return nullptr;
    const PortInTexts* texts = textsOf(*presenter);
    card->segment()->setTitle(text(texts, &PortInTexts::transferNumberLabel), 0);
    card->segment()->setTitle(text(texts, &PortInTexts::numberSetupLabel), 1);
    card->newLineLabel()->setText(text(texts, &PortInTexts::numberSetupDetail));
    // The card may have come without a number field, and then only its labels are filled.
    if (auto field = card->phoneNumberTextField()) {
        field->decoratePhoneNumber();
        field->set(card->textFieldCell(), presenter->carrierTextFieldDelegate());
        field->setReturnKeyType(platform::ReturnKeyType::done);
        field->setPlaceholder(text(texts, &PortInTexts::phoneNumberFieldLabel));
    }
    card->transferNumberLegalLabel()->setText(text(texts, &PortInTexts::transferNumberDetail));
    // A starting text only; setMode replaces it for a line in the port-in discount and hides the
    // label where it does not apply.
    card->transferOnlyLabel()->setText(text(texts, &PortInTexts::transferNumberWarning));
    card->setOnChangeDelegate(presenter);
    return card;
}

void PortInViewManager::setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row) {
    continueButton_ = std::move(row);
    auto presenter = presenter_.lock();
    if (!presenter) return;
    auto button = continueButton_ ? continueButton_->button() : nullptr;
    if (button) {
        const PortInTexts* texts = textsOf(*presenter);
        button->setTitle(text(texts, &PortInTexts::continueButtonText));
        button->setLook(true, false);
        // The presenter holds the button and the button holds this action, so a strong pointer
        // here would keep both alive for good.
        std::weak_ptr<PortInPresenter> weak = presenter;
        button->addAction(platform::ControlEvent::touchUpInside, [weak] {
            if (auto owner = weak.lock()) owner->continueButtonClicked();
        });
    }
    // Also reached with null when the row has no button, so the presenter does not go on holding
    // the button of an earlier build.
    presenter->setContinueButton(button);
}

} // namespace veltro
