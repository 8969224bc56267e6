#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// The functions of libcurl the transport and the link parser use, from the
// library loaded at its first use instead of with the program: libcurl and
// the libraries it brings (TLS, Kerberos, LDAP, SSH, IDN: some twenty-five)
// took a start as long to map and bind as all of the program's others, and
// the first frame needs none of them. The window's session loads it on a
// worker ahead of the first request; a caller of get() meanwhile waits for it. The
// library is set up once (curl_global_init) before any function is handed out.
struct CurlLibrary {
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_reset) easy_reset = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
    decltype(&::curl_multi_setopt) multi_setopt = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_socket_action) multi_socket_action = nullptr;
    decltype(&::curl_multi_timeout) multi_timeout = nullptr;
    decltype(&::curl_slist_append) slist_append = nullptr;
    decltype(&::curl_slist_free_all) slist_free_all = nullptr;
    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_cleanup) url_cleanup = nullptr;
    decltype(&::curl_url_get) url_get = nullptr;
    decltype(&::curl_url_set) url_set = nullptr;
    decltype(&::curl_free) free = nullptr;

    // The library, loaded and set up (waiting for a load under way); null
    // when it cannot be loaded or lacks a function (why: failure()).
    static const CurlLibrary* get();
    // Why get() answers null; empty while it does not.
    static std::string failure();
};

} // namespace platform
