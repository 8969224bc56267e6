/*
 * Answers scheme questions from three settable sets and logs the URLs asked about, all under one
 * mutex, which is why the getters return copies.
 */
#include "Platform/System/FakeURLSchemeProbe.hpp"

namespace platform {

std::set<std::string> FakeURLSchemeProbe::ownSchemes() const {
    std::lock_guard lock(mutex_);
    return own_;
}

std::set<std::string> FakeURLSchemeProbe::queryableSchemes() const {
    std::lock_guard lock(mutex_);
    return queryable_;
}

bool FakeURLSchemeProbe::canOpenURL(const std::string& url) const {
    std::lock_guard lock(mutex_);
    // Logged before the checks, so a URL without a colon or with an unknown scheme is recorded
    // too, and repeats are kept.
    probed_.push_back(url);
    auto colon = url.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    return installed_.count(scheme) != 0 && (queryable_.count(scheme) != 0 || own_.count(scheme) != 0);
}

void FakeURLSchemeProbe::setOwnSchemes(std::set<std::string> schemes) {
    std::lock_guard lock(mutex_);
    own_ = std::move(schemes);
}

void FakeURLSchemeProbe::setQueryableSchemes(std::set<std::string> schemes) {
    std::lock_guard lock(mutex_);
    queryable_ = std::move(schemes);
}

void FakeURLSchemeProbe::setInstalledSchemes(std::set<std::string> schemes) {
    std::lock_guard lock(mutex_);
    installed_ = std::move(schemes);
}

std::vector<std::string> FakeURLSchemeProbe::probedURLs() const {
    std::lock_guard lock(mutex_);
    return probed_;
}

} // namespace platform
