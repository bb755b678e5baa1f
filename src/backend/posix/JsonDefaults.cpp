#include "backend/posix/JsonDefaults.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "backend/posix/FailureLog.h"
#include "backend/posix/SafeFiles.h"
#include "backend/posix/UnreadableNumbers.h"

namespace orrinet::posix {
namespace {

using Json = nlohmann::ordered_json;

DefaultsValue toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) {
        auto text = json.get<std::string>();
        if (isMarkedNumber(text)) return OtherValue{};
        return text;
    }
    if (json.is_array()) {
        StringList list;
        for (const auto& item : json) {
            if (!item.is_string() || isMarkedNumber(item.get_ref<const std::string&>())) return OtherValue{};
            list.push_back(item.get<std::string>());
        }
        return list;
    }
    return OtherValue{};
}

Json toJson(const DefaultsValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, OtherValue>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}

// None when the text is not a JSON object within the depth limit.
std::optional<Json> parseObject(const std::string& text, int maxDepth) {
    int deepest = 0;
    auto track = [&](int depth, Json::parse_event_t, Json&) {
        deepest = std::max(deepest, depth);
        return true;
    };
    // Parsing is iterative, but writing the document back is recursive: a nesting bomb is
    // refused here, before it can overflow the stack at the next save.
    // One unreadable number costs its own key, not the file.
    Json json = Json::parse(markUnreadableNumbers(text), track, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object() || deepest > maxDepth) return std::nullopt;
    return json;
}

const char* reasonOf(ReadStatus status) {
    switch (status) {
        case ReadStatus::tooBig: return "too big";
        case ReadStatus::unreadable: return "not a readable file";
        default: return "not a JSON object";
    }
}

std::string utcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

// An interrupted save leaves its temporary file behind; nothing else ever reads it.
void removeLeftoverTemporaries(const Path& folder, const Path& file) {
    std::error_code ec;
    const std::string prefix = temporaryPrefix(file);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().filename().string().starts_with(prefix) && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace

struct JsonDefaults::Shared {
    std::mutex mutex;
    Json document = Json::object();  // what this session holds: read at load, then set
    // The keys set since their last save, each with the number of its latest setting, so that a
    // save forgets only the settings it wrote.
    std::map<std::string, std::uint64_t> unsaved;
    std::uint64_t settings = 0;
};

namespace {

// On the writer's thread: the file as it is now, with the keys set since their last save written
// into it. A file that cannot be used is moved aside, and everything this session holds written.
std::optional<std::string> save(JsonDefaults::Shared& shared, const Path& file) {
    Json document;
    std::map<std::string, std::uint64_t> saving;
    {
        std::lock_guard lock(shared.mutex);
        document = shared.document;
        saving = shared.unsaved;
    }
    Json merged = Json::object();
    const ReadResult now = readSmallFile(file, JsonDefaults::maxFileSize);
    std::optional<Json> current;
    if (now.status == ReadStatus::ok) current = parseObject(now.contents, JsonDefaults::maxDepth);
    if (current) {
        merged = std::move(*current);
        for (const auto& [key, setting] : saving)
            if (auto it = document.find(key); it != document.end()) merged[key] = *it;
    } else if (now.status != ReadStatus::missing) {
        const auto aside = moveAside(file, ".corrupt-" + utcStamp());
        if (!aside) return file.string() + " is " + reasonOf(now.status) + " and could not be moved aside";
        logFailure("settings: " + file.string() + " was " + reasonOf(now.status) + "; it was moved to " + aside->string());
        merged = document;
    } else {
        for (const auto& [key, setting] : saving)
            if (auto it = document.find(key); it != document.end()) merged[key] = *it;
    }
    std::string text;
    try {
        // Invalid UTF-8 in a string is replaced rather than refused, so the rest still saves.
        text = restoreUnreadableNumbers(merged.dump(2, ' ', false, Json::error_handler_t::replace)) + "\n";
    } catch (const std::exception&) {
        return "cannot write " + file.string();
    }
    if (!createFolders(file.parent_path())) return "cannot create the folder of " + file.string();
    if (!writeFileAtomically(file, text)) return "cannot write " + file.string();
    std::lock_guard lock(shared.mutex);
    for (const auto& [key, setting] : saving)
        if (auto it = shared.unsaved.find(key); it != shared.unsaved.end() && it->second == setting)
            shared.unsaved.erase(it);
    return std::nullopt;
}

}  // namespace

JsonDefaults::JsonDefaults(Path folder, ToMainThread toMain)
    : folder_(std::move(folder)),
      file_(folder_ / fileName),
      shared_(std::make_shared<Shared>()),
      toMain_(std::move(toMain)),
      writer_(file_, [this, alive = std::weak_ptr<bool>(alive_)](const std::optional<std::string>& failure) {
          // Every slider step saves: a home that stays read-only is told once, not once a step.
          if (failure) logFailure("settings not saved: " + *failure);
          const bool failing = failure.has_value();
          auto tell = [this, alive, failing] {
              if (alive.lock()) savingChanged(failing);
          };
          if (toMain_) {
              toMain_(tell);
          } else {
              tell();
          }
      }) {
    load();
}

JsonDefaults::~JsonDefaults() = default;

void JsonDefaults::load() {
    removeLeftoverTemporaries(folder_, file_);
    ReadResult read = readSmallFile(file_, maxFileSize);
    if (read.status == ReadStatus::missing) return;
    if (read.status == ReadStatus::ok) {
        if (auto json = parseObject(read.contents, maxDepth)) {
            shared_->document = std::move(*json);
            return;
        }
    }
    keptAside_ = moveAside(file_, ".corrupt-" + utcStamp());
    const std::string why = file_.string() + " is " + reasonOf(read.status);
    if (keptAside_)
        logFailure("settings start empty: " + why + "; it was moved to " + keptAside_->string());
    else
        logFailure("settings start empty: " + why + " and could not be moved aside; it is left as it is");
}

std::optional<DefaultsValue> JsonDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(shared_->mutex);
    auto it = shared_->document.find(key);
    if (it == shared_->document.end()) return std::nullopt;
    return toValue(*it);
}

void JsonDefaults::setObject(const std::string& key, const DefaultsValue& value) {
    // JSON has no NaN or infinity: such a number would be written as null and lost.
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) return;
    {
        std::lock_guard lock(shared_->mutex);
        try {
            shared_->document[key] = toJson(value);
        } catch (const std::exception&) {
            return;
        }
        shared_->unsaved[key] = ++shared_->settings;
    }
    writer_.write([shared = shared_](const Path& file) { return save(*shared, file); });
}

bool JsonDefaults::flush() { return writer_.flush(); }

bool JsonDefaults::saveFailing() const { return saveFailing_.load(); }

Subscription JsonDefaults::observeSaveFailing(std::function<void()> changed) {
    const int key = nextObserver_++;
    observers_.emplace(key, std::move(changed));
    return Subscription([this, key, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) observers_.erase(key);
    });
}

void JsonDefaults::savingChanged(bool failing) {
    if (failing == saveFailing_) return;
    saveFailing_ = failing;
    // Observers may unsubscribe while they are told.
    std::vector<std::function<void()>> told;
    for (const auto& [key, observer] : observers_) told.push_back(observer);
    for (const auto& observer : told) observer();
}

}  // namespace orrinet::posix
