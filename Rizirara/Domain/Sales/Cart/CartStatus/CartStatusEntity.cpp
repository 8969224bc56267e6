#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace rizirara {

using Section = CartStatusEntity::UpgradeSummarySection;

namespace {

std::optional<std::vector<Section>> sections(const nlohmann::json& data, const char* key) {
    auto found = data.find(key);
    if (found == data.end() || !found->is_array()) {
        return std::nullopt;
    }
    std::vector<Section> result;
    for (const auto& element : *found) {
        if (!element.is_string()) {
            return std::nullopt;
        }
        if (auto section = veltro::fromRawValue<Section>(std::string_view(element.get_ref<const std::string&>()))) {
            result.push_back(*section);
        }
    }
    return result;
}

bool holds(const std::vector<Section>& list, Section section) {
    return std::find(list.begin(), list.end(), section) != list.end();
}

} // namespace

CartStatusEntity::CartStatusEntity(std::vector<Section> complete, std::vector<Section> incomplete,
                                   std::vector<Section> errors, std::optional<std::string> status)
    : complete(std::move(complete)),
      incomplete(std::move(incomplete)),
      errors(std::move(errors)),
      status(std::move(status)) {}

std::shared_ptr<CartStatusEntity> CartStatusEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return make(*json);
}

std::shared_ptr<CartStatusEntity> CartStatusEntity::make(const nlohmann::json& data) {
    if (!data.is_object()) {
        return nullptr;
    }
    auto complete = sections(data, "complete");
    if (!complete) return nullptr;
    auto incomplete = sections(data, "incomplete");
    if (!incomplete) return nullptr;
    auto errors = sections(data, "errors");
    if (!errors) return nullptr;
    auto status = data.find("status");
    if (status == data.end() || !status->is_string()) {
        return nullptr;
    }
    return std::make_shared<CartStatusEntity>(std::move(*complete), std::move(*incomplete), std::move(*errors),
                                              status->get<std::string>());
}

bool CartStatusEntity::isUpdationAllowedFor(Section field) const {
    return holds(complete, field) || holds(incomplete, field);
}

bool CartStatusEntity::contains(Section field) const { return isUpdationAllowedFor(field); }

bool CartStatusEntity::isIncomplete(Section field) const { return holds(incomplete, field); }

} // namespace rizirara
