/*
 * Turns a caller's send function into a stored file. The name check and the delete run at once in
 * the calling thread; the send is handed to the status block, and its callbacks later report
 * either the saved path or an error.
 */
#include "Rizirara/Data/Common/DocumentDownload.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"

namespace rizirara {

using veltro::FileUtils;

void DocumentDownload::run(veltro::FileNames fileName, const std::string& keyPrefix, const Send& send,
                           FileBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock,
                           ErrorReader errors, Body body) {
    if (!platform::AppContainer::isPlainFileName(keyPrefix + std::string(veltro::rawValue(fileName)))) {
        if (failure) failure(RepositoryErrors::external());
        return;
    }
    FileUtils::deleteFile(fileName, keyPrefix);
    // `send` and the callbacks are captured by value, because the request may finish after run()
    // has returned and its reference parameters are gone.
    runThroughStatusBlock(showStatusBlock, [send, fileName, keyPrefix, success, failure, errors, body] {
        send(
            [fileName, keyPrefix, success, failure, body](std::shared_ptr<veltro::ConnectionResponse> response) {
                // A null response counts as an empty body: Body::pdf rejects it, while Body::any
                // passes it on to be saved. The reference keeps the temporary string alive to the
                // end of the callback.
                const std::string& data = response ? response->data : std::string();
                if (body == Body::pdf && !data.starts_with("%PDF")) {
                    if (failure) failure(RepositoryErrors::parser());
                    return;
                }
                auto file = FileUtils::saveFile(data, fileName, keyPrefix);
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
