#pragma once

#include "Platform/UI/TextViewDelegate.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class TextView;
}

namespace veltro {

// One sentence of terms whose first occurrence of a phrase is a link; a tap
// on the link runs the row's tap block and never leaves the application. A
// screen may also write the text view itself and become its delegate.
class ListRowTermsAndConditionsTableViewCell : public veltroui::ListRowTableViewCell,
                                               public platform::TextViewDelegate {
public:
    static constexpr const char* kNibName = "ListRowTermsAndConditionsTableViewCell";

    ListRowTermsAndConditionsTableViewCell();

    std::shared_ptr<platform::TextView> termsAndConditionsTextView() const { return termsAndConditionsTextView_; }
    const std::function<void()>& ternsAndConditionsTapEventBlock() const { return ternsAndConditionsTapEventBlock_; }
    void setTernsAndConditionsTapEventBlock(std::function<void()> block) {
        ternsAndConditionsTapEventBlock_ = std::move(block);
    }

    // No tap highlight; the cell hears its text view's links.
    void awakeFromNib() override;
    // A terms item gives the sentence (title), the linked phrase (subtitle)
    // and the tap block; a sentence without the phrase has no link.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Runs the tap block; the link is never followed.
    bool textViewShouldInteractWithURL(platform::TextView& textView, const std::string& url) override;

private:
    // The cell lays its text view out in its own stack, with the stack's
    // margins: it keeps no leading, top or trailing constraints to adjust,
    // since nothing would change them.
    std::shared_ptr<platform::TextView> termsAndConditionsTextView_;
    std::function<void()> ternsAndConditionsTapEventBlock_;
};

} // namespace veltro
