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
    // A collected text (a network's name, say) may hold bytes that are not
    // UTF-8; the strict dump would throw on them, so they are replaced here.
    // Equal objects still hash alike, and the hash needs no exact bytes.
    return std::hash<std::string>()(
        dictForSending().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

bool KZQModelObject::isKindOfSameClass(const KZQModelObject&) const {
    return true;
}

void KZQModelObject::warnNotImplemented(const std::string& selector) const {
    KZQLLogW(selector + " not implemented for " + className() +
             " class (you should override it in KZQData subclasses).");
}

} // namespace kzq
