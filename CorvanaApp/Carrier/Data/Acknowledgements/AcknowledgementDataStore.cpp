#include "CorvanaApp/Carrier/Data/Acknowledgements/AcknowledgementDataStore.hpp"

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

void AcknowledgementDataStoreLocal::getAcknowledgements(
    std::function<void(platform::PropertyDictionary)> success,
    std::function<void(std::shared_ptr<ConnectionErrorResponse>)> failure) {
    auto failed = ConnectionErrorResponse::getConnectioErrorResponse(
        getLocalizedString("Error in geeting acknowledgements Plist file"));
    auto root = dictionaryFromPlist("Acknowledgements.plist", {platform::AppContainer::resourcesDirectory()});
    if (root) {
        if (success) success(std::move(*root));
    } else if (failure) {
        failure(std::move(failed));
    }
}

} // namespace veltro
