/*
 * Decodes the report-a-network-issue page from nested JSON-like containers and answers two lookups
 * on the result. Decoding runs from the outside in: the page decodes its components and child
 * pages, each component its properties, and these their list of code and title pairs. The lookups
 * only read the decoded members, and return copies of the lists they find.
 */
#include "Rizirara/Domain/ReportAnIssue/ZidizadeContentEntity.hpp"

namespace rizirara {

using Issues = ZidizadeContentEntity::Components::ComponentProperties::ReportingIssues;
using Properties = ZidizadeContentEntity::Components::ComponentProperties;

Issues::ReportingIssues(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    code = container.decode<std::string>("code");
    title = container.decode<std::string>("title");
}

Issues::ReportingIssues(std::string code, std::string title) : code(std::move(code)), title(std::move(title)) {}

Properties::ComponentProperties(const veltro::Decoder& decoder)
    : reportingissues(decoder.container().decode<std::vector<ReportingIssues>>("reportingissues")) {}

Properties::ComponentProperties(std::vector<ReportingIssues> reportingissues)
    : reportingissues(std::move(reportingissues)) {}

// These two keys start with a capital, unlike the others of the page; the strings must keep that
// spelling to match the content.
ZidizadeContentEntity::Components::Components(const veltro::Decoder& decoder)
    : componentType(decoder.container().decode<std::string>("ComponentType")),
      componentProperties(decoder.container().decode<ComponentProperties>("ComponentProperties")) {}

ZidizadeContentEntity::Components::Components(std::string componentType, ComponentProperties componentProperties)
    : componentType(std::move(componentType)), componentProperties(std::move(componentProperties)) {}

// A child page reads no children of its own, so the tree ends one level below the page.
ZidizadeContentEntity::Children::Children(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    lastModified = container.decode<std::string>("lastModified");
    components = container.decode<std::vector<Components>>("components");
}

ZidizadeContentEntity::Children::Children(std::string id, std::string title, std::string lastModified,
                                          std::vector<Components> components)
    : id(std::move(id)), title(std::move(title)), lastModified(std::move(lastModified)),
      components(std::move(components)) {}

ZidizadeContentEntity::ZidizadeContentEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    lastModified = container.decode<std::string>("lastModified");
    components = container.decode<std::vector<Components>>("components");
    children = container.decode<std::vector<Children>>("children");
}

std::optional<std::vector<Issues>> ZidizadeContentEntity::getExperienceQuality() const {
    // Calling front() on an empty vector is undefined, so this test must come first.
    if (components.empty()) return std::nullopt;
    return components.front().componentProperties.reportingissues;
}

std::optional<std::vector<Issues>> ZidizadeContentEntity::getPoorExperienceIssues() const {
    // The id to look for comes from the RawValues table, "Poor", and is compared exactly: a child
    // with the id "poor" does not match.
    const std::string poor(veltro::rawValue(Quality::Poor));
    for (const auto& child : children) {
        // A matching child without components is passed over and the loop goes on to the next
        // child.
        if (child.id == poor && !child.components.empty()) {
            return child.components.front().componentProperties.reportingissues;
        }
    }
    // No value means that no fitting child was found; a child whose component lists no issues
    // gives an empty vector instead.
    return std::nullopt;
}

} // namespace rizirara
