#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// An image: one of the application's images by name, or decoded bytes that
// came from the network.
struct Image {
    std::string name;
    std::shared_ptr<const std::vector<unsigned char>> data;

    static Image named(std::string name) { return Image{std::move(name), nullptr}; }
    // The application's image by that name when its resources hold one (a
    // picture or a drawing), else nothing.
    static std::optional<Image> namedIfPresent(const std::string& name);
    static Image fromData(std::vector<unsigned char> bytes, std::string source = {}) {
        return Image{std::move(source), std::make_shared<const std::vector<unsigned char>>(std::move(bytes))};
    }
    bool isNamed() const { return !data; }

    friend bool operator==(const Image& a, const Image& b) { return a.name == b.name && a.data == b.data; }
};

} // namespace platform
