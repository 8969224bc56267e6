#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace platform {

// The object as a T when it is exactly a T, else null. T is final, so the
// object's exact type tells it all: the class chain is not walked, as a
// dynamic cast that fails does (a list asks it of every row it shows).
template <class T, class U>
T* finalCast(const std::shared_ptr<U>& object) {
    static_assert(std::is_final_v<T>, "only a final class is known by its exact type");
    static_assert(std::is_base_of_v<std::remove_const_t<U>, std::remove_const_t<T>>);
    return object && typeid(*object) == typeid(T) ? static_cast<T*>(object.get()) : nullptr;
}

} // namespace platform
