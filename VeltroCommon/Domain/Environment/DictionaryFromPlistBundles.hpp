#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Platform/System/PropertyValue.hpp"

namespace veltro {

// The root dictionary of the first resource of that file name, searching the
// resource folders in the given order, that reads as a property list with a
// dictionary root; a resource that exists but does not read is passed over.
// Nothing when the name is not a plain file name or no folder has a readable one.
std::optional<platform::PropertyDictionary> dictionaryFromPlist(const std::string& filename,
                                                                const std::vector<std::filesystem::path>& bundles);

} // namespace veltro
