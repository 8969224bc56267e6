#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    // Primary language of the current keyboard input mode ("en-US").
    std::optional<std::string> keyboardLanguage;

    // Application (the main bundle's information dictionary)
    std::map<std::string, std::string> infoDictionary{
        {"CFBundleShortVersionString", "1.0.0"},
        {"CFBundleVersion", "1"},
        {"CFBundleName", "MyVeltro"},
        {"CFBundleDisplayName", "MyVeltro"},
        {"CFBundleIdentifier", "com.veltro.myveltro"},
    };

    // Carrier and radio. radioAccessTechnology is the phone's constant text
    // ("CTRadioAccessTechnologyLTE"), absent without cellular service. The
    // codes are those of the SIM's carrier, absent without a SIM.
    std::optional<std::string> carrierName;
    // The SIM carrier's country as a two-letter ISO 3166 code ("us").
    std::optional<std::string> isoCountryCode;
    std::optional<std::string> mobileCountryCode;
    std::optional<std::string> mobileNetworkCode;
    std::optional<std::string> radioAccessTechnology;

    // Reads the host: uname (machine), the host name (deviceName), the host's
    // system name and version from os-release (NAME, VERSION_ID), the locale
    // from LC_ALL / LC_MESSAGES / LANG and the languages from LANGUAGE, a vendor
    // id made once and kept in the private data folder (absent when it cannot be
    // kept), the application facts compiled into the build. model stays
    // "iPhone" so that the application takes its phone paths; no advertising id.
    // Carrier "Veltro" on LTE, without SIM codes; the keyboard language is the
    // first preferred language.
    static DeviceInfo system();

    // The process-wide value, returned as a copy so that a setCurrent() on
    // another thread never leaves a caller with a dangling reference.
    // system() is read on first use and after reset().
    static DeviceInfo current();
    // Starts reading (on a first run, making and writing) the vendor id on a
    // worker, so that a start-up can go on while the disk takes the new id;
    // the next system() reading for the same container waits for it and takes
    // it. The id is handed out only once it is on the disk, as without this.
    // Nothing when a value is already in place or being prepared.
    static void prepare();
    // current() without waiting for a prepared vendor id: every fact but
    // identifierForVendor, which is missing until the id is known (read it
    // from current()).
    static DeviceInfo currentFacts();
    // current().preferredLanguages and current().localeIdentifier, without
    // copying the rest, and without waiting for a prepared vendor id: on a
    // first run the localised texts of the first screen are read while the
    // new id is still on its way to the disk.
    static std::vector<std::string> currentPreferredLanguages();
    static std::string currentLocaleIdentifier();
    // Whether current().preferredLanguages begins with a language whose code
    // begins with `prefix` ("es"), without copying the list: every localised
    // text asks it.
    static bool currentFirstLanguageStartsWith(std::string_view prefix);
    // A count that moves on every setCurrent() and reset(), the only ways
    // current() changes: what was read of current() while it stood still
    // holds until it moves.
    static std::uint64_t currentChanges();
    static void setCurrent(DeviceInfo info);
    static void reset();  // back to system()
};

} // namespace platform
