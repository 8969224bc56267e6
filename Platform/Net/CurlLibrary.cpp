/*
 * Resolves libcurl's entry points by name at run time and gathers them in one table, which is
 * published only when every lookup and the global set-up succeeded. Both public functions read the
 * same stored outcome, so whichever is called first does the loading.
 */
#include "Platform/Net/CurlLibrary.hpp"

#include "Platform/System/CryptoLibrary.hpp"
#include "Platform/System/LoadedLibrary.hpp"

#include <optional>
#include <string>
#include <type_traits>

namespace platform {
namespace {

struct CurlLoad {
    std::optional<CurlLibrary> library;
    std::string failure;
};

// Each early return leaves `library` empty, which is how callers recognise a failure.
CurlLoad loadCurl() {
    CurlLoad loaded;
    const auto file = LoadedLibrary::open("libcurl.so.4", loaded.failure);
    if (!file) return loaded;
    CurlLibrary curl;
    bool complete = true;
    // The slot's own type gives the signature to look up. A miss doesn't stop the run, and a later
    // one overwrites the message: with curl_url and curl_free both absent, only curl_free is
    // named.
    const auto take = [&](auto& slot, const char* name) {
        slot = file->function<std::remove_reference_t<decltype(slot)>>(name);
        if (slot == nullptr) {
            complete = false;
            loaded.failure = std::string("libcurl has no ") + name;
        }
    };
    decltype(&::curl_global_init) globalInit = nullptr;
    take(globalInit, "curl_global_init");
    take(curl.easy_init, "curl_easy_init");
    take(curl.easy_cleanup, "curl_easy_cleanup");
    take(curl.easy_reset, "curl_easy_reset");
    take(curl.easy_setopt, "curl_easy_setopt");
    take(curl.easy_getinfo, "curl_easy_getinfo");
    take(curl.easy_strerror, "curl_easy_strerror");
    take(curl.multi_init, "curl_multi_init");
    take(curl.multi_cleanup, "curl_multi_cleanup");
    take(curl.multi_setopt, "curl_multi_setopt");
    take(curl.multi_add_handle, "curl_multi_add_handle");
    take(curl.multi_remove_handle, "curl_multi_remove_handle");
    take(curl.multi_info_read, "curl_multi_info_read");
    take(curl.multi_socket_action, "curl_multi_socket_action");
    take(curl.multi_timeout, "curl_multi_timeout");
    take(curl.slist_append, "curl_slist_append");
    take(curl.slist_free_all, "curl_slist_free_all");
    take(curl.url, "curl_url");
    take(curl.url_cleanup, "curl_url_cleanup");
    take(curl.url_get, "curl_url_get");
    take(curl.url_set, "curl_url_set");
    take(curl.free, "curl_free");
    // Must come before the set-up call, since globalInit itself may be null.
    if (!complete) return loaded;
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        loaded.failure = "libcurl could not be set up";
        return loaded;
    }
    loaded.library = curl;
    return loaded;
}

// Loaded once; callers that come while it loads wait for it.
const CurlLoad& loadedCurl() {
    // A failed load is kept too, so it isn't tried again while the process runs.
    static const CurlLoad once = loadCurl();
    return once;
}

} // namespace

const CurlLibrary* CurlLibrary::get() {
    const auto& once = loadedCurl();
    // Points into the static result, so callers share one table and must not free it.
    return once.library ? &*once.library : nullptr;
}

std::string CurlLibrary::failure() { return loadedCurl().failure; }

} // namespace platform
