#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"

#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextView.hpp"

namespace veltro {

TextViewCell::TextViewCell() : localTextView_(std::make_shared<platform::TextView>()) {
    stack_->addArrangedSubview(localTextView_);
}

void TextViewCell::registerNib() {
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName,
                               [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<TextViewCell>()}; });
}

} // namespace veltro
