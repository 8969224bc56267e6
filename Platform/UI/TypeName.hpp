#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The names of the program's own types, for logs and the screens' names.
class TypeName {
public:
    // The type's name as the C++ demangler writes it, after its last "::"
    // ("veltro::WelcomeViewController" gives "WelcomeViewController").
    static std::string unqualified(const std::type_info& type);
};

} // namespace platform
