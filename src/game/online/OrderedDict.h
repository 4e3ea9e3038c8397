#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace splurge::OnlineConfigMng {

// A map from names to values that keeps its entries in the order they were added, as the online
// documents list them. Adding a name again replaces its value in place. Names are found through an
// index, so that a document with many thousands of names costs time in proportion to its size.
template <class V>
class OrderedDict {
public:
    using Entry = std::pair<std::string, V>;

    V& Add(std::string key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        index_.emplace(key, entries_.size());
        return entries_.emplace_back(std::move(key), std::move(value)).second;
    }
    const V* Find(std::string_view key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> index_;
};

}  // namespace splurge::OnlineConfigMng
