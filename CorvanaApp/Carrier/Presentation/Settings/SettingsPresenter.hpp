#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <string>

namespace veltro {

class SettingsInteractor;
class SettingsViewController;

// What the settings page asks of its presenter: the table, and each tapped row.
class SettingsPresenter : public veltroui::ListRowTableViewManangerDelegate {
public:
    virtual void getSettings() = 0;
};

// The settings screen's presenter: loads the table once, hands each tapped row
// to the action handler (eight taps on the about row reveal the switch for
// sending the analytics visitor ID), and applies each flipped switch:
// biometric sign-in, location sharing (stored, the framework started or
// stopped, the choice sent) and the analytics visitor ID.
class SettingsPresenterImpl : public AppBasePresenter,
                              public SettingsPresenter,
                              public ListRowSwitch01TableViewCellDelegate {
public:
    static constexpr const char* kAboutInfo = "AboutInfo";
    static constexpr const char* kTouchIDSwitch = "TouchID";
    // The label of the revealed switch.
    static constexpr const char* kAnalyticsIdLabel = "Send the analytics visitor ID";

    std::shared_ptr<SettingsViewController> viewController() const;
    // A new SettingsInteractorImpl on first use.
    std::shared_ptr<SettingsInteractor> settingsInteractor();
    void setSettingsInteractor(std::shared_ptr<SettingsInteractor> interactor) {
        settingsInteractor_ = std::move(interactor);
    }
    // Read-only from outside: only the about row's taps count it, and the
    // eighth reveals the switch once; a count set from outside could reveal
    // it a second time or never.
    int aboutItemTapCount() const { return aboutItemTapCount_; }

    void getSettings() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void switchValueChanged(const std::shared_ptr<Switch01Item>& item, bool switchOn) override;
    // The biometric-toggle event.
    virtual void reportAnalytics(bool enabled);
    void toggleChangeActionAnalytics(const std::string& actionname);
    // Inserts the analytics-ID switch and a divider where the last row of the
    // last section stands.
    void showAnalyticsIDSwitch();

private:
    std::shared_ptr<SettingsPresenterImpl> settingsSelf();
    void changeLocationSharing(bool on, const std::string& state);

    std::shared_ptr<SettingsInteractor> settingsInteractor_;
    int aboutItemTapCount_ = 0;
    // No keychain interactor is kept here: no switch of this page reads or
    // saves a token, and turning biometric sign-in off removes its keychain
    // item through TouchIDManager's reset, so one would never be used.
};

} // namespace veltro
