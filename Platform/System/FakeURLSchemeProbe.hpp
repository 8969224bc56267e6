#pragma once

#include "Platform/System/URLSchemeProbe.hpp"

#include <mutex>
#include <vector>

namespace platform {

// Settable declarations and installed applications for tests. canOpenURL()
// answers yes for a URL whose scheme is installed and declared queryable or
// own, and records every URL it was asked about.
class FakeURLSchemeProbe final : public URLSchemeProbe {
public:
    std::set<std::string> ownSchemes() const override;
    std::set<std::string> queryableSchemes() const override;
    bool canOpenURL(const std::string& url) const override;

    void setOwnSchemes(std::set<std::string> schemes);
    void setQueryableSchemes(std::set<std::string> schemes);
    void setInstalledSchemes(std::set<std::string> schemes);
    std::vector<std::string> probedURLs() const;

private:
    mutable std::mutex mutex_;
    std::set<std::string> own_;
    std::set<std::string> queryable_;
    std::set<std::string> installed_;
    mutable std::vector<std::string> probed_;
};

} // namespace platform
