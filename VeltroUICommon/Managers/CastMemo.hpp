#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace veltroui {

// A dynamic cast to T that remembers, per dynamic type, whether the object is
// a T. A cast that fails walks the object's whole class chain comparing type
// names, and a table asks it of every cell it makes; the cells of one table are
// of a few types, so after the first cell of a type only a T is cast again (a
// T that derives from the pointer's type by a plain static cast).
template <class T>
class CastMemo {
public:
    template <class U>
    std::shared_ptr<T> cast(const std::shared_ptr<U>& object) {
        if (!object) return nullptr;
        const std::type_info* type = &typeid(*object);
        for (const auto& [known, isT] : known_) {
            if (known == type) return isT ? convert(object) : nullptr;
        }
        auto result = std::dynamic_pointer_cast<T>(object);
        known_.emplace_back(type, result != nullptr);
        return result;
    }

private:
    template <class U>
    static std::shared_ptr<T> convert(const std::shared_ptr<U>& object) {
        if constexpr (std::is_base_of_v<U, T>) {
            return std::static_pointer_cast<T>(object);
        } else {
            return std::dynamic_pointer_cast<T>(object);
        }
    }

    std::vector<std::pair<const std::type_info*, bool>> known_;
};

} // namespace veltroui
