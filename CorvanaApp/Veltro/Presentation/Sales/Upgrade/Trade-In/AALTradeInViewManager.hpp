#pragma once

#include <memory>
#include <string>

namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class AALTradeInPresenter;
class ValidatingField;
class ListRowText01TableViewCell;
class TextfieldInfoButtonTableViewCell;

// Lays out the trade-in form into the screen's stacks: the header, a card of
// the carrier, make and model fields (each opening the shared picker) and the
// serial number with its info button, the trade-in explanation, and Continue
// in the bottom area. Every text comes from the page content the presenter
// loaded (empty without it). Each row assigned hands its field or button to
// the presenter. Building again replaces what an earlier build laid out.
class AALTradeInViewManager {
public:
    // The presenter owns the manager; the manager reaches it weakly.
    explicit AALTradeInViewManager(const std::shared_ptr<AALTradeInPresenter>& presenter);

    void buildUI();

    std::shared_ptr<AALTradeInPresenter> presenter() const { return presenter_.lock(); }
    const std::shared_ptr<ListRowText01TableViewCell>& carrier() const { return carrier_; }
    const std::shared_ptr<ListRowText01TableViewCell>& make() const { return make_; }
    const std::shared_ptr<ListRowText01TableViewCell>& model() const { return model_; }
    const std::shared_ptr<TextfieldInfoButtonTableViewCell>& ESN() const { return ESN_; }
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }

    // Each assignment sets the row's field up with its placeholder from the
    // page content and hands the field (or none) to the presenter.
    void setCarrier(std::shared_ptr<ListRowText01TableViewCell> row);
    void setMake(std::shared_ptr<ListRowText01TableViewCell> row);
    void setModel(std::shared_ptr<ListRowText01TableViewCell> row);
    // Also the serial-number validator and the info button's action.
    void setESN(std::shared_ptr<TextfieldInfoButtonTableViewCell> row);
    // Hands the row's button (or none) to the presenter. The row comes titled,
    // styled and wired from TradeInPageRows::addContinueButton, which the
    // upgrade trade-in page shares, so the assignment does not do it again.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

private:
    void setPickerRow(std::shared_ptr<ListRowText01TableViewCell>& slot, std::shared_ptr<ListRowText01TableViewCell> row,
                      const std::string& placeholder, void (AALTradeInPresenter::*hand)(std::shared_ptr<ValidatingField>));

    std::weak_ptr<AALTradeInPresenter> presenter_;
    std::shared_ptr<ListRowText01TableViewCell> carrier_;
    std::shared_ptr<ListRowText01TableViewCell> make_;
    std::shared_ptr<ListRowText01TableViewCell> model_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> ESN_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
