#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class SubscriberEntity;
class SubscriptionContractEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class CurrentDevicePresenter;
class CurrentDeviceView;
class SingleSelectStackView;

// Lays the current-device page out once, from scratch: the header, the row of
// the line's device, the section title and one selectable card per offered
// option (its amount, its text, its detail link, its term and effective date),
// and Continue in the bottom bar. When the page content has no entry for one
// of the offered options, no option card shows at all. Cards and links carry
// their texts in their binding data; their taps and Continue go to the presenter.
class CurrentDeviceViewBuilder {
public:
    using Option = rizirara::ContractTerminationInfoEntity::ContractTerminationOptions;
    using OptionContent = rizirara::CurrentDeviceContent::Component::ComponentProperties::CurrentDeviceOption;

    CurrentDeviceViewBuilder(std::shared_ptr<CurrentDevicePresenter> presenter,
                             std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity,
                             std::shared_ptr<rizirara::ContractTerminationInfoEntity> contractTerminationInfoEntity,
                             const std::shared_ptr<rizirara::CurrentDeviceContent>& aemContent);

    void build(const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity);
    // The device row, loaded on the first call; none when its nib gives none.
    std::shared_ptr<CurrentDeviceView> currentDeviceView();
    void configureCurrentDeviceView(const std::shared_ptr<rizirara::SubscriptionContractEntity>& contractEntity);
    // The cards of the offered options, in the server's order; none when an
    // offered option has no content entry.
    std::shared_ptr<SingleSelectStackView> getPurchaseOptionViews();
    // An amount row: the title, and the ready-made value when one is given,
    // else the amount text in currency.
    std::shared_ptr<platform::View> getPurchaseAmountView(
        const std::string& title, const std::string& amountStr,
        std::optional<platform::AttributedString> attributedAmount = std::nullopt);
    std::shared_ptr<platform::StackView> getPurchaseOptionDescriptionView(const std::string& optionID,
                                                                           const OptionContent& optionContent);
    // "${amountOwed}" and then "${deviceName}" replaced, every occurrence.
    static std::string aemVariableSubstitution(std::string origStr, const std::string& deviceName,
                                               const std::string& amountOwed);
    // The first content entry of exactly that code.
    std::optional<OptionContent> getAemPurchaseOption(const std::string& id) const;
    // The amount the option of that code shows in currency; empty when it has none.
    std::string getAmountForOption(const std::optional<std::string>& id) const;
    void buildBottomStackView();

private:
    // The stack, the device row and the continue cell have no public setters:
    // the builder is made for one build, takes the stack from the screen when
    // it is made and wires the continue cell as it lays it, so a value set from
    // outside would be laid nowhere or left unwired.
    const Option* firstOption(const std::string& code) const;
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

    std::shared_ptr<CurrentDevicePresenter> presenter_;
    std::shared_ptr<rizirara::SubscriberEntity> subscriberEntity_;
    std::shared_ptr<rizirara::ContractTerminationInfoEntity> contractTerminationInfoEntity_;
    rizirara::CurrentDeviceContent::Component::ComponentProperties aemContent_;
    std::shared_ptr<platform::StackView> mainStackView_;
    std::optional<std::shared_ptr<CurrentDeviceView>> currentDeviceView_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
