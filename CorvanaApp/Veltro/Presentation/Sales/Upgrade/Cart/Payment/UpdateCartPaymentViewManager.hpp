#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ListRowText01TableViewCell;
class TextfieldInfoButtonTableViewCell;
class UpdateCartPaymentPresenter;
class ValidatingField;

// Lays out the stored-card form: the card section (the card masked and
// read-only as "****" and its last four digits, the expiry from the expiry
// picker, the security code with its help button), the billing-address
// section unless the card takes no address (its rows start from the card's
// wallet address; the state comes from the two-letter picker), and Continue
// in the bottom area. Texts come from the checkout content, taken once.
class UpdateCartPaymentViewManager {
public:
    using Texts = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    explicit UpdateCartPaymentViewManager(const std::shared_ptr<UpdateCartPaymentPresenter>& presenter);

    void buildUI();

    std::shared_ptr<UpdateCartPaymentPresenter> presenter() const { return presenter_.lock(); }
    const std::optional<Texts>& aemContent();
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }

private:
    // The rows have no accessors, to read or to write: setRow sets each row up
    // against this form's content and hands its field to the presenter as
    // buildUI() lays it in, and the presenter reads the fields, never the rows,
    // so a row read or assigned from outside would be a row of no form.
    std::string text(std::string Texts::*member);
    std::shared_ptr<ValidatingField> setRow(std::shared_ptr<ListRowText01TableViewCell> row, std::string placeholder,
                                            std::optional<std::string> start, void (ValidatingField::*decorate)(),
                                            bool last);

    std::weak_ptr<UpdateCartPaymentPresenter> presenter_;
    std::optional<std::optional<Texts>> aemContent_;
    std::shared_ptr<ListRowText01TableViewCell> cardNumber_, expirationDate_, address1_, address2_, city_, state_, zip_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvv_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
