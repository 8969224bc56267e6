#pragma once

#include <set>
#include <string>

namespace veltroui {

// Keeps a submit or navigation tap from running twice while its request or
// push is still under way.
class TapGuard {
public:
    // False while the same action is already under way.
    bool begin(const std::string& action) { return running_.insert(action).second; }
    void end(const std::string& action) { running_.erase(action); }
    bool isRunning(const std::string& action) const { return running_.contains(action); }

private:
    std::set<std::string> running_;
};

} // namespace veltroui
