#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class View;

// Interface files as registered factories of their top-level views. Loading a
// missing nib gives nothing.
class Nib {
public:
    using Factory = std::function<std::vector<std::shared_ptr<View>>()>;

    static void registerNib(const std::string& name, Factory factory);
    static bool exists(const std::string& name);
    // Every registered name, in order.
    static std::vector<std::string> names();
    // The top-level views, each woken (awakeFromNib) before it is handed out.
    static std::vector<std::shared_ptr<View>> instantiate(const std::string& name);
    static std::shared_ptr<View> firstView(const std::string& name);
    static void unregisterAll();
};

} // namespace platform
