#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Sales/Plans/SalesPlansInteractor.hpp"

namespace rizirara {

// Each call makes its own repository and keeps it until the callbacks have run.
class SalesPlansInteractorImpl : public SalesPlansInteractor {
public:
    using RepositoryMaker = std::function<std::shared_ptr<SalesPlansRepository>()>;

    SalesPlansInteractorImpl();
    explicit SalesPlansInteractorImpl(RepositoryMaker makeRepository);

    void getPlans(SalesPlansRepository::PlansBlock success, FailureBlock failure,
                  ShowStatusBlock showStatusBlock) override;

private:
    RepositoryMaker makeRepository;
};

} // namespace rizirara
