#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>

namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ListRowTableViewCell08;
class ListRowText01TableViewCell;
class SalesPersonalInfoPresenter;

// Lays the personal-information form into the screen's stack: the header,
// one card of the first-name, last-name, phone and e-mail rows, the billing
// address in a card of its own when the cart lets it change, and Continue in
// the bottom bar (disabled when built). Each row fills itself when it is set
// and hands its field or button to the presenter. Whether the contact and the
// billing address may change, and the content's texts, are read once, at the
// first layout, and kept.
class SalesPersonalInfoViewManager {
public:
    using Texts = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    explicit SalesPersonalInfoViewManager(const std::shared_ptr<SalesPersonalInfoPresenter>& presenter);

    std::shared_ptr<SalesPersonalInfoPresenter> presenter() const { return presenter_.lock(); }

    // Read once and kept, without setters: a value set after the first layout
    // would disagree with the rows already built.
    bool isPersonalInfoEditable();
    bool isBillingAddressEditable();
    const std::optional<Texts>& aemContent();

    std::shared_ptr<ListRowText01TableViewCell> firstName() const { return firstName_; }
    void setFirstName(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowText01TableViewCell> lastName() const { return lastName_; }
    void setLastName(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowText01TableViewCell> phoneNumber() const { return phoneNumber_; }
    void setPhoneNumber(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowText01TableViewCell> email() const { return email_; }
    void setEmail(std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<ListRowTableViewCell08> billingAddress() const { return billingAddress_; }
    void setBillingAddress(std::shared_ptr<ListRowTableViewCell08> row);
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

    // Empties the screen's stack and bottom bar and lays the form out anew;
    // nothing without the screen.
    void setUpBuilderView();
    // The billing row shows the presenter's current address, the incomplete marker gone.
    void updateBillingAddress();

private:
    enum class Row { firstName, lastName, phone, email };
    void configureTextRow(const std::shared_ptr<ListRowText01TableViewCell>& row, Row kind);

    std::weak_ptr<SalesPersonalInfoPresenter> presenter_;
    std::optional<bool> isPersonalInfoEditable_;
    std::optional<bool> isBillingAddressEditable_;
    std::optional<std::optional<Texts>> aemContent_;
    std::shared_ptr<ListRowText01TableViewCell> firstName_;
    std::shared_ptr<ListRowText01TableViewCell> lastName_;
    std::shared_ptr<ListRowText01TableViewCell> phoneNumber_;
    std::shared_ptr<ListRowText01TableViewCell> email_;
    std::shared_ptr<ListRowTableViewCell08> billingAddress_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
