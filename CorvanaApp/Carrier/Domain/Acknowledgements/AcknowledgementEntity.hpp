#pragma once

#include "Platform/System/PropertyValue.hpp"

#include <optional>
#include <string>
#include <vector>

namespace veltro {

// One entry of the acknowledgements list: a library with its maker, link and
// licence text, or (maker "Header") a heading whose text is the licence field.
class AcknowledgementEntity {
public:
    // Every field from its key ("CompanyName", "Title", "LibraryURL",
    // "FooterText"); a missing key or a value that is not text reads as "".
    explicit AcknowledgementEntity(const platform::PropertyDictionary& jsonData);

    // The entries under "PreferenceSpecifiers", in order; nothing when that is
    // missing or not an array whose every element is a dictionary.
    static std::optional<std::vector<AcknowledgementEntity>> parse(const platform::PropertyDictionary& root);

    std::string companyName;
    std::string libraryName;
    std::string libraryURL;
    std::string licenceInfo;
};

} // namespace veltro
