/*
 * Names the text size steps and declares their conversion to and from strings.
 */
#pragma once

#include <optional>
#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace platform {

// The user's preferred text size, smallest first.
enum class ContentSizeCategory {
    // Has the value 0, so a value-initialized category is unspecified, and an ordering comparison
    // puts it below extraSmall.
    unspecified,
    extraSmall,
    small,
    medium,
    large,
    extraLarge,
    extraExtraLarge,
    extraExtraExtraLarge,
    accessibilityMedium,
    accessibilityLarge,
    accessibilityExtraLarge,
    accessibilityExtraExtraLarge,
    accessibilityExtraExtraExtraLarge,
};

std::string_view rawValue(ContentSizeCategory category);
std::optional<ContentSizeCategory> contentSizeCategoryFromRawValue(std::string_view raw);

} // namespace platform
