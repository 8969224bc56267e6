#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Device, application and carrier facts, as the phone reports them. One
// process-wide value: the system reading by default, replaceable in tests and
// by the desktop shell (DeviceInfo::setCurrent).
struct DeviceInfo {
    // Device
    std::string model = "iPhone";               // platform model name ("iPhone", "iPad")
    std::string hardwareMachine;                 // "hw.machine" / uname machine ("x86_64")
    std::string deviceName;                      // the name the user gave the device
    std::string systemName = "iOS";
    std::string systemVersion;
    std::optional<std::string> identifierForVendor;   // 36-char upper-case UUID text
    std::optional<std::string> advertisingIdentifier; // 36-char UUID text
    bool advertisingTrackingEnabled = false;

    // Locale: the device's current locale and its ordered preferred languages
    // (BCP 47 tags such as "en-US", "es-419").
    std::string localeIdentifier = "en_US";
    std::vector<std::string> preferredLanguages{"en-US"};

    // Application (the main bundle's information dictionary)
    std::map<std::string, std::string> infoDictionary{
        {"CFBundleShortVersionString", "1.0.0"},
        {"CFBundleVersion", "1"},
        {"CFBundleDisplayName", "MyVeltro"},
        {"CFBundleIdentifier", "com.veltro.myveltro"},
    };

    // Carrier and radio. radioAccessTechnology is the phone's constant text
    // ("CTRadioAccessTechnologyLTE"), absent without cellular service.
    std::optional<std::string> carrierName;
    std::optional<std::string> radioAccessTechnology;

    // Reads the host: uname, LANG/LC_ALL/LANGUAGE, a vendor id persisted in the
    // application container, the application facts compiled into the build.
    static DeviceInfo system();

    static const DeviceInfo& current();
    static void setCurrent(DeviceInfo info);
    static void reset();  // back to system()
};

} // namespace platform
