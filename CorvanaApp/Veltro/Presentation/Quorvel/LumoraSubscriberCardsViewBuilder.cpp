/*
 * Chooses between the reservation programme's alert and button and the base card's. Both overrides
 * first ask programmeAction() and hand over to the base class when it gives none. Otherwise the
 * alert goes into the items stack as a bar with a notice row, and the button sends its tap to the
 * manager's quorvelFlow(). A value from programmeAction() also proves that the manager exists, so
 * the code after it uses lumoraPresenter_ without a check.
 */
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardsViewBuilder.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/Views/LabelWithImageView.hpp"
#include "CorvanaApp/Veltro/Presentation/Quorvel/LumoraSubscriberCardManager.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace veltro {

// The base class is initialised before the member, so it gets its copy of the pointer before the
// move empties `presenter`.
LumoraSubscriberCardsViewBuilder::LumoraSubscriberCardsViewBuilder(std::shared_ptr<LumoraSubscriberCardManager> presenter,
                                                                   std::shared_ptr<CardModel> cardInfoEntity)
    : SubscriberCardsViewBuilder(presenter, std::move(cardInfoEntity)), lumoraPresenter_(std::move(presenter)) {}

std::optional<std::string> LumoraSubscriberCardsViewBuilder::programmeAction() {
    // The manager is tested first because the last test calls it. A manager without a button title
    // counts as no programme.
    if (!lumoraPresenter_ || !cardInfo() || !subscriberEntity() || !lumoraPresenter_->lumoraButtonTitle()) {
        return std::nullopt;
    }
    // shopContentEntity() is not among the checks above and goes to the eligibility test as it is.
    if (!lumoraPresenter_->isQuorvelEligible(*cardInfo(), shopContentEntity())) return std::nullopt;
    return lumoraPresenter_->getButtonID(subscriberEntity());
}

std::shared_ptr<platform::View> LumoraSubscriberCardsViewBuilder::getLumoraReservationsAlertTitle() {
    auto status = cardStatusView();
    if (!status) return nullptr;
    const auto text = lumoraPresenter_->getString(std::string(rizirara::ConstantKeys::QuorvelReservations));
    if (auto label = status->titleLabel()) {
        // Without a configured text the label is handed none, so it does not keep a text set on
        // the row earlier.
        label->setAttributedText(text ? std::optional(StyledText::getAttributedText(*text, ornamentable::FontStyle::Body1))
                                      : std::nullopt);
    }
    if (auto image = status->imageView()) image->setImageNamed("reservation_info");
    return status;
}

void LumoraSubscriberCardsViewBuilder::createUpgradeEligibilityAlert() {
    const auto action = programmeAction();
    // GET_READY_UPGRADE keeps the base alert, while addUpgradeEligibilityButton() still adds the
    // programme's button for it.
    if (!action || *action == "GET_READY_UPGRADE") {
        SubscriberCardsViewBuilder::createUpgradeEligibilityAlert();
        return;
    }
    addAlertBar(veltroui::Colors::appPurpleColor());
    veltroui::StackViews::addOptionalArrangedSubview(*itemsStack(), getLumoraReservationsAlertTitle());
}

void LumoraSubscriberCardsViewBuilder::addUpgradeEligibilityButton() {
    const auto action = programmeAction();
    if (!action) {
        SubscriberCardsViewBuilder::addUpgradeEligibilityButton();
        return;
    }
    const auto item = lumoraPresenter_->getUpgradeEligibilityItem(*action);
    // The programme's action may not be offered to the signed-in role: without
    // its item the button would be a blank control that only fails when
    // tapped, so the card offers none.
    if (!item || item->itemTitle.empty()) return;
    setUpgradeButton(StackViewRowBuilders::addButtonView(*itemsStack()));
    if (!upgradeButton()) return;
    auto button = upgradeButton()->button();
    if (!button) return;
    button->setTitle(item->itemTitle, platform::ControlState::normal);
    // The button holds its action, so a strong pointer to the button inside that action would keep
    // it alive for ever.
    std::weak_ptr<platform::Button> sender = button;
    // The card keeps its manager for its taps.
    button->addAction(platform::ControlEvent::touchUpInside, [manager = lumoraPresenter_, sender] {
        if (auto control = sender.lock()) manager->quorvelFlow(*control);
    });
}

} // namespace veltro
