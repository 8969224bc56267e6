/*
 * Fetches the acknowledgements dictionary, parses it into an entity and passes the list or an
 * error to the caller's callbacks. The work is packed into a closure, so a given status block
 * decides when it runs; without one it runs at once.
 */
#include "CorvanaApp/Carrier/Data/Acknowledgements/AcknowledgmentRepositoryImpl.hpp"

#include "CorvanaApp/Carrier/Data/Acknowledgements/AcknowledgementDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

void AcknowledgmentRepositoryImpl::getAcknowledgements(AcknowledgementsBlock success,
                                                       AcknowledgementsFailureBlock failure,
                                                       AcknowledgementsStatusBlock showStatusBlock) {
    auto dataStore = std::make_shared<AcknowledgementDataStoreLocal>();
    // Captures by value keep the data store and callbacks alive if the status block runs the
    // closure after this method has returned.
    auto work = [dataStore, success, failure] {
        dataStore->getAcknowledgements(
            [success, failure](const platform::PropertyDictionary& root) {
                if (auto list = AcknowledgementEntity::parse(root)) {
                    if (success) success(std::move(*list));
                    return;
                }
                showDebugMessage("Could not create entity");
                // A dictionary that loads but does not parse ends here with the parser error,
                // apart from a load failure.
                if (failure) failure(MuleErrorEntity::parse(nullptr, ErrorConstants::error_PARSER));
            },
            [failure](std::shared_ptr<ConnectionErrorResponse>) {
                // The store's own error is ignored; the caller gets an internal error instead.
                if (failure) {
                    failure(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt,
                                                          std::string("No Akcnowledgements File")));
                }
            });
    };
    if (showStatusBlock) {
        showStatusBlock(work);
    } else {
        work();
    }
}

} // namespace veltro
