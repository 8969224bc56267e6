/*
 * Loads the acknowledgements property list from the resources directory and answers through one of
 * two callbacks before returning.
 */
#include "CorvanaApp/Carrier/Data/Acknowledgements/AcknowledgementDataStore.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/Text/StringTable.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

void AcknowledgementDataStoreLocal::getAcknowledgements(
    std::function<void(platform::PropertyDictionary)> success,
    std::function<void(std::shared_ptr<ConnectionErrorResponse>)> failure) {
    auto failed = ConnectionErrorResponse::getConnectioErrorResponse(
        getLocalizedString("Error in geeting acknowledgements Plist file"));
    // A Spanish device reads the list in Spanish when it is there; the English list is the one every build has.
    const std::vector<std::filesystem::path> resources{platform::AppContainer::resourcesDirectory()};
    std::optional<platform::PropertyDictionary> root;
    if (platform::StringTable::spanish()) root = dictionaryFromPlist("Acknowledgements_es.plist", resources);
    // Runs both on a device that is not Spanish and when the Spanish list gave nothing, so failure
    // is reported only after the English list fails too.
    if (!root) root = dictionaryFromPlist("Acknowledgements.plist", resources);
    if (root) {
        // With a null success the loaded list is dropped and failure is not called, since the else
        // belongs to the outer test.
        if (success) success(std::move(*root));
    } else if (failure) {
        failure(std::move(failed));
    }
}

} // namespace veltro
