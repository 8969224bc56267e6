/*
 * Makes one lookup per pairing of two languages and two tables, four in all, switching the
 * process-wide current device between languages.
 */
#include "tests/support/BundledStringTables.hpp"

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/Text/StringTable.hpp"

namespace testsupport {

void readBundledStringTables() {
    for (const char* language : {"en-US", "es-US"}) {
        platform::DeviceInfo device;
        device.preferredLanguages = {language};
        // Must precede the lookups, which are passed no language themselves.
        platform::DeviceInfo::setCurrent(device);
        for (const char* table : {"Localizable", "LocalizableAccessibility"}) {
            platform::StringTable::text("", table);
        }
    }
    platform::DeviceInfo::reset();
}

} // namespace testsupport
