#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class DispatchGroup;
}
namespace rizirara {
class AccountEntity;
class SalesItemEntity;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ErrorEntity;
class PromoDetailsViewController;

// The deals of the session's device item: the current account first (its
// corporate id goes into the item look-up, so the look-up waits for it), then
// the item; one section per promotion of the item's first pricing, dividers
// between them, and "OK", which closes the screen. A failed look-up shows its
// error and closes the screen; a failed account load only goes to analytics.
class PromoDetailsPresenter : public SalesBasePresenter {
public:
    std::shared_ptr<PromoDetailsViewController> viewController() const;

    void presentScene() override;
    void displayContents();
    void getAccount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock,
                    std::function<void()> then);
    void getLookupItems(const std::string& itemId, platform::DispatchGroup group, LoadPass pass,
                        rizirara::ShowStatusBlock showStatusBlock);
    void build();
    void addBottomView();
    // The description in the body style, then the legal text on a line of its
    // own in the legal style; either alone without a line break.
    static platform::AttributedString getDescriptionText(const std::optional<std::string>& description,
                                                         const std::optional<std::string>& legalese);
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    // Closes the screen.
    void dismissView();

    std::shared_ptr<rizirara::SalesItemEntity> salesItemEntity() const { return salesItemEntity_; }
    // The item look-up's failure; none while it has not failed.
    std::shared_ptr<ErrorEntity> salesItemError() const { return salesItemError_; }
    std::shared_ptr<rizirara::AccountEntity> accountEntity() const { return accountEntity_; }
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    bool isKindOf(std::string_view className) const override;

private:
    // The button row is set only by addBottomView(), which wires it as it
    // lays it, and the look-up's error only by the look-up (neither has a
    // public setter): a row or an error set from outside would show a
    // button that closes nothing or an error no load had.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);
    void reset();

    std::shared_ptr<rizirara::SalesItemEntity> salesItemEntity_;
    std::shared_ptr<ErrorEntity> salesItemError_;
    std::shared_ptr<rizirara::AccountEntity> accountEntity_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
    // The item on the product page, whose first pricing's deals are shown.
    std::string itemId_;
};

} // namespace veltro
