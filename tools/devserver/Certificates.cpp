#include "Certificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace tools {
namespace {

EVP_PKEY* MakeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("cannot make a key");
    return key;
}

void AddExtension(X509* certificate, X509* issuer, int nid, const std::string& value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.c_str());
    if (!extension) throw std::runtime_error("cannot make a certificate extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* MakeCertificate(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey) {
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    unsigned char serial[16];
    RAND_bytes(serial, sizeof serial);
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 60L * 60 * 24 * 30);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate, issuer ? X509_get_subject_name(issuer) : name);
    return certificate;
}

}  // namespace

struct Certificates::Impl {
    EVP_PKEY* authorityKey = nullptr;
    X509* authority = nullptr;
    EVP_PKEY* serverKey = nullptr;
    X509* server = nullptr;
};

Certificates::Certificates(const std::vector<std::string>& hostNames) : m_impl(std::make_unique<Impl>()) {
    Impl& m = *m_impl;
    m.authorityKey = MakeKey();
    m.authority = MakeCertificate(m.authorityKey, "Pellomar development authority", nullptr, nullptr);
    AddExtension(m.authority, m.authority, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(m.authority, m.authority, NID_key_usage, "critical,keyCertSign,cRLSign");
    AddExtension(m.authority, m.authority, NID_subject_key_identifier, "hash");
    X509_sign(m.authority, m.authorityKey, EVP_sha256());

    m.serverKey = MakeKey();
    m.server = MakeCertificate(m.serverKey, "Pellomar development server", m.authority, m.authorityKey);
    std::string names = "IP:127.0.0.1,DNS:localhost";
    for (const std::string& host : hostNames) names += ",DNS:" + host;
    AddExtension(m.server, m.authority, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(m.server, m.authority, NID_ext_key_usage, "serverAuth");
    AddExtension(m.server, m.authority, NID_subject_alt_name, names);
    AddExtension(m.server, m.authority, NID_authority_key_identifier, "keyid");
    X509_sign(m.server, m.authorityKey, EVP_sha256());
}

Certificates::~Certificates() {
    X509_free(m_impl->server);
    EVP_PKEY_free(m_impl->serverKey);
    X509_free(m_impl->authority);
    EVP_PKEY_free(m_impl->authorityKey);
}

std::string Certificates::AuthorityPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(bio, m_impl->authority);
    char* data = nullptr;
    long size = BIO_get_mem_data(bio, &data);
    std::string pem(data, size_t(size));
    BIO_free(bio);
    return pem;
}

void* Certificates::ServerCertificate() const { return m_impl->server; }
void* Certificates::ServerKey() const { return m_impl->serverKey; }

}  // namespace tools
