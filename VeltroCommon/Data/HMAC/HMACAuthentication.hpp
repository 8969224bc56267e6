#pragma once

#include <map>
#include <optional>
#include <string>

namespace veltro {

class ConnectionRequest;

// Header fields as the signer sees them: name to text.
using HMACHeaderMap = std::map<std::string, std::string>;

// Builds the canonical string of a request for the "VLWS" version 1 scheme and
// computes a Base64 HMAC-SHA1 with its key. Subclasses choose the key
// (getHMACKey) and the header fields that are signed (getPrimeHeaders).
// Stateless: make one per use.
class HMACAuthentication {
public:
    virtual ~HMACAuthentication() = default;

    virtual std::string getHMACKey() const;
    // The signed header lines: prime headers sorted case-insensitively, each
    // "name:value\n" with the name trimmed and lower-cased, the value trimmed.
    virtual std::string getVLWS1Headers(const HMACHeaderMap& headers) const;
    virtual HMACHeaderMap getPrimeHeaders(const HMACHeaderMap& headers) const;
    // Decoded path without trailing "/", then the query parameters sorted by
    // name, names lower-cased, values as written.
    virtual std::string getVLWS1Resource(const std::string& url) const;
    // Method, body digest, content type, header block and resource.
    virtual std::string getVLWS1Signature(const ConnectionRequest& request) const;
    // 28 Base64 characters of HMAC-SHA1(getHMACKey(), text).
    virtual std::string base64EncodedHMAC(const std::string& text) const;
    // Without leading and trailing blanks of every kind and tabs (line breaks stay).
    virtual std::string trim(const std::string& text) const;
    virtual bool isStringValid(const std::optional<std::string>& text) const;
    // The text stored under exactly `name` in the request's header map.
    virtual std::optional<std::string> getHeaderWithName(const std::optional<std::string>& name,
                                                         const ConnectionRequest* request) const;
};

} // namespace veltro
