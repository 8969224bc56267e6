#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The issue-types document of the content server: the experience-quality
// choices (first component) and, under the child page "Poor", the kinds of
// poor experience. Every key is required; the two component keys are written
// "ComponentType" and "ComponentProperties", the list key "reportingissues".
class ZidizadeContentEntity : public veltro::BaseEntity {
public:
    enum class Quality { Poor, Fair };
    enum class IssueCode { cantAccessData, slowData };

    struct Components {
        struct ComponentProperties {
            struct ReportingIssues {
                ReportingIssues(std::string code, std::string title) : code(std::move(code)), title(std::move(title)) {}
                explicit ReportingIssues(const veltro::Decoder& decoder);
                std::string code;
                std::string title;
            };
            explicit ComponentProperties(std::vector<ReportingIssues> reportingissues)
                : reportingissues(std::move(reportingissues)) {}
            explicit ComponentProperties(const veltro::Decoder& decoder);
            std::vector<ReportingIssues> reportingissues;
        };
        Components(std::string componentType, ComponentProperties componentProperties)
            : componentType(std::move(componentType)), componentProperties(std::move(componentProperties)) {}
        explicit Components(const veltro::Decoder& decoder);
        std::string componentType;
        ComponentProperties componentProperties;
    };

    struct Children {
        Children(std::string id, std::string title, std::string lastModified, std::vector<Components> components)
            : id(std::move(id)), title(std::move(title)), lastModified(std::move(lastModified)),
              components(std::move(components)) {}
        explicit Children(const veltro::Decoder& decoder);
        std::string id;
        std::string title;
        std::string lastModified;
        std::vector<Components> components;
    };

    explicit ZidizadeContentEntity(const veltro::Decoder& decoder);
    virtual ~ZidizadeContentEntity() = default;

    // The entries of the first component; nothing without components.
    virtual std::optional<std::vector<Components::ComponentProperties::ReportingIssues>> getExperienceQuality() const;
    // The entries of the first component among the child pages "Poor", in
    // document order; nothing when there is none.
    virtual std::optional<std::vector<Components::ComponentProperties::ReportingIssues>> getPoorExperienceIssues() const;

    std::string id;
    std::string title;
    std::string lastModified;
    std::vector<Components> components;
    std::vector<Children> children;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::ZidizadeContentEntity::Quality> {
    static constexpr std::array<std::pair<rizirara::ZidizadeContentEntity::Quality, std::string_view>, 2> table{{
        {rizirara::ZidizadeContentEntity::Quality::Poor, "Poor"},
        {rizirara::ZidizadeContentEntity::Quality::Fair, "Fair"},
    }};
};

template <>
struct veltro::RawValues<rizirara::ZidizadeContentEntity::IssueCode> {
    // "Can’t" is written with U+2019, not the plain apostrophe.
    static constexpr std::array<std::pair<rizirara::ZidizadeContentEntity::IssueCode, std::string_view>, 2> table{{
        {rizirara::ZidizadeContentEntity::IssueCode::cantAccessData, "Can\u2019t access data"},
        {rizirara::ZidizadeContentEntity::IssueCode::slowData, "Slow data"},
    }};
};
