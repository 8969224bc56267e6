#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Platform/UI/RemoteImageLoader.hpp"

namespace veltro {

// Loads the pictures of content documents through the request pipeline of the
// content server and keeps them on disk by the rules of the response cache, in
// the caches folder's kFolderName, for maxDiskAge seconds; never in memory. Links
// are https, or the content server's own origin; anything else, a failed load
// and bytes that are no picture (PNG, JPEG, GIF or WebP) answer nothing. Disk
// and network work runs off the main queue; the completion runs on the main
// queue.
class ContentImageLoader : public platform::RemoteImageLoader {
public:
    void load(const std::string& url, Completion completion) override;

    double maxDiskAge() const { return maxDiskAge_.load(); }
    void setMaxDiskAge(double seconds) { maxDiskAge_.store(seconds); }
    bool keepsImagesInMemory() const { return false; }

    // Whether the bytes begin as a picture of a supported kind.
    static bool looksLikeImage(const std::string& bytes);
    // Whether the link may be loaded at all.
    static bool isLoadable(const std::string& url);

    static constexpr const char* kFolderName = "RemoteImages";

private:
    std::atomic<double> maxDiskAge_{86400};
};

} // namespace veltro
