/*
 * Fetches a picture by link, from disk first and then over the network, and hands its bytes to the
 * caller. load() turns down a link that isLoadable() refuses, then moves to a utility queue and
 * looks in the disk store. A stored entry is used if it passes looksLikeImage(); otherwise a GET
 * request goes out, and an answer that passes the same check is stored and returned. Refusals,
 * request errors and wrong bytes all end as nullopt through answerOnMain().
 */
#include "CorvanaApp/Carrier/Presentation/Utils/ContentImageLoader.hpp"

#include <memory>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"

namespace veltro {

namespace {

void answerOnMain(platform::RemoteImageLoader::Completion completion, std::optional<std::vector<unsigned char>> bytes) {
    // The lambda is mutable so that the bytes can be moved on into the completion instead of
    // copied.
    platform::DispatchQueue::main()->async([completion = std::move(completion), bytes = std::move(bytes)]() mutable {
        if (completion) {
            completion(std::move(bytes));
        }
    });
}

std::vector<unsigned char> asBytes(const std::string& data) { return std::vector<unsigned char>(data.begin(), data.end()); }

// The response cache's store over a folder of its own beside the cached
// answers: one file per link, its date the expiry. The cache name only forms
// the file names inside that folder.
constexpr CacheNames kImageEntries = CacheNames::careContent;

DiskCache imageStore() {
    const auto caches = FileUtils::getDirectoryPath();
    if (!caches) {
        return DiskCache(std::filesystem::path());
    }
    const auto folder = std::filesystem::path(*caches) / ContentImageLoader::kFolderName;
    FileUtils::createDirectory(folder);
    return DiskCache(folder);
}

} // namespace

bool ContentImageLoader::looksLikeImage(const std::string& bytes) {
    auto startsWith = [&](std::string_view magic) { return bytes.compare(0, magic.size(), magic) == 0; };
    // A WebP file has "RIFF" at 0 to 3 and "WEBP" at 8 to 11, with four bytes between that are not
    // checked. The size test must come before compare(8, ...), which throws when the string is
    // shorter than 8 bytes.
    return startsWith(std::string_view("\x89PNG\r\n\x1A\n", 8)) || startsWith("\xFF\xD8\xFF") ||
           startsWith("GIF87a") || startsWith("GIF89a") ||
           (startsWith("RIFF") && bytes.size() >= 12 && bytes.compare(8, 4, "WEBP") == 0);
}

bool ContentImageLoader::isLoadable(const std::string& url) {
    auto link = HttpURL::parse(url);
    if (!link || !link->isWebURL() || link->userInfo()) {
        return false;
    }
    if (link->scheme() && *link->scheme() == "https") {
        return true;
    }
    auto content = HttpURL::parse(getBaseURL(ApiType::AEM));
    // Two empty origins would compare equal, so an empty one is ruled out first.
    return content && !content->origin().empty() && content->origin() == link->origin();
}

void ContentImageLoader::load(const std::string& url, Completion completion) {
    if (!isLoadable(url)) {
        answerOnMain(std::move(completion), std::nullopt);
        return;
    }
    const double lifetime = maxDiskAge();
    // Captures copies and not `this`, so the work does not depend on the loader still existing.
    // The lifetime is read before the switch; a later setMaxDiskAge() leaves this load unchanged.
    platform::DispatchQueue::global(platform::QualityOfService::utility)->async([url, lifetime, completion] {
        if (auto cached = imageStore().loadEntity(kImageEntries, url, false, ApiType::AEM)) {
            // A stored entry that is no picture falls through to the request, and a good answer is
            // then saved under the same link.
            if (looksLikeImage(cached->data)) {
                answerOnMain(completion, asBytes(cached->data));
                return;
            }
        }
        auto request = ConnectionRequest::make(url, HttpMethod::GET);
        std::make_shared<AemConnectionManager>()->sendRequest(
            request,
            [url, lifetime, completion](std::shared_ptr<ConnectionResponse> response) {
                // Checked before saving, so an error page delivered as a normal response is not
                // kept for the whole lifetime.
                if (!response || !looksLikeImage(response->data)) {
                    answerOnMain(completion, std::nullopt);
                    return;
                }
                auto bytes = asBytes(response->data);
                auto entry = std::make_shared<CacheEntity>(response->data, lifetime);
                entry->type = ApiType::AEM;
                imageStore().saveEntity(kImageEntries, url, entry);
                answerOnMain(completion, std::move(bytes));
            },
            [completion](std::shared_ptr<ConnectionErrorResponse>) { answerOnMain(completion, std::nullopt); });
    });
}

} // namespace veltro
