/*
 * Answers a tap on a question row by turning Save on, queueing a layout pass and leaving the
 * choice itself to the single-choice base.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQuestionsTableViewManager.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"

namespace veltro {

void SecurityQuestionsTableViewManager::didSelectRowAt(platform::TableView& table, const platform::IndexPath& indexPath) {
    setRightButtonEnabled(true);
    if (auto button = rightButton()) button->setEnabled(true);
    std::weak_ptr<platform::TableView> weakTable = std::static_pointer_cast<platform::TableView>(table.shared_from_this());
    // Queued on the main queue so the pass runs after this tap's handling; a table gone by then is
    // skipped.
    platform::DispatchQueue::main()->async([weakTable] {
        auto shown = weakTable.lock();
        if (!shown) return;
        shown->beginUpdates();
        shown->layoutIfNeeded();
        shown->endUpdates();
    });
    SingleSelectLRTVM::didSelectRowAt(table, indexPath);
}

} // namespace veltro
