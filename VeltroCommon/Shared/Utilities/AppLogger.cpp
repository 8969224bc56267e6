/*
 * Keeps one process-wide logger behind a mutex, creating a default one on request when none is
 * installed, and derives the session id from the vendor identifier.
 */
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"

#include <algorithm>
#include <mutex>

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

namespace veltro {

namespace {

std::mutex& loggerMutex() {
    static std::mutex mutex;
    return mutex;
}

// Callers must hold loggerMutex(), because the returned reference gives direct access to the
// shared pointer.
std::shared_ptr<AppLogger>& loggerStorage() {
    static auto* logger = new std::shared_ptr<AppLogger>;  // never destroyed
    return *logger;
}

} // namespace

std::shared_ptr<AppLogger> AppLogger::sharedInstance() {
    std::lock_guard lock(loggerMutex());
    auto& logger = loggerStorage();
    if (!logger) {
        logger = std::make_shared<AppLogger>();
    }
    return logger;
}

// Passing null empties the slot, so the next sharedInstance() call creates a new default logger.
void AppLogger::setSharedInstance(std::shared_ptr<AppLogger> logger) {
    std::lock_guard lock(loggerMutex());
    loggerStorage() = std::move(logger);
}

void AppLogger::start() {}

void AppLogger::logScreenLayout(const std::shared_ptr<platform::ViewController>&, double) {}

void AppLogger::sendEvent(const platform::Event&) {}

void AppLogger::sendAction(const std::string&, const void*, const void*, const platform::Event*) {}

std::string AppLogger::getSessionId() {
    std::string id = VeltroCommonUtils::getIdentifierForVendor();
    // remove only shifts the kept characters forward and erase cuts the leftover tail: "1A-2B"
    // becomes "1A2B".
    id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    return id;
}

} // namespace veltro
