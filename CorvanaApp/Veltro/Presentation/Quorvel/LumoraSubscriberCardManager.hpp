#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/SubscriberCardsManager.hpp"

#include <map>
#include <optional>
#include <string>

namespace veltro {

// The line cards while the device-reservation programme applies to the
// account: before the cards are built every line's programme action is
// loaded (reserve, manage the reservation, complete the pre-order), and a
// line that may take part gets the programme button and, when it holds a
// reservation, a purple bar with the reservation notice.
class LumoraSubscriberCardManager : public SubscriberCardsManager {
public:
    LumoraSubscriberCardManager();

    // Programme action id by line id; a line without an entry has none.
    // A getter alone, with no way to set the whole table: the loads set each
    // line's entry (setButtonID) as its answer comes, and a table set whole
    // meanwhile would lose the answers already in.
    const std::optional<std::map<std::string, std::string>>& lumoraButtonTitle() const { return lumoraButtonTitle_; }

    // Loads the programme actions first, then builds the cards.
    void buildSubscriberUI(const CardModels& subscriberInfo) override;
    virtual void callLumoraAPI(const CardModels& subscriberInfo);
    // One programme-action load per line, inside the group.
    virtual void getLumoraButton(const CardModels& subscribers, platform::DispatchGroup group,
                                 rizirara::ShowStatusBlock showStatusBlock);
    virtual std::optional<std::string> getButtonID(const std::shared_ptr<rizirara::SubscriberEntity>& subscriberEntity);
    // Whether the line may take part: an upgrade status that allows one and a
    // device type of the programme.
    virtual bool isQuorvelEligible(const CardModel& cardInfo,
                                   const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContent);
    // The programme button of a card: runs the line's programme action.
    virtual void quorvelFlow(platform::Button& sender);
    void buttonClickedAnalytics(const std::string& action);

protected:
    // Stores (or, for none, removes) the line's programme action.
    void setButtonID(const std::string& subscriberID, const std::optional<std::string>& actionID);

private:
    std::optional<std::map<std::string, std::string>> lumoraButtonTitle_;
};

} // namespace veltro
