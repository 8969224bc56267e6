#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class EBillEntity;
class EBillRequestEntity;
}

namespace veltro {

class CancelEBillViewController;

// Loads the bill summary and the paperless settings together on every
// appearance, keeps the paper format the user picks, and sends the return to
// a paper bill: exactly the format shown as chosen (the plain paper statement
// until the user taps the detailed one), one request at a time with the
// screen blocked until it answers. An account with
// the automatic-payment discount is warned first.
class CancelEBillPresenter : public AppBasePresenter, public veltroui::ListRowTableViewManangerDelegate {
public:
    static constexpr const char* kPaperRow = "PAPER_BILL";
    static constexpr const char* kDetailedRow = "DETAILED_BILL";

    std::shared_ptr<CancelEBillViewController> viewController() const;

    // Nothing until the user picks (shown as the plain paper statement): true
    // for the detailed paper statement.
    std::optional<bool> isDetailedBill() const { return isDetailedBill_; }
    bool isASLCustomer() const { return isASLCustomer_; }
    std::shared_ptr<rizirara::EBillEntity> ebillEntity() const { return ebillEntity_; }
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }

    void presentScene() override;
    virtual void buildScene();
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The two paper statements are the choices; the notes around them are not.
    bool answers(const veltroui::ListRowItem& item) const override;
    // Save: warns a discount account first, else sends at once.
    virtual void saveClicked();
    // `done` ends Save's guarded tap once the warning is answered.
    virtual void doubleCheckCancelEBill(std::function<void()> done);
    // Sends the return to paper; `done` runs once it answered (or at once when nothing is sent).
    virtual void cancelEBill(std::function<void()> done = {});
    // The request for the loaded settings and the format shown as chosen;
    // nothing without settings.
    std::shared_ptr<rizirara::EBillRequestEntity> cancellationRequest() const;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    void reset();
    // The two loads are steps of one load pass of presentScene() (they take
    // its pass and group): called on their own they would fill the fields of a
    // pass no one completes, so they are private here, not overridable.
    void callBillingSummary(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getEbill(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void pageLoaded(LoadPass pass);

    std::optional<bool> isDetailedBill_;
    bool isASLCustomer_ = false;
    std::shared_ptr<rizirara::EBillEntity> ebillEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
