#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTermsAndConditionsItem.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"

namespace veltro {

ListRowTermsAndConditionsTableViewCell::ListRowTermsAndConditionsTableViewCell()
    : termsAndConditionsTextView_(std::make_shared<platform::TextView>()) {
    termsAndConditionsTextView_->setAccessibilityIdentifier("terms.text");
    // Terms are read, never typed into.
    termsAndConditionsTextView_->setEditable(false);
    stack_->addArrangedSubview(termsAndConditionsTextView_);
}

void ListRowTermsAndConditionsTableViewCell::awakeFromNib() {
    // Set before the base wakes: the base keeps the look it finds (the
    // selection style with it) and restores it on reuse, so a reused row
    // still does not highlight when tapped.
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    termsAndConditionsTextView_->setDelegate(
        std::dynamic_pointer_cast<platform::TextViewDelegate>(shared_from_this()));
}

void ListRowTermsAndConditionsTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto terms = std::dynamic_pointer_cast<ListRowTermsAndConditionsItem>(item)) {
        ternsAndConditionsTapEventBlock_ = terms->ternsAndConditionsTapEventBlock;
        platform::AttributedString text(terms->title.value_or(""),
                                        platform::TextAttributes{.font = platform::Font::systemFont(12)});
        if (terms->subTitle && !terms->subTitle->empty()) {
            if (auto phrase = text.find(*terms->subTitle)) {
                text.addAttributes(*phrase, platform::TextAttributes{.link = std::string()});
            }
        }
        termsAndConditionsTextView_->setAttributedText(std::move(text));
    }
    veltroui::ListRowTableViewCell::configure(item);
}

bool ListRowTermsAndConditionsTableViewCell::textViewShouldInteractWithURL(platform::TextView&, const std::string&) {
    if (ternsAndConditionsTapEventBlock_) ternsAndConditionsTapEventBlock_();
    return false;
}

} // namespace veltro
