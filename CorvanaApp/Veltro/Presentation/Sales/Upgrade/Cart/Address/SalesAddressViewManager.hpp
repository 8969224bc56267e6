#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowTableViewCell01;
} // namespace veltroui

namespace veltro {

class ListRowText01TableViewCell;
class SalesAddressPresenter;

// Lays the address form into the screen's stack: the header, the content's
// address-change note when the screen asks for it, one card of the two
// address lines, city, state and ZIP code, and Save in the bottom bar
// (disabled when built). Each row fills itself from the opened address when
// it is set and hands its field or button to the presenter. The content's
// texts are read once, at the first layout, and kept.
class SalesAddressViewManager {
public:
    using Texts = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    explicit SalesAddressViewManager(const std::shared_ptr<SalesAddressPresenter>& presenter);

    std::shared_ptr<SalesAddressPresenter> presenter() const { return presenter_.lock(); }
    const std::optional<Texts>& aemContent();
    // Replaces the kept texts; none keeps "nothing found".
    void setAemContent(std::optional<Texts> texts) { aemContent_ = std::move(texts); }
    // Made on first read.
    std::shared_ptr<veltroui::ListRowTableViewCell01> note();
    void setNote(std::shared_ptr<veltroui::ListRowTableViewCell01> note) { note_ = std::move(note); }

    // One accessor pair keyed by the row stands for the five rows' own
    // (address1, address2, city, state, zip): the rows are set up alike and
    // differ only in the address field they show and the presenter's field
    // they fill, so one setter does it for each and none can drift apart.
    enum class Row { address1, address2, city, state, zip };
    std::shared_ptr<ListRowText01TableViewCell> row(Row kind) const;
    void setRow(Row kind, std::shared_ptr<ListRowText01TableViewCell> row);
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

    // Empties the screen's stack and bottom bar and lays the form out anew; nothing without the screen.
    void buildUI();

private:
    std::weak_ptr<SalesAddressPresenter> presenter_;
    std::optional<std::optional<Texts>> aemContent_;
    std::optional<std::shared_ptr<veltroui::ListRowTableViewCell01>> note_;
    std::shared_ptr<ListRowText01TableViewCell> rows_[5];
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
