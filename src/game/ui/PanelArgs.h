#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

namespace splurge {

// Reading a panel's untyped argument list. A text may come as std::string, string view or C string.
std::optional<std::string> TextArg(const std::vector<std::any>& args, std::size_t index);
// A picture comes as std::shared_ptr<engine::Texture2D>; anything else is no picture.
std::shared_ptr<engine::Texture2D> PictureArg(const std::vector<std::any>& args, std::size_t index);

}  // namespace splurge
