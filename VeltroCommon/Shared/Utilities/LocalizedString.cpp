/*
 * Fetches the text for a key by handing key and table to the platform's string tables.
 */
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include "Platform/Text/StringTable.hpp"

namespace veltro {

std::string getLocalizedString(const std::string& key, const std::string& table) {
    return platform::StringTable::text(key, table);
}

} // namespace veltro
