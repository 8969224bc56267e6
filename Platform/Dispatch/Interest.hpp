#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace platform {

// Someone's wait for the answers of work under way: a screen's load, a search
// as it is typed. It ends when end() is called or its last owner lets it go
// (the screen is gone, a newer load or search took its place). Whoever does
// the work hears of that (whenEnded) and stops what nobody else waits for: a
// transfer nobody waits for any more is ended and its connection closed.
//
// Work learns whose it is from the interest current on its thread when it
// starts (Scope): work started where none is current is nobody's in
// particular and runs to its end. Thread-safe.
class Interest {
public:
    using Token = std::uint64_t;

    Interest() = default;
    // Ends it.
    ~Interest();
    Interest(const Interest&) = delete;
    Interest& operator=(const Interest&) = delete;

    // An interest that has ended already: for work handed on after its
    // owner went.
    static std::shared_ptr<Interest> ended();

    // Ends it: each `whenEnded` still registered runs once, on this thread.
    void end();
    bool hasEnded() const;
    // `ended` runs once when the interest ends, on the thread that ends it
    // (at once, before this returns, when it has ended already: then 0).
    // The token takes it back (forget) once the work is over.
    Token whenEnded(std::function<void()> ended);
    void forget(Token token);

    // The interest current on this thread, or nothing.
    static std::shared_ptr<Interest> current();

    // While it lives, `interest` is the one current on this thread (nothing:
    // none is); the one before comes back after it.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<Interest> interest);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::shared_ptr<Interest> previous_;
    };

private:
    mutable std::mutex mutex_;
    bool ended_ = false;
    Token next_ = 0;
    std::map<Token, std::function<void()>> waiting_;
};

} // namespace platform
