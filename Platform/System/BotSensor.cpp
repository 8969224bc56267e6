/*
 * Answers with the installed source's reading, or with encoded device facts when no source is set.
 */
#include "Platform/System/BotSensor.hpp"

#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"

#include <mutex>

namespace platform {
namespace {

std::mutex& sourceMutex() {
    static std::mutex m;
    return m;
}

BotSensor::Source& source() {
    static BotSensor::Source s;
    return s;
}

// "1;<model>;<system name>;<system version>;<machine>", Base64-encoded.
std::string defaultReading() {
    const DeviceInfo info = DeviceInfo::currentFacts();
    return base64Encode("1;" + info.model + ";" + info.systemName + ";" + info.systemVersion + ";" +
                        info.hardwareMachine);
}

} // namespace

std::optional<std::string> BotSensor::currentSensorData() {
    // The source is copied under the lock and called outside it, so it may call setSource() itself
    // without a deadlock.
    Source current;
    {
        std::lock_guard<std::mutex> lock(sourceMutex());
        current = source();
    }
    // A source that returns nullopt has its answer passed on; the default reading does not step
    // in.
    return current ? current() : std::optional<std::string>(defaultReading());
}

void BotSensor::setSource(Source s) {
    std::lock_guard<std::mutex> lock(sourceMutex());
    source() = std::move(s);
}

} // namespace platform
