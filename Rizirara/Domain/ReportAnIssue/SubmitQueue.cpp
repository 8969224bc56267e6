#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"

namespace rizirara {

const std::shared_ptr<SubmitQueue>& SubmitQueue::sharedInstance() {
    static const std::shared_ptr<SubmitQueue> instance = std::make_shared<SubmitQueue>();
    return instance;
}

void SubmitQueue::startSubmitting() { ++starts_; }

} // namespace rizirara
