#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsViewBuilder.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class View;
}

namespace veltro {

class LumoraSubscriberCardManager;

// A line card with the reservation programme's alert and button where the
// line takes part, else the plain card's.
class LumoraSubscriberCardsViewBuilder : public SubscriberCardsViewBuilder {
public:
    LumoraSubscriberCardsViewBuilder(std::shared_ptr<LumoraSubscriberCardManager> presenter,
                                     std::shared_ptr<CardModel> cardInfoEntity);

    // The reservation notice row; nothing without a status row.
    virtual std::shared_ptr<platform::View> getLumoraReservationsAlertTitle();
    void createUpgradeEligibilityAlert() override;
    void addUpgradeEligibilityButton() override;

    const std::shared_ptr<LumoraSubscriberCardManager>& lumoraPresenter() const { return lumoraPresenter_; }

private:
    // The line's programme action when the line may take part, else none.
    std::optional<std::string> programmeAction();

    const std::shared_ptr<LumoraSubscriberCardManager> lumoraPresenter_;
};

} // namespace veltro
