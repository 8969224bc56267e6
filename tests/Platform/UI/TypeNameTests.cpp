#include "Platform/UI/TypeName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace type_name_tests {

struct Plain {};
namespace inner {
struct Nested {};
} // namespace inner
template <typename T>
struct Held {};
namespace {
struct Hidden {};
} // namespace

} // namespace type_name_tests
} // namespace platform

struct Global {};
struct X1 {};

namespace platform::type_name_tests {

// The name after the last "::" of what the demangler writes, whether the
// mangling is one the short road reads (identifiers alone, any depth) or one
// it hands to the demangler (a template, the standard library, a local class).
TEST(TypeName, TheUnqualifiedNameIsWhatTheDemanglerWritesAfterItsLastScope) {
    struct Local {};
    const struct {
        const std::type_info& type;
        const char* name;
    } cases[] = {
        {typeid(Plain), "Plain"},
        {typeid(inner::Nested), "Nested"},
        {typeid(Hidden), "Hidden"},
        {typeid(Global), "Global"},
        {typeid(X1), "X1"},
        {typeid(Held<inner::Nested>), "Nested>"},
        {typeid(Held<int>), "Held<int>"},
        {typeid(std::string), "allocator<char> >"},
        {typeid(std::vector<int>), "allocator<int> >"},
        {typeid(Local), "Local"},
        {typeid(int), "int"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.name());
        EXPECT_EQ(TypeName::unqualified(c.type), c.name);
    }
}

} // namespace platform::type_name_tests
