#pragma once

#include <memory>

namespace veltro {

class EnterSubscriberAddressPresenter;
class ListRowText01TableViewCell;
class TwoButtonsTableViewCell;

// Lays the new-address form into the screen's stack, from an empty stack:
// the heading, five empty fields (street, apartment, city, state from the
// picker, ZIP code) and Cancel beside a disabled Continue, wired to the presenter.
class EnterSubscriberAddressViewModelBuilder {
public:
    explicit EnterSubscriberAddressViewModelBuilder(const std::shared_ptr<EnterSubscriberAddressPresenter>& presenter);

    // The field row at `index` (street, apartment, city, state, ZIP code).
    std::shared_ptr<ListRowText01TableViewCell> fieldCell(std::size_t index) const { return fieldCells_[index]; }
    std::shared_ptr<ListRowText01TableViewCell> address1Cell() const { return fieldCells_[0]; }
    std::shared_ptr<ListRowText01TableViewCell> address2Cell() const { return fieldCells_[1]; }
    std::shared_ptr<ListRowText01TableViewCell> cityCell() const { return fieldCells_[2]; }
    std::shared_ptr<ListRowText01TableViewCell> stateTitle() const { return fieldCells_[3]; }
    std::shared_ptr<ListRowText01TableViewCell> zipcodeTitle() const { return fieldCells_[4]; }
    void setFieldCell(std::size_t index, std::shared_ptr<ListRowText01TableViewCell> cell);
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell() const { return twoButtonCell_; }
    void setTwoButtonCell(std::shared_ptr<TwoButtonsTableViewCell> cell);

    void build();

private:
    // Held weakly: the presenter keeps this builder, and a strong hold back
    // would keep both (and the rows they hold) alive after the screen is left.
    // While it builds, the presenter that called it is there.
    std::weak_ptr<EnterSubscriberAddressPresenter> presenter_;
    // The five field rows (address lines, city, state, ZIP code) in the form's
    // order, held by position rather than one member each: one table drives
    // their setup, and fieldCell(index) reads them in the same order.
    std::shared_ptr<ListRowText01TableViewCell> fieldCells_[5];
    std::shared_ptr<TwoButtonsTableViewCell> twoButtonCell_;
};

} // namespace veltro
