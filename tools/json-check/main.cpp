// json-check FILE: exits 0 when FILE holds valid JSON, 1 when it does not (the reason on stderr),
// 2 on a usage error or a file that cannot be read.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: json-check FILE\n");
        return 2;
    }
    const char* path = argv[1];
    // Only regular files: reading a pipe or a device could block for ever.
    struct stat info {};
    if (::stat(path, &info) != 0) {
        std::fprintf(stderr, "json-check: cannot read %s: %s\n", path, std::strerror(errno));
        return 2;
    }
    if (!S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "json-check: %s is not a regular file\n", path);
        return 2;
    }
    const auto text = engine::ReadWholeFile(path);
    if (!text) {
        std::fprintf(stderr, "json-check: %s\n", text.error().c_str());
        return 2;
    }
    const auto parsed = engine::ParseJson(*text);
    if (!parsed) {
        std::fprintf(stderr, "%s: %s\n", path, parsed.error().c_str());
        return 1;
    }
    return 0;
}
