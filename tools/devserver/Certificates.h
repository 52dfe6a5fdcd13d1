#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tools {

/// A certificate authority made at start, and a server certificate it signs for the given host names and
/// 127.0.0.1. Nothing of it is ever written but the authority's certificate, which clients are told to trust.
class Certificates {
public:
    explicit Certificates(const std::vector<std::string>& hostNames);
    ~Certificates();
    Certificates(const Certificates&) = delete;
    Certificates& operator=(const Certificates&) = delete;

    std::string AuthorityPem() const;
    /// The server's certificate and key as OpenSSL objects (X509*, EVP_PKEY*), owned by this object.
    void* ServerCertificate() const;
    void* ServerKey() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace tools
