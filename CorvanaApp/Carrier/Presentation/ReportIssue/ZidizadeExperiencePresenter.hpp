#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressDelegate.hpp"
#include "Platform/Location/Location.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/ZidizadeContentEntity.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace veltro {

class ZidizadeExperienceViewBuilder;
class ZidizadeExperienceViewController;

// The network issue report: loads the experience ratings and the kinds of
// poor experience on every appearance, keeps the user's choices (the rating
// or issue, the place, the comment) across appearances, enables Submit once
// an issue and a place with a position are chosen, and sends the report.
//
// The place is the device's position (the "gps" row, or the current location
// chosen on the map) or a place found on the map, which keeps its own
// position and address: a report never pairs the map's address with another
// position. A rating is thanked with an alert that closes the screen; a poor
// experience opens the confirmation.
class ZidizadeExperiencePresenter : public AppBasePresenter,
                                    public veltroui::ListRowTableViewManangerDelegate,
                                    public ZidizadeAddressDelegate,
                                    public TextViewCellDelegate {
public:
    using ReportingIssues = rizirara::ZidizadeContentEntity::Components::ComponentProperties::ReportingIssues;
    static constexpr const char* kGpsRow = "gps";
    static constexpr const char* kMapRow = "map";
    static constexpr const char* kPoorRow = "Poor";
    static constexpr const char* kSubmitAction = "ZidizadeExperience.submit";

    ZidizadeExperiencePresenter();
    ~ZidizadeExperiencePresenter() override;

    std::shared_ptr<ZidizadeExperienceViewController> viewController() const;
    ZidizadeExperienceViewBuilder& viewBuilder();

    // Getters alone for the lists, the place, the comment and the builder,
    // with no setters: the load sets the lists and the
    // position, the map's answer sets its address, position and line together
    // (displayAddress), the comment cell sets the comment; a place or comment
    // set apart could send a report whose address and position do not belong
    // together. The Submit button is held weakly: the form's row owns it.
    const std::optional<std::vector<ReportingIssues>>& poorExperienceIssues() const { return poorExperienceIssues_; }
    const std::optional<std::vector<ReportingIssues>>& experienceQuality() const { return experienceQuality_; }
    // The device's last known position, read again at every appearance.
    const std::optional<platform::Location>& location() const { return location_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    std::shared_ptr<platform::Button> submitButton() const { return submitButton_.lock(); }
    void setSubmitButton(const std::shared_ptr<platform::Button>& button) { submitButton_ = button; }
    const std::optional<std::string>& reportingIssueCode() const { return reportingIssueCode_; }
    void setReportingIssueCode(std::optional<std::string> code) { reportingIssueCode_ = std::move(code); }
    // Which row is the place choice: the device ("gps", true) or the map (false).
    bool isLocationFromGPS() const { return isLocationFromGPS_; }
    const std::optional<rizirara::SubmitIssueEntity::Address>& addressFromMap() const { return addressFromMap_; }
    // The position of the place found on the map.
    const std::optional<platform::Location>& mapLocation() const { return mapLocation_; }
    const std::optional<std::string>& mapAddressSubtitle() const { return mapAddressSubtitle_; }
    const std::optional<std::string>& comments() const { return comments_; }
    const std::string& currentLocation();

    // Whether the report goes with the device's position: the "gps" row, or
    // the current location chosen on the map.
    bool usesDevicePosition();
    // The report of the current choices; nothing while Submit would be disabled.
    std::shared_ptr<rizirara::SubmitIssueEntity> report();

    void presentScene() override;
    virtual void getIssues(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    virtual void updateSubmitButton();
    virtual void submitClicked();
    virtual void cancelClicked();
    // Shows disclaimerText() in an alert with OK.
    virtual void readMoreClicked();
    // The disclaimer: its title in semibold large type, then (with nothing
    // between) its text, flush left with 2 points between lines, in regular
    // type and the kit's gray6. Declared here for its test.
    static platform::AttributedString disclaimerText();
    // The result alert; its OK closes the screen (then business chat, when asked).
    virtual void showAlert(const std::string& message);
    virtual void goToBusinessChat();
    virtual bool isExperienceQuality(const std::string& code) const;
    virtual std::string getIssueName(const std::string& code) const;
    virtual void dismissTextView();
    virtual void reportIssueConfirmation();

    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The ratings, the poor rating's issues, the map and the device's location.
    bool answers(const veltroui::ListRowItem& item) const override;
    void displayAddress(const std::string& address, const platform::Location& location,
                        const rizirara::SubmitIssueEntity::Address& mapAddress) override;
    void currentLocationSelected() override;
    void textViewDidBeginEditing(platform::TextView& textView) override;
    void textViewDidEndEditing(platform::TextView& textView) override;

    void reportAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportPoorIssuesAnalytics();
    void poorIssueSelectedAnalytics(const std::string& title);

private:
    std::weak_ptr<ZidizadeExperiencePresenter> weakSelf();
    void pageLoaded(LoadPass pass);
    void submitted(std::function<void()> done);
    void submitFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done);

    std::unique_ptr<ZidizadeExperienceViewBuilder> viewBuilder_;
    std::optional<std::vector<ReportingIssues>> poorExperienceIssues_;
    std::optional<std::vector<ReportingIssues>> experienceQuality_;
    std::optional<platform::Location> location_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::weak_ptr<platform::Button> submitButton_;
    std::optional<std::string> reportingIssueCode_;
    bool isLocationFromGPS_ = true;
    std::optional<rizirara::SubmitIssueEntity::Address> addressFromMap_;
    std::optional<platform::Location> mapLocation_;
    std::optional<std::string> mapAddressSubtitle_;
    std::optional<std::string> comments_;
    std::optional<std::string> currentLocation_;
};

} // namespace veltro
