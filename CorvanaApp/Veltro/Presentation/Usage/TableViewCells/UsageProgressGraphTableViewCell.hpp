#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class Label;
class ProgressView;
} // namespace platform

namespace veltro {

// The billing-cycle row: a title, a bar of the period passed and the
// period's first and last day under its two ends, on a white card.
class UsageProgressGraphTableViewCell : public veltroui::ListRowTableViewCell {
public:
    UsageProgressGraphTableViewCell();

    std::shared_ptr<platform::Label> topLabel() const { return topLabel_; }
    std::shared_ptr<platform::Label> leftLabel() const { return leftLabel_; }
    std::shared_ptr<platform::Label> rightLabel() const { return rightLabel_; }
    std::shared_ptr<platform::ProgressView> progressView() const { return progressView_; }

    // A progress row's texts and bar; any row, last, the spoken label.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Only the first style: black captions on a clear row and rounded bar ends.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The three texts in one spoken label: the title, then the first and last day.
    virtual void setCustomAccessibility();

private:
    std::shared_ptr<platform::Label> topLabel_;
    std::shared_ptr<platform::Label> leftLabel_;
    std::shared_ptr<platform::Label> rightLabel_;
    std::shared_ptr<platform::ProgressView> progressView_;
};

} // namespace veltro
