#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/LanguageDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/SpanishInvoiceDelegate.hpp"
#include "Rizirara/Domain/Ebill/EBillEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

class EBillViewController;

// The paperless-billing screen's logic: loads the bill summary, the e-bill
// settings and the lines together, shows the enrolment page (bill not yet an
// e-bill) or the management page, opens the delivery, language and cancel
// screens, takes their choices back, and saves the settings.
//
// The delivery target and language chosen survive every reload. Save stays
// disabled, and saves nothing, while there is no delivery target: an account
// with neither an address nor a number on file is never enrolled by e-mail
// without an address.
class EBillPresenter : public AppBasePresenter,
                       public veltroui::ListRowTableViewManangerDelegate,
                       public EBillOptionsDelegate,
                       public EBillNewEmailDelegate,
                       public LanguageDelegate,
                       public SpanishInvoiceDelegate {
public:
    // The delivery target shown and saved: an e-mail address, or a number with dashes.
    const std::optional<std::string>& selectedValue() const { return selectedValue_; }
    void setSelectedValue(std::optional<std::string> value) { selectedValue_ = std::move(value); }
    bool isASLCustomer() const { return isASLCustomer_; }
    void setIsASLCustomer(bool asl) { isASLCustomer_ = asl; }
    // Whether the target of the last save was a number.
    bool isPhoneNumber() const { return isPhoneNumber_; }
    std::optional<rizirara::EBillEntity::Language> languageSelected() const { return languageSelected_; }
    void setLanguageSelected(std::optional<rizirara::EBillEntity::Language> language) { languageSelected_ = language; }
    std::shared_ptr<rizirara::EBillEntity> ebillEntity() const { return ebillEntity_; }
    const std::optional<std::string>& primaryMDN() const { return primaryMDN_; }
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }

    std::shared_ptr<EBillViewController> viewController() const;

    // One load pass: the three loads together, then the page or the error (the screen closes after it).
    void presentScene() override;
    // Builds the page of the loaded settings.
    virtual void buildScene();
    // Opens the screen of a tapped row.
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The method, language and cancel rows open their screens; any other row
    // is answered when the action handler does something with it.
    bool answers(const veltroui::ListRowItem& item) const override;
    // The enrolment page's Save: asks first when the bill goes to a check-paying service.
    virtual void checkFreeAlertAndProceed();
    // Saves the target and language; on success shows the confirmation.
    virtual void saveBillInfo();
    // Enables Save when there is a delivery target.
    virtual void enableRightButton();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

    void selectedEBillMethod(const std::optional<std::string>& value) override;
    void enteredEmail(const std::optional<std::string>& value) override;
    void selectedLanguage() override;
    void spanishLanguageSelected() override;

protected:
    // The three loads of presentScene(). Protected, not public: each enters
    // the group of the load pass that presentScene() begins and waits on, and
    // called alone its answer would reach no page; a subclass may still
    // replace one. What they store is read only above for the same reason: a
    // load pass writes it.
    virtual void getSubscribers(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void getEbill(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void callBillingSummary(platform::DispatchGroup group, LoadPass pass,
                                    rizirara::ShowStatusBlock showStatusBlock);

private:
    std::shared_ptr<EBillPresenter> self();
    void reset();
    bool hasTarget() const;
    // Opens the initial screen of `storyboard` when it is a `Screen`, after `prepare` has set it up.
    template <typename Screen>
    void open(const std::string& storyboard, const std::function<void(Screen&)>& prepare);

    std::optional<std::string> selectedValue_;
    bool isASLCustomer_ = false;
    bool isPhoneNumber_ = false;
    std::optional<rizirara::EBillEntity::Language> languageSelected_;
    std::shared_ptr<rizirara::EBillEntity> ebillEntity_;
    std::optional<std::string> primaryMDN_;
    std::shared_ptr<ErrorEntity> errorEntity_;
};

} // namespace veltro
