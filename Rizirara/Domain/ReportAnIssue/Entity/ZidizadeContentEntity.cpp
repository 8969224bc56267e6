/*
 * Decodes the issue-types document from the outside in and answers two lookups on the result. The
 * main constructor reads the page's own keys, and each nested list is built by the decoding
 * constructor of its element type, down to the code and title of a single issue. Both lookups
 * return copies, so a caller may change what it gets without touching the document.
 */
#include "Rizirara/Domain/ReportAnIssue/Entity/ZidizadeContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using IssueEntry = ZidizadeContentEntity::Components::ComponentProperties::ReportingIssues;

IssueEntry::ReportingIssues(const veltro::Decoder& decoder)
    : code(decoder.container().decode<std::string>("code")), title(decoder.container().decode<std::string>("title")) {}

ZidizadeContentEntity::Components::ComponentProperties::ComponentProperties(const veltro::Decoder& decoder)
    : reportingissues(decoder.container().decode<std::vector<ReportingIssues>>("reportingissues")) {}

ZidizadeContentEntity::Components::Components(const veltro::Decoder& decoder)
    : componentType(decoder.container().decode<std::string>("ComponentType")),
      componentProperties(decoder.container().decode<ComponentProperties>("ComponentProperties")) {}

ZidizadeContentEntity::Children::Children(const veltro::Decoder& decoder)
    : id(decoder.container().decode<std::string>("id")), title(decoder.container().decode<std::string>("title")),
      lastModified(decoder.container().decode<std::string>("lastModified")),
      components(decoder.container().decode<std::vector<Components>>("components")) {}

ZidizadeContentEntity::ZidizadeContentEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    id = container.decode<std::string>("id");
    title = container.decode<std::string>("title");
    lastModified = container.decode<std::string>("lastModified");
    components = container.decode<std::vector<Components>>("components");
    children = container.decode<std::vector<Children>>("children");
}

// An empty optional and an empty list differ here: the first means no component at all, the second
// a first component whose reportingissues is empty.
std::optional<std::vector<IssueEntry>> ZidizadeContentEntity::getExperienceQuality() const {
    if (components.empty()) return std::nullopt;
    return components.front().componentProperties.reportingissues;
}

// Compares the child's id, not its title, with exact case. With the children Fair, Poor without
// components and Poor with one, the third child answers.
std::optional<std::vector<IssueEntry>> ZidizadeContentEntity::getPoorExperienceIssues() const {
    const std::string_view poor = veltro::rawValue(Quality::Poor);
    for (const auto& child : children) {
        if (child.id == poor && !child.components.empty()) {
            return child.components.front().componentProperties.reportingissues;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
