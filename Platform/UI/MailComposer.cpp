/*
 * Records mails in process-wide state instead of sending them. Composing is refused until
 * setCanSendMail(true), and reset() turns it off again.
 */
#include "Platform/UI/MailComposer.hpp"

namespace platform {

namespace {
struct State {
    bool canSend = false;
    std::vector<MailComposer::Mail> mails;
};
State& state() {
    // Never deleted, so it stays usable during static destruction.
    static auto* s = new State;
    return *s;
}
} // namespace

bool MailComposer::canSendMail() { return state().canSend; }
void MailComposer::setCanSendMail(bool available) { state().canSend = available; }

bool MailComposer::compose(Mail mail) {
    if (!state().canSend) return false;
    state().mails.push_back(std::move(mail));
    return true;
}

// A live reference: later compose() and reset() calls change what it shows.
const std::vector<MailComposer::Mail>& MailComposer::composed() { return state().mails; }

void MailComposer::reset() {
    state().canSend = false;
    state().mails.clear();
}


} // namespace platform
