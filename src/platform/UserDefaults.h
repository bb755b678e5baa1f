#pragma once
// The user's persistent key-value store. Values keep their types: a string list stays a string
// list, a number a number, a Boolean a Boolean. Anything else the core never reads is `Other`.

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Subscription.h"

namespace orrinet {

struct OtherValue {
    friend bool operator==(const OtherValue&, const OtherValue&) = default;
};
using StringList = std::vector<std::string>;
using DefaultsValue = std::variant<bool, double, std::string, StringList, OtherValue>;

class UserDefaults {
public:
    virtual ~UserDefaults() = default;
    virtual std::optional<DefaultsValue> objectForKey(const std::string& key) const = 0;
    // Stores the value, replacing what was there. Never throws; a failed write keeps the value
    // for this session.
    virtual void setObject(const std::string& key, const DefaultsValue& value) = 0;
    // Whether the last write failed (a full or read-only disk): what was set since lasts only for
    // this session. `changed` runs on the main thread each time that turns.
    virtual bool saveFailing() const { return false; }
    [[nodiscard]] virtual Subscription observeSaveFailing(std::function<void()> changed) {
        (void)changed;
        return {};
    }

    void setDouble(const std::string& key, double value) { setObject(key, DefaultsValue{value}); }
    void setBool(const std::string& key, bool value) { setObject(key, DefaultsValue{value}); }
    void setStringArray(const std::string& key, StringList value) { setObject(key, DefaultsValue{std::move(value)}); }

    // None when absent or not a list of strings.
    std::optional<StringList> stringArrayForKey(const std::string& key) const {
        auto value = objectForKey(key);
        if (!value) return std::nullopt;
        if (auto* list = std::get_if<StringList>(&*value)) return *list;
        return std::nullopt;
    }
    // None when absent, not a number, or not finite.
    std::optional<double> doubleForKey(const std::string& key) const;
    // None when absent or not a Boolean.
    std::optional<bool> boolForKey(const std::string& key) const {
        auto value = objectForKey(key);
        if (!value) return std::nullopt;
        if (auto* b = std::get_if<bool>(&*value)) return *b;
        return std::nullopt;
    }
};

}  // namespace orrinet
