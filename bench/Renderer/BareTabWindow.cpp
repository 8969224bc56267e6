// The baseline of ShippedProgramBench's launch: a bare Qt Widgets program, exec'd
// as the application is, showing what the application's first frame of the tab
// bar shows at the least: a window of the application's size, a label, and a
// tab bar of the application's five tabs along the bottom. It asks nothing of
// any server and runs until it is ended.
//
// Built a second time as library-tab-window (VELTRO_BARE_WITH_LIBRARIES): the
// same window, shown only after what the libraries the application cannot do
// without do before its first frame of the tab bar: libcurl started and five
// answers of the Sandbox (its base given as the first argument) read in three
// rounds, as the launch's configuration and sign-in read theirs; a date
// formatted by ICU in the desktop's language; an SQLite store made in
// VELTRO_HOME as the analytics store is; a digest by libcrypto. With
// --secret-service (a desktop whose keyring answers), also one item of the
// application's read from the Secret Service as its keychain reads one
// (libsecret loaded then, as the application loads it, a session opened and
// the device token looked up; the window is not shown when that fails).
// Nothing of the application's own code runs: it is the floor under the
// application's launch.

// Before Qt's headers: GLib names a D-Bus interface's signals "signals", a word Qt defines.
#ifdef VELTRO_BARE_WITH_LIBRARIES
#include <dlfcn.h>
#include <libsecret/secret.h>
#endif

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>
#include <QWidget>

#ifdef VELTRO_BARE_WITH_LIBRARIES
#include <curl/curl.h>
#include <openssl/evp.h>
#include <sqlite3.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::size_t keep(char* bytes, std::size_t size, std::size_t count, void* into) {
    static_cast<std::string*>(into)->append(bytes, size * count);
    return size * count;
}

// The answers the launch reads before its tab bar: one, then one, then one,
// then two together.
void readAnswers(const std::string& base) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    const std::string path = base + "/content/app/i18n/veltro/ios/config/en_us.json";
    for (int together : {1, 1, 1, 2}) {
        std::string bodies[2];
        CURL* easy[2] = {};
        for (int i = 0; i < together; ++i) {
            easy[i] = curl_easy_init();
            curl_easy_setopt(easy[i], CURLOPT_URL, path.c_str());
            curl_easy_setopt(easy[i], CURLOPT_WRITEFUNCTION, &keep);
            curl_easy_setopt(easy[i], CURLOPT_WRITEDATA, static_cast<void*>(&bodies[i]));
            curl_easy_setopt(easy[i], CURLOPT_TIMEOUT_MS, 10000L);
            curl_multi_add_handle(multi, easy[i]);
        }
        for (int running = together; running > 0;) {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        }
        for (int i = 0; i < together; ++i) {
            curl_multi_remove_handle(multi, easy[i]);
            curl_easy_cleanup(easy[i]);
        }
    }
    curl_multi_cleanup(multi);
}

void formatADate() {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("MMM d, yyyy"), icu::Locale::getDefault(), status);
    icu::UnicodeString text;
    if (U_SUCCESS(status)) format.format(icu::Calendar::getNow(), text);
}

void makeAStore() {
    const char* home = std::getenv("VELTRO_HOME");
    if (!home) return;
    sqlite3* db = nullptr;
    const std::string file = std::string(home) + "/library-tab-window.sqlite";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                         "CREATE TABLE IF NOT EXISTS records (id INTEGER PRIMARY KEY, kind TEXT, body BLOB)",
                     nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

// The application's device token, as its keychain looks it up in the Secret
// Service (its schema; the item an earlier start of the application left);
// false when libsecret cannot be loaded or the service gives no such item.
bool readAKeychainItem() {
    void* library = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    const auto serviceGet = reinterpret_cast<decltype(&secret_service_get_sync)>(::dlsym(library, "secret_service_get_sync"));
    const auto lookup = reinterpret_cast<decltype(&secret_service_lookup_sync)>(::dlsym(library, "secret_service_lookup_sync"));
    const auto valueGet = reinterpret_cast<decltype(&secret_value_get)>(::dlsym(library, "secret_value_get"));
    const auto valueUnref = reinterpret_cast<decltype(&secret_value_unref)>(::dlsym(library, "secret_value_unref"));
    const auto tableNew = reinterpret_cast<decltype(&g_hash_table_new)>(::dlsym(library, "g_hash_table_new"));
    const auto tableInsert = reinterpret_cast<decltype(&g_hash_table_insert)>(::dlsym(library, "g_hash_table_insert"));
    const auto strHash = reinterpret_cast<GHashFunc>(::dlsym(library, "g_str_hash"));
    const auto strEqual = reinterpret_cast<GEqualFunc>(::dlsym(library, "g_str_equal"));
    if (!serviceGet || !lookup || !valueGet || !valueUnref || !tableNew || !tableInsert || !strHash || !strEqual) {
        return false;
    }
    static const SecretSchema schema = {
        "com.veltro.Keychain",
        SECRET_SCHEMA_NONE,
        {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"grouped", SECRET_SCHEMA_ATTRIBUTE_BOOLEAN},
         {"group", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
         {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };
    GError* error = nullptr;
    SecretService* service = serviceGet(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (service == nullptr || error != nullptr) return false;
    GHashTable* attributes = tableNew(strHash, strEqual);
    tableInsert(attributes, const_cast<char*>("account"), const_cast<char*>("magauthtoken"));
    SecretValue* value = lookup(service, &schema, attributes, nullptr, &error);
    if (value == nullptr || error != nullptr) return false;
    gsize length = 0;
    const bool read = valueGet(value, &length) != nullptr && length > 0;
    valueUnref(value);
    return read;
}

void digest() {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest("account", 7, out, &size, EVP_sha256(), nullptr);
}

} // namespace
#endif

int main(int argc, char** argv) {
    QApplication application(argc, argv);
#ifdef VELTRO_BARE_WITH_LIBRARIES
    if (argc > 1) readAnswers(argv[1]);
    formatADate();
    makeAStore();
    digest();
    if (argc > 2 && std::strcmp(argv[2], "--secret-service") == 0 && !readAKeychainItem()) {
        std::fputs("library-tab-window: no keychain item read from the Secret Service\n", stderr);
        return 1;
    }
#endif
    QWidget window;
    window.resize(390, 844);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel("Account"), 1, Qt::AlignCenter);
    auto* tabs = new QTabBar;
    for (const char* title : {"Dashboard", "Billing", "Shop", "Usage", "Support"}) tabs->addTab(title);
    tabs->setExpanding(true);
    layout->addWidget(tabs);
    window.show();
    return application.exec();
}
