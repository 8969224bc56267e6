#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQModelObject.hpp"

#include <functional>

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Support/KZQLLogger.hpp"

namespace kzq {

nlohmann::json KZQModelObject::dictForSending() const {
    warnNotImplemented("dictForSending");
    return nlohmann::json::object();
}

bool KZQModelObject::isEqual(const KZQModelObject& other) const {
    if (&other == this) {
        return true;
    }
    return isKindOfSameClass(other) && dictForSending() == other.dictForSending();
}

std::size_t KZQModelObject::hash() const {
    return std::hash<std::string>()(dictForSending().dump());
}

bool KZQModelObject::isKindOfSameClass(const KZQModelObject&) const {
    return true;
}

void KZQModelObject::warnNotImplemented(const std::string& selector) const {
    KZQLLogW(selector + " not implemented for " + className() +
             " class (you should override it in KZQData subclasses).");
}

} // namespace kzq
