/*
 * Reads script text from a file or a stream under a size limit, splits it into numbered commands,
 * and quotes pieces of it for messages. Line numbers count skipped lines too, so they match what
 * an editor shows.
 */
#include "app/Script.h"

#include <sstream>

#include "engine/core/Excerpt.h"
#include "engine/core/ReadWholeFile.h"

namespace splurge {

engine::Result<std::string> ReadScript(const std::string& fileName, std::istream& standardInput) {
    using R = engine::Result<std::string>;
    if (fileName != "-") {
        auto read = engine::ReadWholeFile(fileName, kMaxScriptBytes);
        if (!read) return R::Failure(read.error());
        return std::move(*read);
    }
    std::string text;
    char buffer[16384];
    // The last block is usually short, and read then reports failure although bytes arrived;
    // testing gcount keeps them.
    while (standardInput.read(buffer, sizeof buffer) || standardInput.gcount() > 0) {
        const auto n = static_cast<std::size_t>(standardInput.gcount());
        // The text never exceeds the limit, so the subtraction cannot wrap, and input of exactly
        // the limit is accepted.
        if (n > kMaxScriptBytes - text.size())
            return R::Failure("standard input is larger than " + std::to_string(kMaxScriptBytes) + " bytes");
        text.append(buffer, n);
    }
    // End of input also stops the loop, so a real read error has to be told apart here.
    if (standardInput.bad()) return R::Failure("cannot read standard input");
    return text;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kMaxQuotedBytes = 200;
    std::string out = "'" + engine::Excerpt(text, kMaxQuotedBytes) + "'";
    if (text.size() > kMaxQuotedBytes) out += " (" + std::to_string(text.size()) + " bytes)";
    return out;
}

engine::Result<std::vector<ScriptLine>> TokenizeScript(const std::string& text) {
    using R = engine::Result<std::vector<ScriptLine>>;
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // Files with Windows line ends leave a carriage return, which would otherwise stick to the
        // last argument.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::vector<std::string> tokens;
        std::string cur;
        bool inToken = false, quoted = false;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (quoted) {
                // A backslash before any other character stays as it is.
                if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                    cur += raw[++i];
                } else if (c == '"') {
                    quoted = false;
                } else {
                    cur += c;
                }
            } else if (c == '#') {
                // Outside quotes this ends the line even inside a word: a#b gives a.
                break;
            } else if (c == '"') {
                quoted = true;
                // Set at the quote itself, so that "" yields an empty argument.
                inToken = true;
            } else if (c == ' ' || c == '\t') {
                if (inToken) tokens.push_back(std::move(cur));
                cur.clear();
                inToken = false;
            } else {
                cur += c;
                inToken = true;
            }
        }
        if (quoted) return R::Failure(std::to_string(number) + ": unclosed quote");
        if (inToken) tokens.push_back(std::move(cur));
        if (tokens.empty()) continue;
        ScriptLine line;
        line.number = number;
        line.verb = std::move(tokens.front());
        line.args.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace splurge
