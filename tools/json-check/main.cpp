// json-check FILE: exits 0 when FILE holds valid JSON, 1 when it does not (the reason on stderr),
// 2 on a usage error or a file that cannot be read.
#include <cstdio>
#include <string>

#include "engine/core/ReadWholeFile.h"
#include "engine/json/JsonReader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: json-check FILE\n");
        return 2;
    }
    const char* path = argv[1];
    // Only regular files are read: a pipe or a device is refused rather than waited on.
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
