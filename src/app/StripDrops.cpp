#include "app/StripDrops.h"

namespace orrinet {

StripDrops::StripDrops(const Platform& platform, DockModel& dock, HoverState& hover, LaunchMarks& launches,
                       Published<std::optional<DropHover>>& shown, std::function<const SlotLayout&()> slots)
    : platform_(platform), dock_(dock), hover_(hover), launches_(launches), shown_(shown), slots_(std::move(slots)) {}

const std::set<std::string>& StripDrops::acceptingFor(const std::vector<Path>& files) {
    if (files_ == files) return accepting_;
    files_ = files;
    accepting_.clear();
    AppEntries* entries = platform_.appEntries;
    if (!entries || files.empty()) return accepting_;
    std::vector<std::string> types;
    for (const auto& file : files) types.push_back(entries->contentTypeOfFile(file));
    const auto isA = [entries](const std::string& type, const std::string& super) {
        return entries->contentTypeIsA(type, super);
    };
    for (const auto* list : {&*dock_.apps, &*dock_.runningOthers})
        for (const DockApp& app : *list)
            if (opensAll(entries->contentTypesOf(app.url), types, isA)) accepting_.insert(app.id);
    return accepting_;
}

const Slot* StripDrops::targetAt(Point location) {
    const Slot* slot = slotAt(slots_(), location, Reach::cell);
    return slot && slot->kind == Slot::Kind::app && accepting_.contains(slot->app->id) ? slot : nullptr;
}

bool StripDrops::dragMoved(const std::vector<Path>& files, Point location) {
    last_ = location;
    const auto& accepting = acceptingFor(files);
    const Slot* target = targetAt(location);
    DropHover hover{accepting, target ? std::optional<std::string>(target->app->id) : std::nullopt};
    if (*shown_ != hover) shown_ = std::move(hover);
    // Magnified as under a hovering pointer.
    hover_.pointerMoved(location.x);
    return target != nullptr;
}

void StripDrops::dragLeft() { end(last_); }

bool StripDrops::dropped(const std::vector<Path>& files, Point location) {
    acceptingFor(files);
    const Slot* target = targetAt(location);
    std::optional<DockApp> app;
    if (target) app = *target->app;  // a copy: what follows may rebuild the lists
    end(location);
    if (!app || !platform_.appEntries) return false;
    if (!dock_.running->contains(app->id)) launches_.mark(app->id);
    platform_.appEntries->openFiles(app->url, app->id, files);
    return true;
}

void StripDrops::end(Point where) {
    files_.reset();
    accepting_.clear();
    if (*shown_) shown_ = std::nullopt;
    // Out below the strip, so that the hover ends as when a pointer leaves it downwards (one that
    // leaves upwards, onto the screen's edge, would keep it).
    hover_.pointerLeft({where.x, 1e4});
}

}  // namespace orrinet
