/*
 * Forwards each load to a repository made in the constructor and held for the interactor's
 * lifetime, adding no thread change or error handling.
 */
#include "CorvanaApp/Veltro/Domain/ABTesting/ABTestInteractorImpl.hpp"

#include "CorvanaApp/Veltro/Data/ABTesting/ABTestRepositoryImpl.hpp"

namespace veltro {

ABTestInteractorImpl::ABTestInteractorImpl() : repository_(std::make_shared<ABTestRepositoryImpl>()) {}

void ABTestInteractorImpl::getABTestItem(ABTestName testName, ABTestEntityBlock success, ABTestFailureBlock failure) {
    repository_->getABTestItem(testName, std::move(success), std::move(failure));
}

} // namespace veltro
