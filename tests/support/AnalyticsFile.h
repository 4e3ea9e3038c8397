#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// The lines of analytics.jsonl in `dir`, without their line feeds; none when there is no file.
inline std::vector<std::string> AnalyticsLines(const std::filesystem::path& dir) {
    std::vector<std::string> lines;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
