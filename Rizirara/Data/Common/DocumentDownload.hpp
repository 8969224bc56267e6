#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Shared/Constants/FileNames.hpp"

namespace rizirara {

// The road of a downloaded document, stored in the caches folder of FileUtils
// as <keyPrefix><file name>:
// 1. A prefix from the server that could leave that folder (a path separator,
//    NUL or "..") fails with error_EXTERNAL; nothing is deleted or sent.
// 2. The stored file is deleted, so a failed download leaves none.
// 3. The request goes out through the status block (at once without one). A
//    2xx body is written unchanged (owner-only) and `success` gets the file's
//    path; a failed write is error_EXTERNAL, a failed request the error read
//    by `errors` (gateway envelope or sales error body).
// 4. With Body::pdf a 2xx body that is no PDF document (it does not start
//    with "%PDF") is error_PARSER (it came whole, but is not the document),
//    and no file is written. Were any 2xx body saved unchecked, a proxy
//    or gateway that answers 200 with an error page would leave that
//    page as the bill, which the viewer cannot show, and the person would be
//    told nothing of why their bill does not open.
struct DocumentDownload {
    enum class Body { any, pdf };
    using Send = std::function<void(veltro::ConnectionManager::SuccessBlock, veltro::ConnectionManager::FailureBlock)>;
    using FileBlock = std::function<void(std::filesystem::path)>;

    static void run(veltro::FileNames fileName, const std::string& keyPrefix, const Send& send, FileBlock success,
                    FailureBlock failure, const ShowStatusBlock& showStatusBlock = nullptr,
                    ErrorReader errors = ErrorReader::gateway, Body body = Body::any);
};

} // namespace rizirara
