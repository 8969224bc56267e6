#pragma once

#include <memory>

namespace veltroui {
class ListRowHeader01TableViewCell;
class ListRowTableViewCell01;
} // namespace veltroui

namespace veltro {

class TwoButtonsTableViewCell;
class ZuvaPendingAgreementCancellationPresenter;

// The cancellation's rows, from an emptied stack: the header, the question
// naming the device, and No / Yes.
class ZuvaPendingAgreementCancellationViewManager {
public:
    explicit ZuvaPendingAgreementCancellationViewManager(std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> presenter);

    // Held strongly: the presenter keeps no view manager, so this makes no cycle.
    std::shared_ptr<ZuvaPendingAgreementCancellationPresenter> presenter;

    void displayCells();

    // The rows are read-only: displayCells makes and styles each as it adds it
    // to the stack (the question's cell is loaded from its nib there, not on a
    // first read, as the page is built anew on every appearance and a cell
    // kept from an earlier build would not be on the page); a cell set from
    // outside would not be on the page either.
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header() const { return header_; }
    std::shared_ptr<veltroui::ListRowTableViewCell01> content() const { return content_; }
    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }

private:
    std::shared_ptr<veltroui::ListRowHeader01TableViewCell> header_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> content_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
