/*
 * Holds one colour option's id, colour and name, fixed at construction, and serves them through
 * the ColorChoice interface.
 */
#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChoice.hpp"

#include <string>
#include <utility>

namespace veltro {

// A colour choice as plain values.
class SimpleColorChoice final : public ColorChoice {
public:
    SimpleColorChoice(std::string id, platform::Color color, std::string name)
        : id_(std::move(id)), color_(color), name_(std::move(name)) {}

    // The two string getters return references into this object, so those references end with it.
    const std::string& id() const override { return id_; }
    platform::Color color() const override { return color_; }
    const std::string& name() const override { return name_; }

private:
    std::string id_;
    platform::Color color_;
    std::string name_;
};

} // namespace veltro
