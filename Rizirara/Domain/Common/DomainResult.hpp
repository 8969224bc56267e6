#pragma once

#include <memory>
#include <utility>
#include <variant>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace rizirara {

// The outcome of a call that completes with one closure: a value or an error.
template <typename T>
class DomainResult {
public:
    static DomainResult success(T value) { return DomainResult(std::in_place_index<0>, std::move(value)); }
    static DomainResult failure(std::shared_ptr<veltro::ErrorEntity> error) {
        return DomainResult(std::in_place_index<1>, std::move(error));
    }

    bool isSuccess() const { return outcome_.index() == 0; }
    // The value; nullptr for a failure.
    const T* value() const { return std::get_if<0>(&outcome_); }
    // The error; nullptr for a success.
    std::shared_ptr<veltro::ErrorEntity> error() const {
        const auto* error = std::get_if<1>(&outcome_);
        return error ? *error : nullptr;
    }

private:
    template <std::size_t I, typename V>
    DomainResult(std::in_place_index_t<I> index, V&& value) : outcome_(index, std::forward<V>(value)) {}

    std::variant<T, std::shared_ptr<veltro::ErrorEntity>> outcome_;
};

} // namespace rizirara
