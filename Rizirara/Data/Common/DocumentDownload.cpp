#include "Rizirara/Data/Common/DocumentDownload.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"

namespace rizirara {

using veltro::FileUtils;

void DocumentDownload::run(veltro::FileNames fileName, const std::string& keyPrefix, const Send& send,
                           FileBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock,
                           ErrorReader errors) {
    if (!platform::AppContainer::isPlainFileName(keyPrefix + std::string(veltro::rawValue(fileName)))) {
        if (failure) failure(RepositoryErrors::external());
        return;
    }
    FileUtils::deleteFile(fileName, keyPrefix);
    runThroughStatusBlock(showStatusBlock, [send, fileName, keyPrefix, success, failure, errors] {
        send(
            [fileName, keyPrefix, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
                auto file = FileUtils::saveFile(response ? response->data : std::string(), fileName, keyPrefix);
                if (!file) {
                    if (failure) failure(RepositoryErrors::external());
                    return;
                }
                if (success) success(*file);
            },
            [failure, errors](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (failure) failure(SalesRepositoryErrors::read(errors, error));
            });
    });
}

} // namespace rizirara
