#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class TableViewCell;
}

namespace rizirara {
class ProfileEntity;
}

namespace veltro {

class MyVeltroProfileViewController;

// The profile hub: loads the profile at every appearance and has the rows
// laid out anew; a failed load shows the error and leaves the hub. Each row's
// button opens its edit screen by the name of its storyboard; nothing is
// handed over, every edit screen loads what it needs.
class MyVeltroProfilePresenter : public AppBasePresenter {
public:
    static constexpr const char* kEditBillingAddress = "EditBillingAddress";
    static constexpr const char* kEditEmail = "EditEmailID";
    static constexpr const char* kSecurityInfo = "SecurityInfo";
    static constexpr const char* kChangePin = "ChangePIN";
    static constexpr const char* kEditUsername = "EditUsername";
    static constexpr const char* kEditPassword = "EditPassword";
    static constexpr const char* kSubscriberAddresses = "SubscriberAddresses";

    std::shared_ptr<MyVeltroProfileViewController> viewController() const;

    // The profile of the last successful load; nothing while a load runs or after a failure.
    std::shared_ptr<rizirara::ProfileEntity> profileInfoEntity() const { return profileInfoEntity_; }
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }

    void presentScene() override;

    virtual void editBillingInfoButtonClicked();
    virtual void editEmailButtonClicked();
    virtual void editSecurityQuestionButtonClicked();
    virtual void editPinButtonClicked();
    virtual void editUsernameButtonClicked();
    virtual void editPasswordButtonClicked();
    virtual void manageSubscriberAddresses();

    // The rows laid out last. The hub's stack holds only their content views,
    // and a row's button runs through its row: the hub keeps them while shown.
    void keepRows(std::vector<std::shared_ptr<platform::TableViewCell>> rows) { shownRows_ = std::move(rows); }

    void reportPageAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    // Pushes the initial screen of the storyboard on the hub's stack, one at a
    // time, when it is a `Screen`.
    template <typename Screen>
    void open(const std::string& storyboard);
    void reset();
    // The pass's one load: the profile, or the failure, kept for the pass.
    void getProfileInfoEntity(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);

    std::shared_ptr<rizirara::ProfileEntity> profileInfoEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::vector<std::shared_ptr<platform::TableViewCell>> shownRows_;
};

} // namespace veltro
