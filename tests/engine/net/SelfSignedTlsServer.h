/*
 * Builds a throwaway key and certificate in memory, listens on a port the system picks, and serves
 * one client at a time on a thread of its own. The constructor prepares everything before it
 * starts the thread; the destructor stops and joins the thread before it releases what the thread
 * uses. The two threads share only atomic flags while serving, one to stop and one that records a
 * request read over TLS.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

namespace testsupport {

// A TLS server on the loopback address whose certificate, made afresh, is signed by itself. It
// answers "ok" to a client that accepts the certificate; a client that verifies certificates must
// refuse it.
class SelfSignedTlsServer {
public:
    SelfSignedTlsServer() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // Versions are counted from zero in the certificate, so 2 means X.509 v3.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), 0);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject being the same name is what makes the certificate self-issued.
        // Signing comes after all the fields are set, since the signature covers them.
        X509_set_issuer_name(cert_, name);
        X509_sign(cert_, key_, EVP_sha256());
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);

        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // On failure port_ stays 0 and no thread is started, which is why the destructor asks
        // whether the thread is joinable.
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, 4) != 0)
            return;
        // The address was bound with port 0, so the port actually chosen has to be read back.
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~SelfSignedTlsServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    SelfSignedTlsServer(const SelfSignedTlsServer&) = delete;
    SelfSignedTlsServer& operator=(const SelfSignedTlsServer&) = delete;

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    // Whether a client finished the handshake and asked for a page.
    bool served() const { return served_; }

private:
    void Serve() {
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            // The wait is cut into slices of 20 ms so that an idle loop soon notices stop_.
            if (::poll(&p, 1, 20) <= 0) continue;
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            SSL* ssl = SSL_new(ctx_);
            SSL_set_fd(ssl, fd);
            // A client that rejects the certificate breaks off the handshake, so served_ stays
            // false for it.
            if (SSL_accept(ssl) == 1) {
                char buffer[1024];
                if (SSL_read(ssl, buffer, sizeof buffer) > 0) {
                    served_ = true;
                    const char reply[] =
                        "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
                    // The terminating zero of the array is left out; the declared length covers
                    // just "ok".
                    SSL_write(ssl, reply, sizeof reply - 1);
                }
                SSL_shutdown(ssl);
            }
            SSL_free(ssl);
            ::close(fd);
        }
    }

    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> served_ = false;
    std::thread thread_;
};

}  // namespace testsupport
