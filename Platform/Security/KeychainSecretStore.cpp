/*
 * Reaches the Secret Service through a table of function pointers filled at run time and keeps
 * each item there as one secret. connect() comes first: it loads the table, opens a session and
 * puts both in a Connection that the store owns until it is destroyed. Every operation then builds
 * the attributes for its address, makes one blocking call over that connection and turns a
 * reported GError into notAvailable. The secret's content is the JSON from toJson(), so find() can
 * restore the protection along with the value.
 */
#include "Platform/Security/KeychainSecretStore.hpp"

#include <dlfcn.h>
#include <libsecret/secret.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// The names and types must cover what Attributes inserts, since libsecret checks attributes
// against the schema. With SECRET_SCHEMA_NONE the schema name takes part in matching, so renaming
// it would hide items already stored. The nullptr entry ends the list; the values after it fill
// reserved fields.
const SecretSchema kSchema = {
    "com.veltro.Keychain",
    SECRET_SCHEMA_NONE,
    {
        {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"grouped", SECRET_SCHEMA_ATTRIBUTE_BOOLEAN},
        {"group", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
        {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
    },
    0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

const KeychainError kNotAvailable{KeychainError::notAvailable};

// The attributes that address an item, or (without an account) every item of
// a service and group. "grouped" tells an item without a group from one
// whose group is empty.
class Attributes {
public:
    // The table holds bare pointers and frees none of them, so service and account must outlive
    // this object. The group is copied into group_ because value_or() yields a temporary.
    Attributes(const std::string& service, const std::optional<std::string>& group,
               const std::string* account = nullptr)
        : table_(g_hash_table_new(g_str_hash, g_str_equal)), group_(group.value_or(std::string())) {
        insert("service", service.c_str());
        insert("grouped", group ? "true" : "false");
        insert("group", group_.c_str());
        // Attributes that are not given are not matched on, so leaving the account out makes
        // removeAll() cover every account of the address.
        if (account != nullptr) insert("account", account->c_str());
    }
    ~Attributes() { g_hash_table_unref(table_); }
    // A copy would unref the same table twice and leave its "group" entry pointing into the other
    // object.
    Attributes(const Attributes&) = delete;
    Attributes& operator=(const Attributes&) = delete;

    GHashTable* table() const { return table_; }

private:
    void insert(const char* key, const char* value) {
        g_hash_table_insert(table_, const_cast<char*>(key), const_cast<char*>(value));
    }

    GHashTable* table_;
    std::string group_;
};

// Drops the error; the caller reports the status.
bool failed(GError* error) {
    if (error == nullptr) return false;
    g_error_free(error);
    return true;
}

} // namespace

// libsecret, and GObject and GIO under it, are loaded with the first
// connection to the Secret Service, not with the program: a start whose
// keychain is the program's file never maps them, and the libraries loaded at
// every start stay fewer (each one more is searched at every symbol the
// loader binds). The library is kept for the rest of the run.
struct KeychainSecretLibrary {
    // decltype takes each signature from the libsecret header without evaluating the function
    // name, so calls are type-checked yet create no link-time need for the library. GLib's own
    // functions, such as g_hash_table_new, are called directly.
    decltype(&secret_service_get_sync) serviceGet = nullptr;
    decltype(&secret_service_lookup_sync) lookup = nullptr;
    decltype(&secret_service_store_sync) store = nullptr;
    decltype(&secret_service_clear_sync) clear = nullptr;
    decltype(&secret_value_new) valueNew = nullptr;
    decltype(&secret_value_get) valueGet = nullptr;
    decltype(&secret_value_unref) valueUnref = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    // nullptr when the library or one of its functions is missing.
    static const KeychainSecretLibrary* shared() {
        // The local static runs load() once even when threads race here; a failed load is
        // remembered as nullptr and not retried.
        static const KeychainSecretLibrary* library = load();
        return library;
    }

private:
    static const KeychainSecretLibrary* load() {
        // RTLD_NOW makes an unresolvable symbol fail here instead of in a later call; RTLD_LOCAL
        // keeps the library's symbols out of other libraries' lookups.
        void* handle = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return nullptr;
        // On success it stays allocated and the handle stays open, because each Connection holds a
        // reference to it.
        auto* library = new KeychainSecretLibrary;
        // dlsym on this handle also searches the library's dependencies, which is how
        // g_object_unref is found in GObject.
        const bool complete = bind(handle, "secret_service_get_sync", library->serviceGet) &&
                              bind(handle, "secret_service_lookup_sync", library->lookup) &&
                              bind(handle, "secret_service_store_sync", library->store) &&
                              bind(handle, "secret_service_clear_sync", library->clear) &&
                              bind(handle, "secret_value_new", library->valueNew) &&
                              bind(handle, "secret_value_get", library->valueGet) &&
                              bind(handle, "secret_value_unref", library->valueUnref) &&
                              bind(handle, "g_object_unref", library->objectUnref);
        if (!complete) {
            delete library;
            ::dlclose(handle);
            return nullptr;
        }
        return library;
    }

    template <typename Function>
    static bool bind(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(::dlsym(handle, name));
        return function != nullptr;
    }
};

// Owns one reference to the service object. service is still nullptr when connect() gives up
// early, hence the check in the destructor.
struct KeychainSecretStore::Connection {
    const KeychainSecretLibrary& library;
    SecretService* service = nullptr;
    explicit Connection(const KeychainSecretLibrary& library) : library(library) {}
    ~Connection() {
        if (service != nullptr) library.objectUnref(service);
    }
};

std::unique_ptr<KeychainSecretStore> KeychainSecretStore::connect() {
    const KeychainSecretLibrary* library = KeychainSecretLibrary::shared();
    if (library == nullptr) return nullptr;
    GError* error = nullptr;
    auto connection = std::make_unique<Connection>(*library);
    // OPEN_SESSION has the session negotiated now, so its cost and its failure fall here and not
    // in the first lookup.
    connection->service = library->serviceGet(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    // failed() is evaluated first so that a GError is freed whatever was returned.
    if (failed(error) || connection->service == nullptr) return nullptr;
    // make_unique could not reach the private constructor.
    return std::unique_ptr<KeychainSecretStore>(new KeychainSecretStore(std::move(connection)));
}

KeychainSecretStore::KeychainSecretStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

// Defaulted here, where Connection is a complete type; the header only declares it, and unique_ptr
// could not delete it there.
KeychainSecretStore::~KeychainSecretStore() = default;

const char* KeychainSecretStore::schemaName() {
    return kSchema.name;
}

KeychainStore::Found KeychainSecretStore::find(const std::string& service, const std::optional<std::string>& group,
                                               const std::string& account) {
    const Attributes attributes(service, group, &account);
    GError* error = nullptr;
    const KeychainSecretLibrary& library = connection_->library;
    SecretValue* secret = library.lookup(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return {std::nullopt, kNotAvailable};
    // No error and no secret means nothing matched: the empty Found carries neither item nor
    // error.
    if (secret == nullptr) return {};
    gsize length = 0;
    const gchar* bytes = library.valueGet(secret, &length);
    // bytes points into the secret, so parsing has to finish before valueUnref().
    auto entry = nlohmann::json::parse(bytes, bytes + length, nullptr, false);
    library.valueUnref(secret);
    auto item = fromJson(entry);
    if (!item) return {std::nullopt, KeychainError{KeychainError::decodeFailed}};
    // The attributes are the address; the copy inside the secret is not trusted for it.
    item->service = service;
    item->group = group;
    item->account = account;
    return {std::move(item), std::nullopt};
}

std::optional<KeychainError> KeychainSecretStore::save(const Item& item) {
    const Attributes attributes(item.service, item.group, &item.account);
    const std::string payload = toJson(item).dump();
    // A name for people browsing the keyring; find() does not use it. Service "app", group "g" and
    // account "token" give "app (g): token".
    const std::string label = item.service + (item.group ? " (" + *item.group + ")" : std::string()) + ": " + item.account;
    const KeychainSecretLibrary& library = connection_->library;
    SecretValue* secret = library.valueNew(payload.data(), static_cast<gssize>(payload.size()), "application/json");
    GError* error = nullptr;
    // A secret with the same attributes is updated in place, which gives save() its add-or-replace
    // behaviour.
    const gboolean stored = library.store(connection_->service, &kSchema, attributes.table(), SECRET_COLLECTION_DEFAULT,
                                          label.c_str(), secret, nullptr, &error);
    library.valueUnref(secret);
    if (failed(error) || !stored) return kNotAvailable;
    return std::nullopt;
}

std::optional<KeychainError> KeychainSecretStore::remove(const std::string& service,
                                                         const std::optional<std::string>& group,
                                                         const std::string& account) {
    const Attributes attributes(service, group, &account);
    GError* error = nullptr;
    // The returned flag only says whether something was removed. It is ignored because a missing
    // item is no error.
    connection_->library.clear(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return kNotAvailable;
    return std::nullopt;
}

std::optional<KeychainError> KeychainSecretStore::removeAll(const std::string& service,
                                                            const std::optional<std::string>& group) {
    const Attributes attributes(service, group);
    GError* error = nullptr;
    connection_->library.clear(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return kNotAvailable;
    return std::nullopt;
}

} // namespace platform
