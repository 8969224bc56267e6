/*
 * Builds the exception that decoding throws, with its one-line message composed once in the
 * constructor. The factory functions fix the kind and pass the path and reason on, and the message
 * is then served unchanged by description() and what().
 */
#include "VeltroCommon/Domain/Entities/DecodingError.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace veltro {

CodingKey CodingKey::key(std::string name) { return CodingKey{std::move(name), std::nullopt}; }

// The position is kept both as text and as a number: 0 gives "Index 0" and intValue 0.
CodingKey CodingKey::index(int position) {
    return CodingKey{"Index " + std::to_string(position), position};
}

namespace {

const char* kindName(DecodingError::Kind kind) {
    switch (kind) {
        case DecodingError::Kind::keyNotFound: return "keyNotFound";
        case DecodingError::Kind::valueNotFound: return "valueNotFound";
        case DecodingError::Kind::typeMismatch: return "typeMismatch";
        case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
    }
    // Reached just for a value outside the enumerators, so the function returns a name in every
    // case.
    return "dataCorrupted";
}

// Descriptions go to one line of output; member names come from the server.
std::string oneLine(std::string text) {
    // Replaces character by character, so the length stays the same and "\r\n" becomes two spaces.
    for (char& c : text) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    return text;
}

} // namespace

DecodingError::DecodingError(Kind kind, CodingPath codingPath, std::string debugDescription)
    : kind_(kind), codingPath_(std::move(codingPath)), debugDescription_(std::move(debugDescription)) {
    description_ = std::string(kindName(kind_)) + ": " + debugDescription_;
    // Reads codingPath_, which the initialiser list has already filled; the parameter of the same
    // purpose has been moved from.
    std::string path = codingPathText();
    if (!path.empty()) {
        description_ += " (coding path: " + path + ")";
    }
    // Cleans the finished text, path included; debugDescription_ keeps its line breaks.
    description_ = oneLine(std::move(description_));
}

// The path is that of the enclosing object; the missing key appears in the message alone.
DecodingError DecodingError::keyNotFound(const CodingPath& containerPath, const std::string& key) {
    return DecodingError(Kind::keyNotFound, containerPath,
                         "No value associated with key \"" + key + "\".");
}

DecodingError DecodingError::valueNotFound(CodingPath codingPath, std::string debugDescription) {
    return DecodingError(Kind::valueNotFound, std::move(codingPath), std::move(debugDescription));
}

DecodingError DecodingError::typeMismatch(CodingPath codingPath, std::string debugDescription) {
    return DecodingError(Kind::typeMismatch, std::move(codingPath), std::move(debugDescription));
}

DecodingError DecodingError::dataCorrupted(CodingPath codingPath, std::string debugDescription) {
    return DecodingError(Kind::dataCorrupted, std::move(codingPath), std::move(debugDescription));
}

std::string DecodingError::codingPathText() const {
    std::string text;
    for (const auto& step : codingPath_) {
        // Names are not escaped, so a member "a.b" looks like two steps.
        if (!text.empty()) {
            text += '.';
        }
        text += step.stringValue;
    }
    return text;
}

std::string DecodingError::description() const { return description_; }

// The pointer refers to the stored text and is valid as long as this exception exists; nothing is
// allocated here, which suits noexcept.
const char* DecodingError::what() const noexcept { return description_.c_str(); }

} // namespace veltro
