#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractorProtocol.hpp"

namespace rizirara {

// The reservation pages' texts: each call makes a repository of its own and
// keeps it alive until its callbacks have run.
class LumoraContentInteractor : public LumoraContentInteractorProtocol {
public:
    using RepositoryKind = std::function<std::shared_ptr<LumoraContentRepository>()>;

    LumoraContentInteractor();
    // It keeps only the
    // factory of its per-call repository, so tests can hand in a repository
    // that answers from a script. No state is kept between calls.
    explicit LumoraContentInteractor(RepositoryKind repository);

    void getAEMContent(LumoraContentRepository::ContentBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;

private:
    RepositoryKind repository_;
};

} // namespace rizirara
