/*
 * Forwards the four care document requests, each to a repository created for that call.
 * withRepository does the common work: it builds the repository, wraps the caller's blocks and
 * passes them to a small lambda that names the repository method to run. No state is kept between
 * calls.
 */
#include "Rizirara/Domain/Care/CareContentInteractor.hpp"

#include <memory>
#include <utility>

#include "Rizirara/Data/Care/CareContentRepositoryImpl.hpp"

namespace rizirara {

namespace {

// Keeps the repository alive until one of the closures has run.
template <typename Value, typename Call>
void withRepository(std::function<void(Value)> success, FailureBlock failure, ShowStatusBlock showStatusBlock,
                    Call call) {
    // Shared ownership is needed because the answer may come after this function has returned;
    // both closures below hold a reference.
    auto repository = std::make_shared<CareContentRepositoryImpl>();
    // The call receives a plain reference, valid throughout since the local pointer still owns the
    // repository. Empty caller blocks are skipped, as calling one would throw.
    call(*repository, [repository, success](Value value) { if (success) success(std::move(value)); },
         [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
         std::move(showStatusBlock));
}

} // namespace

void CareContentInteractor::getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    // Value is deduced from the block's std::function type, here a shared pointer to
    // CampaignContentEntity. A bare lambda passed as success would not deduce.
    withRepository(std::move(success), std::move(failure), std::move(showStatusBlock),
                   [](CareContentRepositoryImpl& r, auto s, auto f, auto b) { r.getCampaignContent(s, f, b); });
}

void CareContentInteractor::getIssues(IssuesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The auto parameters accept the wrapped closures in their own types; they become
    // std::function blocks when the repository method is called.
    withRepository(std::move(success), std::move(failure), std::move(showStatusBlock),
                   [](CareContentRepositoryImpl& r, auto s, auto f, auto b) { r.getIssues(s, f, b); });
}

void CareContentInteractor::getCareContent(CareContentBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    withRepository(std::move(success), std::move(failure), std::move(showStatusBlock),
                   [](CareContentRepositoryImpl& r, auto s, auto f, auto b) { r.getCareContent(s, f, b); });
}

void CareContentInteractor::getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    // To add another document, repeat this pattern: only the block type and the repository method
    // named in the lambda change.
    withRepository(std::move(success), std::move(failure), std::move(showStatusBlock),
                   [](CareContentRepositoryImpl& r, auto s, auto f, auto b) { r.getATSTExclusions(s, f, b); });
}

} // namespace rizirara
