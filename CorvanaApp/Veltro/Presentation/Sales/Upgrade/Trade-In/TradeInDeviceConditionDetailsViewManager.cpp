/*
 * Turns loaded entities into the rows of the upgrade trade-in page. displayCells finds the screen
 * through the presenter, empties its main stack and fills it from top to bottom, then has the
 * bottom area rebuilt and gives the new Continue row back to the presenter. The manager keeps no
 * state besides the presenter, so it can be dropped as soon as the layout is done.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewManager.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInDeviceConditionDetailsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Trade-In/TradeInPageRows.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

#include <cctype>

namespace veltro {

// A strong reference is fine here because the presenter does not store the manager: it makes a
// temporary for one displayCells call, so no ownership cycle remains.
TradeInDeviceConditionDetailsViewManager::TradeInDeviceConditionDetailsViewManager(
    std::shared_ptr<TradeInDeviceConditionDetailsPresenter> presenter)
    : presenter_(std::move(presenter)) {}

// Looks up the item for its colour and the product for its storage, each of which may be missing
// and then counts as empty text. A colour of "midnight blue" with storage value "128" and unit
// "GB" gives "Midnight Blue, 128GB"; without a unit the storage part is just "128".
std::string TradeInDeviceConditionDetailsViewManager::contractTypeText(const rizirara::DevicesContentEntity& deviceContent,
                                                                       const std::string& itemID) {
    const auto item = deviceContent.getItem(itemID);
    const auto product = deviceContent.getProductForItem(itemID);
    const std::string color = item && item->color ? StringFormatting::capitalisedWords(*item->color) : "";
    const std::string storage = product ? product->getStorageValue() + product->storageUnit.value_or("") : "";
    return color + ", " + storage;
}

void TradeInDeviceConditionDetailsViewManager::displayCells(const rizirara::SubscriberEntity& subscriberContent,
                                                            const rizirara::DevicesContentEntity& deviceContent,
                                                            const rizirara::SalesContentEntity& aemContent) {
    auto screen = presenter_ ? presenter_->viewController() : nullptr;
    auto stack = screen ? screen->stackView() : nullptr;
    // Tested before the stack is cleared, so a call that cannot be completed leaves the rows of
    // the earlier layout in place.
    if (!stack || !aemContent.currentDeviceEntity || !aemContent.newDeviceEntity) return;
    const auto& current = aemContent.currentDeviceEntity->components.componentProperties;
    const auto& newDevice = aemContent.newDeviceEntity->components().componentProperties;
    using veltroui::StackViews;
    // The page is laid out anew on each appearance; without clearing, the header, card and
    // explanation would pile up.
    StackViews::clearStack(*stack);

    const auto item = deviceContent.getItem(subscriberContent.itemID);
    // Two things may be absent, the item itself and its picture path, so both are tested before
    // the path is read.
    const std::string imagePath = item && item->skuImagePath ? *item->skuImagePath : "";
    StackViewRowBuilders::addSalesHeader(*stack, current.currentDeviceDetailsHeader);
    // If the nib does not load or holds another view, the card alone is skipped and the rows below
    // are still added.
    if (auto card = std::dynamic_pointer_cast<CurrentDeviceView>(Utils::getViewFromNib(CurrentDeviceView::kNibName))) {
        CurrentDeviceItem::Params params;
        params.id = subscriberContent.itemID;
        params.deviceName = subscriberContent.model;
        params.deviceContractType = contractTypeText(deviceContent, subscriberContent.itemID);
        params.devicePhoneNumber = formatAsPhone(subscriberContent.mdn);
        params.deviceImageUrl = AemEndPoint::image(imagePath).endpointString();
        params.placeholderImage = SalesPresenter::getPlaceHolderImage();
        card->configure(CurrentDeviceItem::make(std::move(params)));
        StackViews::addOptionalArrangedSubview(*stack, card->contentView());
    }
    StackViews::addSpacerView(*stack, platform::Color::clear(), 5);
    TradeInPageRows::addExplanation(*stack, newDevice.tradeInHeader, newDevice.tradeInContent);

    if (auto bottom = screen->bottomStackView()) {
        // The presenter keeps the Continue row and the row's button keeps the tap action. A strong
        // presenter in that action would close a cycle and neither would be released, hence the
        // weak captures.
        std::weak_ptr<TradeInDeviceConditionDetailsPresenter> weak = presenter_;
        std::weak_ptr<TradeInDeviceConditionDetailsViewController> weakScreen = screen;
        presenter_->setContinueButton(TradeInPageRows::addContinueButton(
            *bottom,
            [weakScreen](platform::StackView& area) {
                // The lock succeeds during this layout, because addContinueButton runs the block
                // before it returns and the screen is still held by the local above.
                if (auto shown = weakScreen.lock()) shown->buildBottomStackView(area);
            },
            current.continueButtonText,
            [weak] {
                if (auto presenter = weak.lock()) presenter->continueClicked();
            }));
    }
}

} // namespace veltro
