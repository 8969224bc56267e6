#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KZQLocationSDK/KZQDataType.hpp"
#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQModelObject.hpp"

namespace kzq {

class KZQRecord;

// One text property of a data part: its name (the serialised key) and the value.
struct KZQTextField {
    const char* name;
    std::optional<std::string>* value;
};

// The type-specific part of a record; abstract (its own answers are warnings).
class KZQData : public KZQModelObject {
public:
    // The record that owns this part.
    std::weak_ptr<KZQRecord> record;

    virtual KZQDataType dataType() const;
    // A multi-line text for the debug log: a heading, then one line per
    // property ("\n\tname: value", "(null)" without value).
    virtual std::string stringForLogs() const;
    // The text properties in their serialised order (none in the base).
    virtual std::vector<KZQTextField> textFields() { return {}; }
    std::vector<KZQTextField> textFields() const { return const_cast<KZQData*>(this)->textFields(); }

    std::string className() const override { return "KZQData"; }

protected:
    bool isKindOfSameClass(const KZQModelObject& other) const override;
    // The text properties that have a value.
    nlohmann::json fieldsDictionary() const;
    // `heading` and a line per text property.
    std::string fieldsLogText(const std::string& heading) const;
    static std::string logValue(const std::optional<std::string>& value);
};

} // namespace kzq
