#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The report-a-network-issue page: experience-quality choices in its first
// component, poor-experience issues in the child page "Poor". Made only by
// decoding; every member is required, all or nothing.
class ZidizadeContentEntity : public veltro::BaseEntity {
public:
    enum class Quality { Poor, Fair };
    enum class IssueCode { cantAccessData, slowData };

    struct Components {
        struct ComponentProperties {
            struct ReportingIssues {
                explicit ReportingIssues(const veltro::Decoder& decoder);
                ReportingIssues(std::string code, std::string title);

                std::string code;
                std::string title;
            };

            explicit ComponentProperties(const veltro::Decoder& decoder);
            explicit ComponentProperties(std::vector<ReportingIssues> reportingissues);

            std::vector<ReportingIssues> reportingissues;
        };

        explicit Components(const veltro::Decoder& decoder);
        Components(std::string componentType, ComponentProperties componentProperties);

        std::string componentType;                // "ComponentType"
        ComponentProperties componentProperties;  // "ComponentProperties"
    };

    struct Children {
        explicit Children(const veltro::Decoder& decoder);
        Children(std::string id, std::string title, std::string lastModified, std::vector<Components> components);

        std::string id;
        std::string title;
        std::string lastModified;
        std::vector<Components> components;
    };

    explicit ZidizadeContentEntity(const veltro::Decoder& decoder);

    // The entries of the first component; none without components.
    virtual std::optional<std::vector<Components::ComponentProperties::ReportingIssues>> getExperienceQuality() const;
    // The entries of the first component of the "Poor" child pages' components,
    // joined in document order; none when there is none.
    virtual std::optional<std::vector<Components::ComponentProperties::ReportingIssues>> getPoorExperienceIssues()
        const;

    std::string id;
    std::string title;
    std::string lastModified;
    std::vector<Components> components;
    std::vector<Children> children;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ZidizadeContentEntity::Quality> {
    using E = rizirara::ZidizadeContentEntity::Quality;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{{E::Poor, "Poor"}, {E::Fair, "Fair"}}};
};
template <>
struct RawValues<rizirara::ZidizadeContentEntity::IssueCode> {
    using E = rizirara::ZidizadeContentEntity::IssueCode;
    static constexpr std::array<std::pair<E, std::string_view>, 2> table{{
        {E::cantAccessData, "Can\u2019t access data"},
        {E::slowData, "Slow data"},
    }};
};
} // namespace veltro
