#pragma once

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// One step of a coding path: a member name, or an array position.
struct CodingKey {
    std::string stringValue;
    std::optional<int> intValue;

    static CodingKey key(std::string name);
    static CodingKey index(int position);
};

using CodingPath = std::vector<CodingKey>;

// Why a value could not be decoded. Thrown only while an entity decodes itself
// and caught at the edge (BaseEntity::parse and the tolerant helpers); it never
// leaves the decoding helpers.
class DecodingError : public std::exception {
public:
    enum class Kind { keyNotFound, valueNotFound, typeMismatch, dataCorrupted };

    DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription);

    static DecodingError keyNotFound(const CodingPath& containerPath, const std::string& key);
    static DecodingError valueNotFound(CodingPath codingPath, std::string debugDescription);
    static DecodingError typeMismatch(CodingPath codingPath, std::string debugDescription);
    static DecodingError dataCorrupted(CodingPath codingPath, std::string debugDescription);

    Kind kind() const { return kind_; }
    const CodingPath& codingPath() const { return codingPath_; }
    const std::string& debugDescription() const { return debugDescription_; }

    // Dotted path, positions written "Index n" ("plans.Index 0.id"); empty at the top level.
    std::string codingPathText() const;
    // One line: kind, path and reason.
    std::string description() const;
    const char* what() const noexcept override;

private:
    Kind kind_;
    CodingPath codingPath_;
    std::string debugDescription_;
    std::string description_;
};

} // namespace veltro
