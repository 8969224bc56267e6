#pragma once

#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestName.hpp"
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestRepository.hpp"

#include <memory>
#include <vector>

namespace platform {
class DispatchGroup;
}

namespace veltro {

class ABTestInteractorImpl;

// The one entry to the A/B-tested components of the landing pages. It loads
// each named test it does not hold yet, merges what arrived into one shared
// document (kept for the whole run; a test that failed is asked again next
// time) and hands that document over once, on the main queue. Every read and
// write of the document happens on the main queue.
class ABTestManager {
public:
    // The tests. A type of its own beside the manager, not nested in it: the
    // interactor, repository and data store below take it too, and they do not
    // include the manager.
    using TestNames = ABTestName;

    static ABTestManager& shared();

    // `success` exactly once, on the main queue, with the shared document
    // (always the same object) once every load started here has answered;
    // `failure` is never called: a failed test is absent from the document.
    void getComponent(const std::vector<TestNames>& tests, ABTestEntityBlock success, ABTestFailureBlock failure);

private:
    ABTestManager();
    void getComponent(platform::DispatchGroup group, TestNames name);
    // Static, taking the document first, rather than reading the manager's own
    // document: a load's answer merges into the document its closure holds
    // by a shared pointer, and so reaches no manager through a raw this.
    static bool isComponentAvailable(const ABTestEntity& document, TestNames name);
    static void assignComponent(ABTestEntity& document, TestNames name, const ABTestEntity& entity);

    std::shared_ptr<ABTestEntity> abTestEntity_;
    std::shared_ptr<ABTestInteractorImpl> interactor_;
};

} // namespace veltro
