#pragma once

#include <string>
#include <vector>

namespace platform {

// Mail composition. A desktop has no composer of its own; availability is a
// setting, and every composed mail is recorded.
class MailComposer {
public:
    struct Mail {
        std::vector<std::string> recipients;
        std::string subject;
        std::string body;
    };

    static bool canSendMail();
    static void setCanSendMail(bool available);
    // False (and nothing recorded) when mail is not available.
    static bool compose(Mail mail);
    static const std::vector<Mail>& composed();
    static void reset();
};

} // namespace platform
