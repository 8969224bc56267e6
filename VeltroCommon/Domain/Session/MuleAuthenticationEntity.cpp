#include "VeltroCommon/Domain/Session/MuleAuthenticationEntity.hpp"

#include <utility>

namespace veltro {

MuleAuthenticationEntity::MuleAuthenticationEntity(std::optional<std::string> meid, std::optional<std::string> mdn)
    : meid(std::move(meid)), mdn(std::move(mdn)) {}

} // namespace veltro
