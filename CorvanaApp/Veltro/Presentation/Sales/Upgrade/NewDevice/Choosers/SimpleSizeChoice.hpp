/*
 * Holds one storage variant's id, size and unit, fixed at construction, and serves them through
 * the SizeChoice interface.
 */
#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChoice.hpp"

#include <string>
#include <utility>

namespace veltro {

// A storage variant as plain values.
class SimpleSizeChoice final : public SizeChoice {
public:
    // The strings are taken unchecked: SizeChooser starts out with a choice made of three empty
    // ones.
    SimpleSizeChoice(std::string id, std::string size, std::string unit)
        : id_(std::move(id)), size_(std::move(size)), unit_(std::move(unit)) {}

    const std::string& id() const override { return id_; }
    const std::string& size() const override { return size_; }
    const std::string& unit() const override { return unit_; }

private:
    std::string id_;
    std::string size_;
    std::string unit_;
};

} // namespace veltro
