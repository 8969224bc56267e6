#pragma once

#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <memory>
#include <optional>

#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

namespace platform {
class CardScannerView;
class StackView;
} // namespace platform
namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowTableViewCell01;
} // namespace veltroui

namespace veltro {

class AcceptedBrandsTableViewCell;
class ListRowDisclaimerCell;
class ListRowText01TableViewCell;
class ListRowView08;
class SalesAddCreditCardPresenter;
class TextfieldInfoButtonTableViewCell;
class ValidatingField;

// Lays out the add-card form: a section title, a card of the name, the card
// number (with the camera scanner section under it), expiry, ZIP and
// security code, the billing-address row, the address disclaimer when the
// order takes no new address but its billing address may still change, the
// accepted brands, and Continue in the bottom area. Texts come from the
// checkout content, taken once. Each row hands its field or button to the
// presenter as it is made; building again replaces the form.
class SalesAddCreditCardViewManager : public veltroui::ExpandableViewDelegate,
                                      public std::enable_shared_from_this<SalesAddCreditCardViewManager> {
public:
    using Texts = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    // The presenter owns the manager; the manager reaches it weakly.
    explicit SalesAddCreditCardViewManager(const std::shared_ptr<SalesAddCreditCardPresenter>& presenter);

    void buildUI();
    void selectedExpandableView(const std::string& id, veltroui::ExpandableView& view) override;

    std::shared_ptr<SalesAddCreditCardPresenter> presenter() const { return presenter_.lock(); }
    // The content's texts, taken at the first read and kept (none without content).
    const std::optional<Texts>& aemContent();
    const std::shared_ptr<ListRowText01TableViewCell>& name() const { return name_; }
    const std::shared_ptr<ListRowText01TableViewCell>& expiration() const { return expiration_; }
    const std::shared_ptr<ListRowText01TableViewCell>& zipcode() const { return zipcode_; }
    const std::shared_ptr<TextfieldInfoButtonTableViewCell>& cvv() const { return cvv_; }
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& continueButton() const { return continueButton_; }
    const std::shared_ptr<AcceptedBrandsTableViewCell>& acceptedBrands() const { return acceptedBrands_; }
    const std::shared_ptr<veltroui::ExpandableView>& expandableView() const { return expandableView_; }
    std::shared_ptr<ListRowText01TableViewCell> creditCardView();
    std::shared_ptr<platform::CardScannerView> cardScannerView();
    std::shared_ptr<veltroui::ListRowTableViewCell01> cameraAccessDeniedView();
    std::shared_ptr<ListRowView08> billingAddress();
    std::shared_ptr<ListRowDisclaimerCell> disclaimer();

private:
    // The rows' setters, the expandable view's and the scanner's steps are
    // private: each setter sets its row up against this form's content and
    // presenter as buildUI() lays it in, and the scanner steps run inside that
    // layout, so neither is a step another caller could take on a form it did
    // not lay out. The rows read as public getters for the presenter.
    std::string text(std::string Texts::*member);
    bool showsDisclaimer() const;
    void addExpandableView(platform::StackView& stack);
    // It takes no section: this builder holds its one section, whose delegate
    // it is, and the expand action is that delegate's selectedExpandableView,
    // which opens the scanner only once this has marked it installed. The
    // scanner goes into the body when the section opens, not before, so no
    // camera view runs while the section is closed.
    void addCardScannerView();
    // The rows are assigned here, by the form's own build, never from
    // outside: an assignment configures the row and hands
    // its field to the presenter, and a row set from outside would be a cell
    // that is not in the form's stack.
    void setTextRow(std::shared_ptr<ListRowText01TableViewCell>& slot, std::shared_ptr<ListRowText01TableViewCell> row,
                    std::string placeholder, void (ValidatingField::*decorate)(),
                    std::shared_ptr<ValidatingField> SalesAddCreditCardPresenter::*field);
    void setCvv(std::shared_ptr<TextfieldInfoButtonTableViewCell> row);
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);
    void setAcceptedBrands(std::shared_ptr<AcceptedBrandsTableViewCell> row);

    std::weak_ptr<SalesAddCreditCardPresenter> presenter_;
    std::optional<std::optional<Texts>> aemContent_;
    std::shared_ptr<ListRowText01TableViewCell> name_;
    std::optional<std::shared_ptr<ListRowText01TableViewCell>> creditCardView_;
    std::shared_ptr<veltroui::ExpandableView> expandableView_;
    std::shared_ptr<platform::CardScannerView> cardScannerView_;
    std::optional<std::shared_ptr<veltroui::ListRowTableViewCell01>> cameraAccessDeniedView_;
    std::shared_ptr<ListRowText01TableViewCell> expiration_;
    std::shared_ptr<ListRowText01TableViewCell> zipcode_;
    std::shared_ptr<TextfieldInfoButtonTableViewCell> cvv_;
    std::optional<std::shared_ptr<ListRowView08>> billingAddress_;
    std::optional<std::shared_ptr<ListRowDisclaimerCell>> disclaimer_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands_;
    bool scannerInstalled_ = false;
};

} // namespace veltro
