#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// The kind of a store's model resource, named by its file extension.
enum class CoreDataModelFileExtension {
    // The compiled, versioned model; the kind the application's stores use.
    bundle,
    versionedFile,
    mapping,
    sqlite,
};

template <>
struct RawValues<CoreDataModelFileExtension> {
    static constexpr std::array<std::pair<CoreDataModelFileExtension, std::string_view>, 4> table{{
        {CoreDataModelFileExtension::bundle, "momd"},
        {CoreDataModelFileExtension::versionedFile, "mom"},
        {CoreDataModelFileExtension::mapping, "cdm"},
        {CoreDataModelFileExtension::sqlite, "sqlite"},
    }};
};

} // namespace veltro
