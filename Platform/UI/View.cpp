#include "Platform/UI/View.hpp"

#include <functional>

namespace platform {

namespace {
constexpr const char* kFrameKey = "frame";
constexpr const char* kBackgroundColorKey = "backgroundColor";

bool isNumberArray(const nlohmann::json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        return false;
    }
    for (const auto& item : value) {
        if (!item.is_number()) {
            return false;
        }
    }
    return true;
}
} // namespace

View::View(Rect frame) : frame_(frame) {}

nlohmann::json View::colorToJson(const Color& color) {
    return nlohmann::json::array({color.red, color.green, color.blue, color.alpha});
}

std::optional<Color> View::colorFromJson(const nlohmann::json& value) {
    if (!isNumberArray(value, 4)) {
        return std::nullopt;
    }
    return Color{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(),
                 value[3].get<double>()};
}

void View::encode(KeyedArchive& archive) const {
    archive.encodeObject(kFrameKey, nlohmann::json::array({frame_.x, frame_.y, frame_.width, frame_.height}));
    if (backgroundColor_) {
        archive.encodeObject(kBackgroundColorKey, colorToJson(*backgroundColor_));
    }
}

bool View::decode(const KeyedArchive& archive) {
    if (auto frame = archive.decodeObject(kFrameKey)) {
        if (!isNumberArray(*frame, 4)) {
            return false;
        }
        frame_ = Rect{(*frame)[0].get<double>(), (*frame)[1].get<double>(), (*frame)[2].get<double>(),
                      (*frame)[3].get<double>()};
    }
    if (auto color = archive.decodeObject(kBackgroundColorKey)) {
        backgroundColor_ = colorFromJson(*color);
        if (!backgroundColor_) {
            return false;
        }
    }
    return true;
}

std::size_t View::hash() const { return std::hash<const View*>{}(this); }

} // namespace platform
