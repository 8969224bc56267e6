#include "Platform/Text/JSONParser.hpp"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

using Json = nlohmann::json;

// The longest part of a repeated name a message quotes.
constexpr std::size_t kQuotedNameBytes = 40;

// Builds the value as the library's own reader does, and stops at the first
// array or object that would open a level beyond the bound, or at the first
// name an object already holds, before any more of the text is read. The
// calls are bound at compile time, so a document within the bounds costs
// what a plain parse costs.
class BoundedBuilder {
public:
    BoundedBuilder(Json& root, int depth) : root_(root), depth_(depth) {}

    bool null() { return put(nullptr); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(Json::number_integer_t value) { return put(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return put(value); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return put(value); }
    bool string(Json::string_t& value) { return put(std::move(value)); }
    bool binary(Json::binary_t& value) { return put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool key(Json::string_t& name) {
        auto& members = open_.back()->get_ref<Json::object_t&>();
        // try_emplace leaves `name` as it was when the name is there already.
        auto [member, added] = members.try_emplace(std::move(name));
        if (!added) {
            repeated_ = name.substr(0, kQuotedNameBytes);
            return false;
        }
        member_ = &member->second;
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool end_array() { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        malformed_ = error.what();
        return false;
    }

    bool tooDeep() const { return tooDeep_; }
    const std::optional<std::string>& repeated() const { return repeated_; }
    const std::string& malformed() const { return malformed_; }

private:
    // The value goes where the text is: the whole document, the next element
    // of the open array, or the member just named.
    template <typename Value>
    Json* place(Value&& value) {
        if (open_.empty()) {
            root_ = Json(std::forward<Value>(value));
            return &root_;
        }
        Json& container = *open_.back();
        if (container.is_array()) {
            auto& elements = container.get_ref<Json::array_t&>();
            elements.emplace_back(std::forward<Value>(value));
            return &elements.back();
        }
        *member_ = Json(std::forward<Value>(value));
        return member_;
    }
    template <typename Value>
    bool put(Value&& value) {
        place(std::forward<Value>(value));
        return true;
    }
    bool open(Json::value_t kind) {
        if (static_cast<int>(open_.size()) >= depth_) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back(place(kind));
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json& root_;
    const int depth_;
    // The arrays and objects open, innermost last: each is the last element
    // of its container while it is open, so no later element moves it.
    std::vector<Json*> open_;
    Json* member_ = nullptr;
    bool tooDeep_ = false;
    std::optional<std::string> repeated_;
    std::string malformed_;
};

} // namespace

JSONParser::Result JSONParser::read(std::string_view text, int depth) {
    Result result;
    BoundedBuilder builder(result.value, std::clamp(depth, 0, maxDepth));
    bool parsed = false;
    try {
        parsed = Json::sax_parse(text, &builder);
    } catch (const Json::exception& error) {
        result.message = error.what();
    }
    if (!parsed) {
        if (builder.tooDeep()) {
            result.failure = Failure::tooDeep;
            result.message = "JSON text nests deeper than " + std::to_string(std::clamp(depth, 0, maxDepth)) + " levels";
        } else if (builder.repeated()) {
            result.failure = Failure::repeatedName;
            result.message = "JSON text names \"" + *builder.repeated() + "\" twice in one object";
        } else {
            result.failure = Failure::notJSON;
            if (!builder.malformed().empty()) result.message = builder.malformed();
            if (result.message.empty()) result.message = "JSON text could not be read";
        }
        result.value = nullptr;
    }
    return result;
}

std::optional<nlohmann::json> JSONParser::parse(std::string_view text) {
    auto result = read(text);
    if (!result) {
        return std::nullopt;
    }
    return std::move(result.value);
}

} // namespace platform
