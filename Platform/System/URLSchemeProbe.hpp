#pragma once

#include <memory>
#include <set>
#include <string>

namespace platform {

// What the application's information dictionary declares about URL schemes,
// and the test whether some installed application opens a URL. As on the
// phone, the test answers yes only for a scheme the application declares as
// queryable (or as its own). A desktop has no other applications: it declares
// nothing and opens nothing.
class URLSchemeProbe {
public:
    virtual ~URLSchemeProbe() = default;

    // "CFBundleURLTypes" > "CFBundleURLSchemes": the schemes this application handles.
    virtual std::set<std::string> ownSchemes() const { return {}; }
    // "LSApplicationQueriesSchemes": the schemes it may test.
    virtual std::set<std::string> queryableSchemes() const { return {}; }
    virtual bool canOpenURL(const std::string& url) const { return false; }

    static std::shared_ptr<URLSchemeProbe> shared();
    // Installs a probe for the whole process (tests); nullptr restores the desktop one.
    static void setShared(std::shared_ptr<URLSchemeProbe> probe);
};

} // namespace platform
