/*
 * Forwards a devices content request to a repository created for that one call and relays the
 * answer to the caller's blocks.
 */
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"

#include <memory>
#include <utility>

namespace rizirara {

void SalesContentInteractorImpl::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                   const std::vector<std::string>& itemIDs,
                                                   DevicesContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    // This pointer is local, so both callbacks capture a copy of it; without them the repository
    // could be destroyed on return, before an answer arrives. An empty success or failure block is
    // skipped, because calling an empty std::function throws std::bad_function_call.
    auto repository = std::make_shared<SalesContentRepositoryImpl>();
    repository->getDevicesContent(
        propertyFilters, itemIDs,
        [repository, success](std::shared_ptr<DevicesContentEntity> content) { if (success) success(content); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
