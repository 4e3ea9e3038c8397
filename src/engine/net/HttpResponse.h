#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// How a request ended.
enum class HttpResult {
    Success,              // a response with a status below 400
    ConnectionError,      // no response: refused address, no connection, TLS failure, time-out, bad redirect
    ProtocolError,        // a response with an HTTP error status (400 and above)
    DataProcessingError,  // the response was refused: its body is larger than allowed
};

const char* HttpResultName(HttpResult result);  // "Success", "ConnectionError", ...

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    long status = 0;                 // the HTTP status of the final response; 0 when there was none
    std::vector<std::uint8_t> body;  // empty unless a response was received whole
    std::string error;               // the client's error text; empty on success

    bool succeeded() const { return result == HttpResult::Success; }
};

// Limits of one request. Each bound keeps a request from hanging or growing without end.
struct HttpOptions {
    double connectTimeout = 10;           // seconds to establish the connection
    double timeout = 30;                  // seconds for the whole request, redirects included
    std::size_t maxBodyBytes = 4u << 20;  // a larger body fails the request
    long maxRedirects = 5;
};

}  // namespace engine
