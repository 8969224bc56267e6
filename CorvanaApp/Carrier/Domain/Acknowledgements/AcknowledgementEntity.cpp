/*
 * Turns the property dictionary of an acknowledgements list into entries: parse finds the array
 * and checks each element, and the constructor then reads the texts leniently.
 */
#include "CorvanaApp/Carrier/Domain/Acknowledgements/AcknowledgementEntity.hpp"

namespace veltro {

namespace {
std::string acknowledgementText(const platform::PropertyDictionary& entry, const char* key) {
    auto found = entry.find(key);
    if (found == entry.end()) return {};
    const auto* text = found->second.asString();
    return text ? *text : std::string();
}
} // namespace

AcknowledgementEntity::AcknowledgementEntity(const platform::PropertyDictionary& jsonData)
    : companyName(acknowledgementText(jsonData, "CompanyName")),
      libraryName(acknowledgementText(jsonData, "Title")),
      libraryURL(acknowledgementText(jsonData, "LibraryURL")),
      licenceInfo(acknowledgementText(jsonData, "FooterText")) {}

// An empty array gives an empty list, which differs from the nullopt returned for a wrong
// structure.
std::optional<std::vector<AcknowledgementEntity>> AcknowledgementEntity::parse(
    const platform::PropertyDictionary& root) {
    auto specifiers = root.find("PreferenceSpecifiers");
    if (specifiers == root.end()) return std::nullopt;
    const auto* entries = specifiers->second.asArray();
    if (!entries) return std::nullopt;
    std::vector<AcknowledgementEntity> list;
    for (const auto& entry : *entries) {
        const auto* dictionary = entry.asDictionary();
        // One element of another kind discards the entries already read, so a caller never gets a
        // partial list.
        if (!dictionary) return std::nullopt;
        list.emplace_back(*dictionary);
    }
    return list;
}

} // namespace veltro
