/*
 * Fetches the page texts through a repository obtained from a stored factory, one for each call.
 * The callbacks passed down share ownership of that repository and skip an empty success or
 * failure block.
 */
#include "Rizirara/Domain/Sales/Quorvel/LumoraContent/LumoraContentInteractor.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Quorvel/LumoraContent/LumoraContentRepositoryImpl.hpp"

namespace rizirara {

LumoraContentInteractor::LumoraContentInteractor()
    : LumoraContentInteractor([] { return std::make_shared<LumoraContentRepositoryImpl>(); }) {}

LumoraContentInteractor::LumoraContentInteractor(RepositoryKind repository) : repository_(std::move(repository)) {}

void LumoraContentInteractor::getAEMContent(LumoraContentRepository::ContentBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) {
    // Nothing else here owns the new repository, so without the captures below it could be
    // destroyed as soon as this method returns.
    auto kept = repository_();
    kept->getAEMContent([kept, success](auto content) { if (success) success(std::move(content)); },
                        [kept, failure](auto error) { if (failure) failure(std::move(error)); },
                        std::move(showStatusBlock));
}

} // namespace rizirara
