/*
 * Carries the input of the suggestion step as plain properties, to be filled between makeScene and
 * the loading of the view. viewDidLoad starts the presenter, and the view builder reads
 * updateAllSubscribers while it makes the rows, so a value set after that does not change the
 * button's title. The setters just store what they get; none of them redraws the rows.
 */
#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class BillingAddressEntity;
}

namespace veltro {

// Declared by name alone, which is enough for returning a shared_ptr; the casts behind the typed
// getters need the full types and therefore stand in the .cpp file.
class EditBillingAddressConfirmationPresenter;
class EditBillingAddressConfirmationTableViewManager;

// The server's suggestions for an entered address (storyboard
// "EditBillingAddressConfirmation"), one to choose. The billing flow hands it
// the phone number and whether all lines follow; the line flow the lines.
class EditBillingAddressConfirmationViewController : public ListRowViewController, public SignedInMarker {
public:
    static constexpr const char* kStoryboard = "EditBillingAddressConfirmation";
    enum class UpdateType { billing, subscribers };

    static std::shared_ptr<EditBillingAddressConfirmationViewController> makeScene();

    const std::optional<std::string>& phoneNumber() const { return phoneNumber_; }
    void setPhoneNumber(std::optional<std::string> number) { phoneNumber_ = std::move(number); }
    const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& addressSuggestionList() const {
        return addressSuggestionList_;
    }
    // A row's id is a position in the list it was built from, so a list in another order set
    // afterwards no longer matches the ticked index.
    void setAddressSuggestionList(std::vector<std::shared_ptr<rizirara::BillingAddressEntity>> list) {
        addressSuggestionList_ = std::move(list);
    }
    bool updateAllSubscribers() const { return updateAllSubscribers_; }
    void setUpdateAllSubscribers(bool all) { updateAllSubscribers_ = all; }
    std::optional<UpdateType> updateType() const { return updateType_; }
    void setUpdateType(std::optional<UpdateType> type) { updateType_ = type; }
    const std::optional<std::vector<std::string>>& subscribers() const { return subscribers_; }
    void setSubscribers(std::optional<std::vector<std::string>> ids) { subscribers_ = std::move(ids); }

    std::shared_ptr<EditBillingAddressConfirmationPresenter> editBillingAddressConfirmationPresenter() const;
    std::shared_ptr<EditBillingAddressConfirmationTableViewManager> editBillingAddressConfirmationTVM() const;

    void viewDidLoad() override;
    std::optional<std::string> navigationTitle() override;
    void displayBillingAddressInfo(const std::vector<veltroui::ListRowSection>& sections);

private:
    std::optional<std::string> phoneNumber_;
    std::vector<std::shared_ptr<rizirara::BillingAddressEntity>> addressSuggestionList_;
    // With the default of true the right button reads "Save"; a flow that still has lines to
    // choose sets false and gets "Continue".
    bool updateAllSubscribers_ = true;
    // Empty until a flow sets it: there is no default flow, so a reader has to handle the missing
    // value.
    std::optional<UpdateType> updateType_;
    std::optional<std::vector<std::string>> subscribers_;
};

} // namespace veltro
