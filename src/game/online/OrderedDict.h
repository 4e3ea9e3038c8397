#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace splurge::OnlineConfigMng {

// A map from names to values that keeps its entries in the order they were added, as the online
// documents list them. Adding a name again replaces its value in place.
template <class V>
class OrderedDict {
public:
    using Entry = std::pair<std::string, V>;

    V& Add(std::string key, V value) {
        if (V* existing = Find(key)) return *existing = std::move(value);
        return entries_.emplace_back(std::move(key), std::move(value)).second;
    }
    const V* Find(std::string_view key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    V* Find(std::string_view key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace splurge::OnlineConfigMng
