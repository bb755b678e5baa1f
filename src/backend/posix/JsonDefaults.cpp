#include "backend/posix/JsonDefaults.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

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

struct JsonDefaults::Document {
    Json json = Json::object();
};

JsonDefaults::JsonDefaults(Path folder)
    : folder_(std::move(folder)),
      file_(folder_ / fileName),
      document_(std::make_unique<Document>()),
      // Every slider step saves: a home that stays read-only is told once, not once a step.
      writer_(file_, [](const std::string& why) { logFailure("settings not saved: " + why); }) {
    load();
}

JsonDefaults::~JsonDefaults() = default;

void JsonDefaults::load() {
    removeLeftoverTemporaries(folder_, file_);
    ReadResult read = readSmallFile(file_, maxFileSize);
    if (read.status == ReadStatus::missing) return;
    if (read.status == ReadStatus::ok) {
        if (auto json = parseObject(read.contents, maxDepth)) {
            document_->json = std::move(*json);
            return;
        }
    }
    keptAside_ = moveAside(file_, ".corrupt-" + utcStamp());
    mayWrite_ = keptAside_.has_value();
    const std::string why = file_.string() + " is " + reasonOf(read.status);
    if (keptAside_)
        logFailure("settings start empty: " + why + "; it was moved to " + keptAside_->string());
    else
        logFailure("settings start empty and will not be saved: " + why + " and could not be moved aside");
}

std::optional<DefaultsValue> JsonDefaults::objectForKey(const std::string& key) const {
    auto it = document_->json.find(key);
    if (it == document_->json.end()) return std::nullopt;
    return toValue(*it);
}

void JsonDefaults::setObject(const std::string& key, const DefaultsValue& value) {
    // JSON has no NaN or infinity: such a number would be written as null and lost.
    if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number)) return;
    try {
        document_->json[key] = toJson(value);
    } catch (const std::exception&) {
        return;
    }
    save();
}

void JsonDefaults::save() {
    if (!mayWrite_) return;
    std::string text;
    try {
        // Invalid UTF-8 in a string is replaced rather than refused, so the rest still saves.
        text = restoreUnreadableNumbers(document_->json.dump(2, ' ', false, Json::error_handler_t::replace)) + "\n";
    } catch (const std::exception&) {
        return;
    }
    writer_.write(std::move(text));
}

bool JsonDefaults::flush() { return mayWrite_ && writer_.flush(); }

}  // namespace orrinet::posix
