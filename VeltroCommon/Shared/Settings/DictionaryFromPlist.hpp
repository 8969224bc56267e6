#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Platform/System/PropertyValue.hpp"

namespace veltro {

// The root dictionary of a property list among the application's resources;
// nothing when the name is not a plain file name, the file is missing, or it
// does not read as a property list with a dictionary root.
std::optional<platform::PropertyDictionary> dictionaryFromPlist(const std::string& filename);
// The same for a file at a given path.
std::optional<platform::PropertyDictionary> dictionaryFromPlistFile(const std::filesystem::path& file);

// A property value as JSON: bytes become a JSON binary value, dates seconds
// since 1970, an archive's object reference its number.
nlohmann::json jsonFromProperty(const platform::PropertyValue& value);

} // namespace veltro
