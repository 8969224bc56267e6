#include "Platform/Security/KeychainSecretStore.hpp"

#include <libsecret/secret.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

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
    Attributes(const std::string& service, const std::optional<std::string>& group,
               const std::string* account = nullptr)
        : table_(g_hash_table_new(g_str_hash, g_str_equal)), group_(group.value_or(std::string())) {
        insert("service", service.c_str());
        insert("grouped", group ? "true" : "false");
        insert("group", group_.c_str());
        if (account != nullptr) insert("account", account->c_str());
    }
    ~Attributes() { g_hash_table_unref(table_); }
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

struct KeychainSecretStore::Connection {
    SecretService* service = nullptr;
    ~Connection() {
        if (service != nullptr) g_object_unref(service);
    }
};

std::unique_ptr<KeychainSecretStore> KeychainSecretStore::connect() {
    GError* error = nullptr;
    auto connection = std::make_unique<Connection>();
    connection->service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
    if (failed(error) || connection->service == nullptr) return nullptr;
    return std::unique_ptr<KeychainSecretStore>(new KeychainSecretStore(std::move(connection)));
}

KeychainSecretStore::KeychainSecretStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

KeychainSecretStore::~KeychainSecretStore() = default;

const char* KeychainSecretStore::schemaName() {
    return kSchema.name;
}

KeychainStore::Found KeychainSecretStore::find(const std::string& service, const std::optional<std::string>& group,
                                               const std::string& account) {
    const Attributes attributes(service, group, &account);
    GError* error = nullptr;
    SecretValue* secret =
        secret_service_lookup_sync(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return {std::nullopt, kNotAvailable};
    if (secret == nullptr) return {};
    gsize length = 0;
    const gchar* bytes = secret_value_get(secret, &length);
    auto entry = nlohmann::json::parse(bytes, bytes + length, nullptr, false);
    secret_value_unref(secret);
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
    const std::string label = item.service + (item.group ? " (" + *item.group + ")" : std::string()) + ": " + item.account;
    SecretValue* secret = secret_value_new(payload.data(), static_cast<gssize>(payload.size()), "application/json");
    GError* error = nullptr;
    const gboolean stored = secret_service_store_sync(connection_->service, &kSchema, attributes.table(),
                                                      SECRET_COLLECTION_DEFAULT, label.c_str(), secret, nullptr, &error);
    secret_value_unref(secret);
    if (failed(error) || !stored) return kNotAvailable;
    return std::nullopt;
}

std::optional<KeychainError> KeychainSecretStore::remove(const std::string& service,
                                                         const std::optional<std::string>& group,
                                                         const std::string& account) {
    const Attributes attributes(service, group, &account);
    GError* error = nullptr;
    secret_service_clear_sync(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return kNotAvailable;
    return std::nullopt;
}

std::optional<KeychainError> KeychainSecretStore::removeAll(const std::string& service,
                                                            const std::optional<std::string>& group) {
    const Attributes attributes(service, group);
    GError* error = nullptr;
    secret_service_clear_sync(connection_->service, &kSchema, attributes.table(), nullptr, &error);
    if (failed(error)) return kNotAvailable;
    return std::nullopt;
}

} // namespace platform
