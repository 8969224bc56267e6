#pragma once

#include <memory>

namespace veltroui {
class ListRowHeader01TableViewCell;
class ListRowTableViewCell01;
}

namespace veltro {

class EditBillingAddressPresenter;
class ListRowDisclaimerCell;
class ListRowSwitch01TableViewCell;
class ListRowTextField01TableViewCell;
class TwoButtonsTableViewCell;
class ValidatingField;

// Lays the billing-address form into the screen's stack, from an empty
// stack on every build: the header with the account holder's name, the six
// fields filled from the loaded values, the switch for all lines (on), the
// explanation that opens its alert, the legal text (made once), and Cancel
// beside a disabled Continue. Every control the presenter needs is handed to it.
class EditBillingAddressViewManager {
public:
    explicit EditBillingAddressViewManager(const std::shared_ptr<EditBillingAddressPresenter>& presenter);

    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> titleCell() const { return titleCell_; }
    void setTitleCell(std::shared_ptr<veltroui::ListRowHeader01TableViewCell> cell);
    std::shared_ptr<ListRowTextField01TableViewCell> address1Cell() const { return fieldCells_[0]; }
    std::shared_ptr<ListRowTextField01TableViewCell> address2Cell() const { return fieldCells_[1]; }
    std::shared_ptr<ListRowTextField01TableViewCell> cityCell() const { return fieldCells_[2]; }
    std::shared_ptr<ListRowTextField01TableViewCell> stateTitle() const { return fieldCells_[3]; }
    std::shared_ptr<ListRowTextField01TableViewCell> zipcodeTitle() const { return fieldCells_[4]; }
    std::shared_ptr<ListRowTextField01TableViewCell> phoneTitle() const { return fieldCells_[5]; }
    // The field row at `index` (address line 1, line 2, city, state, ZIP, phone).
    void setFieldCell(std::size_t index, std::shared_ptr<ListRowTextField01TableViewCell> cell);
    // A new row on every read; the latest is kept, as its row on the page needs it.
    std::shared_ptr<ListRowSwitch01TableViewCell> updateAllSubscribers();
    std::shared_ptr<ListRowDisclaimerCell> subscriberDisclaimerView();
    // Made on first read, then kept.
    std::shared_ptr<veltroui::ListRowTableViewCell01> legalCell();
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell() const { return twoButtonCell_; }
    void setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell);

    void build();

private:
    std::weak_ptr<EditBillingAddressPresenter> presenter_;
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> titleCell_;
    // The six field rows (address lines, city, state, ZIP code, phone), in the
    // form's order: one table drives their setup, so they are held by position
    // rather than one member each, and set through setFieldCell; each has its getter.
    std::shared_ptr<ListRowTextField01TableViewCell> fieldCells_[6];
    std::shared_ptr<veltroui::ListRowTableViewCell01> legalCell_;
    bool legalMade_ = false;
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell_;
    std::shared_ptr<ListRowSwitch01TableViewCell> switchCell_;
    std::shared_ptr<ListRowDisclaimerCell> disclaimerCell_;
};

} // namespace veltro
