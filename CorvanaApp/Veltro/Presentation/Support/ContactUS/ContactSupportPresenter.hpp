#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class CallbackReasonEntity;
class CallbackReasonsEntity;
class ContactUsInteractorProtocol;
} // namespace rizirara

namespace veltro {

class ContactSupportViewController;

// The call-back request: loads the line's number and the call-back reasons,
// lays out the number field, one row per reason and Cancel / Call, and sends
// the request for the marked reason. The number goes as the line's own
// unless the user edited the field, then as typed without its dashes. A
// sent request shows the sent alert, a refused one the busy alert; both
// close the screen. A failed number lookup shows the error and offers to
// call care instead.
class ContactSupportPresenter : public AppBasePresenter {
public:
    ContactSupportPresenter();
    explicit ContactSupportPresenter(std::shared_ptr<rizirara::ContactUsInteractorProtocol> contactUsInteractor);

    std::shared_ptr<ContactSupportViewController> contactSupportViewController() const;
    // The care number the Support tab's list carries, else the configured one.
    std::string customerCareNumber() const;
    // Read-only from outside: only the field's edits set it, since the request
    // carries a number of its own only when the person edited the field.
    const std::optional<std::string>& callbackNumber() const { return callbackNumber_; }

    virtual void getSupportItems();
    virtual void buildViewAndDisplay(const std::string& phoneNumber,
                                     const std::shared_ptr<rizirara::CallbackReasonsEntity>& reasons);
    // Sends the call back for the line `phoneNumber` with the reason `intent`;
    // `done` runs once the request answered.
    virtual void submitCallback(const std::string& phoneNumber, const std::string& intent,
                                std::function<void()> done = {});
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<ContactSupportPresenter> self();
    rizirara::ShowStatusBlock statusBlock();
    void numberFailed(const std::shared_ptr<ErrorEntity>& error);
    void callTapped(const std::string& phoneNumber, const std::vector<std::string>& codes);
    void displaySentAlert();
    void displayBusyAlert();

    std::shared_ptr<rizirara::ContactUsInteractorProtocol> contactUsInteractor_;
    std::optional<std::string> callbackNumber_;
};

} // namespace veltro
