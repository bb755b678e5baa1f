// The catalogue's work per workspace notification and per settings-window listing, with 200
// running applications. Each must stay far below one frame at 60 Hz.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "FakePlatform.h"
#include "model/DockModel.h"

namespace orrinet {
namespace {

constexpr int runningCount = 200;
constexpr int pinnedCount = 8;

std::string appId(int i) { return "org.example.Application" + std::to_string(i); }

// 200 regular applications running in a shuffled order with mixed-case names, the first few
// of them pinned; one more is installed for the launch-and-quit case.
struct World {
    fake::FakePlatform platform;
    std::shared_ptr<DockModel> model;

    World() {
        std::vector<int> order(runningCount);
        for (int i = 0; i < runningCount; ++i) order[static_cast<std::size_t>(i)] = i;
        std::shuffle(order.begin(), order.end(), std::mt19937(7));
        for (int i = 0; i <= runningCount; ++i)
            platform.workspace.install(appId(i), Path("/usr/share/applications") / (appId(i) + ".desktop"));
        for (int i : order) {
            std::string name = (i % 3 ? "application " : "Application ") + std::to_string(i * 7919 % 1000);
            platform.workspace.launch(appId(i), 0, name);
        }
        StringList pinned;
        for (int i = 0; i < pinnedCount; ++i) pinned.push_back(appId(i));
        platform.defaults.values[DockModel::pinnedAppsKey] = pinned;
        model = DockModel::create(platform.modelServices());
    }
};

// How many assignments of `runningOthers` each refresh made: 0 unchanged, 1 changed.
Subscription countAssignments(World& world, benchmark::State& state) {
    return world.model->runningOthers.subscribe([&state](const auto&) { state.counters["assigned"] += 1; });
}

void refreshRunningUnchanged(benchmark::State& state) {
    World world;
    auto counting = countAssignments(world, state);
    for (auto _ : state) world.model->refreshRunning();
    state.counters["assigned"] /= static_cast<double>(state.iterations());
}
BENCHMARK(refreshRunningUnchanged)->Unit(benchmark::kMicrosecond);

// Each refresh sees one application quit and another launch, so the sequence changes, one
// record is built and `runningOthers` is assigned.
void refreshRunningChanged(benchmark::State& state) {
    World world;
    auto other = world.platform.workspace.running;
    other.erase(other.begin());
    RunningApplication launched = other.front();
    launched.bundleIdentifier = appId(runningCount);
    launched.bundleURL = world.platform.workspace.installed.at(appId(runningCount));
    other.push_back(launched);
    auto counting = countAssignments(world, state);
    for (auto _ : state) {
        std::swap(world.platform.workspace.running, other);
        world.model->refreshRunning();
    }
    state.counters["assigned"] /= static_cast<double>(state.iterations());
}
BENCHMARK(refreshRunningChanged)->Unit(benchmark::kMicrosecond);

void runningCandidates(benchmark::State& state) {
    World world;
    for (auto _ : state) benchmark::DoNotOptimize(world.model->runningCandidates());
}
BENCHMARK(runningCandidates)->Unit(benchmark::kMicrosecond);

// The share of each figure above that is the fake workspace copying its list.
void workspaceSnapshot(benchmark::State& state) {
    World world;
    for (auto _ : state) benchmark::DoNotOptimize(world.platform.workspace.runningApplications());
}
BENCHMARK(workspaceSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orrinet
