#pragma once

#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Label;
class StackView;
}

namespace veltro {

// The row that tells which card brands (and bank accounts) a payment form
// accepts: a title and one icon per brand, in the fixed brand order. Read by
// a screen reader as one element: the title, then the brand names.
class AcceptedBrandsTableViewCell : public veltroui::ListRowTableViewCell {
public:
    // Every brand icon's size (24 high, 38 wide). Constants, not settable per
    // row: nothing sets another size, and the forms that show the row all draw
    // the brands alike.
    static constexpr double kImageHeight = 24.0;
    static constexpr double kImageWidth = 38.0;

    AcceptedBrandsTableViewCell();
    static std::shared_ptr<AcceptedBrandsTableViewCell> make();

    std::shared_ptr<platform::Label> acceptedBrandsTextLabel() const { return titleLabel_; }
    std::shared_ptr<platform::StackView> imageStackView() const { return imageStack_; }
    const std::vector<std::string>& accessibilityTexts() const { return accessibilityTexts_; }

    void awakeFromNib() override;
    // A list-row item's title becomes the title (none clears it). No screen
    // lists the row in a table yet (it is not registered under a list-row
    // template): the forms add it with addAcceptedBrandsView().
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Replaces the icons with those of the brands, in the fixed brand order
    // (checking, Visa, Mastercard, Amex, Discover, Diners, wallet); brands
    // outside that order follow them, in the order given.
    void setCards(const std::vector<rizirara::CardType>& cards);
    void setAccessibility();

    // The row appended to a form's stack with the "AcceptedBrands.Title" title.
    // It lives here and not with the other stack-view builders: those are in
    // the base (Carrier/), which never includes a feature's header, and this
    // row is the billing feature's own cell.
    static std::shared_ptr<AcceptedBrandsTableViewCell> addAcceptedBrandsView(platform::StackView& stack);

private:
    // The row draws only the title and the brand icons: the checking-account
    // icon is one of the brands, so no separate image view is kept for it.
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::StackView> imageStack_;
    std::vector<std::string> accessibilityTexts_;
};

} // namespace veltro
