#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace kzq {

// Base of the in-memory record parts. Two objects are equal when the other is
// of this object's class (or a subclass of it) and both serialise alike.
class KZQModelObject {
public:
    virtual ~KZQModelObject() = default;

    // The serialised form: only the properties that have a value, all as
    // text. The base writes a not-implemented warning and answers {}.
    virtual nlohmann::json dictForSending() const;

    bool isEqual(const KZQModelObject& other) const;
    std::size_t hash() const;

    virtual std::string className() const { return "KZQModelObject"; }

protected:
    // Whether `other` is an instance of this object's class or a subclass.
    virtual bool isKindOfSameClass(const KZQModelObject& other) const;
    // "<selector> not implemented for <class> class (...)" at WARN.
    void warnNotImplemented(const std::string& selector) const;
};

} // namespace kzq
