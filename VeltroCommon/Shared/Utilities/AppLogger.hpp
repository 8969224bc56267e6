#pragma once

#include <memory>
#include <string>

namespace veltro {

// The session logger: supplies the session id; its start hook does nothing.
class AppLogger {
public:
    virtual ~AppLogger() = default;

    static std::shared_ptr<AppLogger> sharedInstance();
    static void setSharedInstance(std::shared_ptr<AppLogger> logger);

    virtual void start();
    // The vendor identifier without its hyphens; empty while there is none.
    virtual std::string getSessionId();
};

} // namespace veltro
