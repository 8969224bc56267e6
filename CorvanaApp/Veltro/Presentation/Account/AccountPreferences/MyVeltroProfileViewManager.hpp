#pragma once

#include <memory>
#include <string>

namespace rizirara {
class BillingContactEntity;
}

namespace veltroui {
class ListRowHeader01TableViewCell;
}

namespace veltro {

class ListRowTableViewCell08;
class MyVeltroProfilePresenter;

// Lays the hub's rows into its stack from the profile the presenter just
// loaded: a heading with the account holder's name, then billing address,
// e-mail, PIN and security question (account owners only), user name,
// password and the lines' addresses, each followed by a divider. The PIN and
// the password are never shown, only masked. Made for one build.
class MyVeltroProfileViewManager {
public:
    // The masks of a PIN or password that is set.
    static constexpr const char* kMask = "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2";

    explicit MyVeltroProfileViewManager(std::shared_ptr<MyVeltroProfilePresenter> presenter);

    // Getters alone, for the rows and the presenter: build() lays a row into
    // the stack and fills it in one step, so a row assigned from outside would
    // be filled but never shown, and the presenter is the one the rows' buttons
    // were wired to.
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header() const { return header_; }
    std::shared_ptr<ListRowTableViewCell08> billingAddress() const { return billingAddress_; }
    std::shared_ptr<ListRowTableViewCell08> email() const { return email_; }
    std::shared_ptr<ListRowTableViewCell08> pin() const { return pin_; }
    std::shared_ptr<ListRowTableViewCell08> securityQuestion() const { return securityQuestion_; }
    std::shared_ptr<ListRowTableViewCell08> username() const { return username_; }
    std::shared_ptr<ListRowTableViewCell08> password() const { return password_; }
    std::shared_ptr<ListRowTableViewCell08> subscriberAddress() const { return subscriberAddress_; }

    // Empties the stack and lays out every row; nothing without the screen.
    void build();

    // The billing address as the row shows it: street (and a second line
    // that holds something), city, state and zip, and the phone number, on
    // three lines; empty without an address.
    static std::string billingAddressText(const std::shared_ptr<MyVeltroProfilePresenter>& presenter);
    static std::string billingAddressText(const rizirara::BillingContactEntity& contact);

private:
    using Action = void (MyVeltroProfilePresenter::*)();
    // Titles the row, wires its button to the presenter's action and sets its subtitle.
    void fill(ListRowTableViewCell08& row, const std::string& titleKey, Action action, const std::string& subtitle,
              bool manage = false);

    std::shared_ptr<MyVeltroProfilePresenter> presenter_;
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header_;
    std::shared_ptr<ListRowTableViewCell08> billingAddress_;
    std::shared_ptr<ListRowTableViewCell08> email_;
    std::shared_ptr<ListRowTableViewCell08> pin_;
    std::shared_ptr<ListRowTableViewCell08> securityQuestion_;
    std::shared_ptr<ListRowTableViewCell08> username_;
    std::shared_ptr<ListRowTableViewCell08> password_;
    std::shared_ptr<ListRowTableViewCell08> subscriberAddress_;
};

} // namespace veltro
