// Killing the process in the middle of a save must leave the previous file or the new one,
// whole, never a mixture or a fragment.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>

#include "TempFolder.h"
#include "backend/posix/JsonDefaults.h"

namespace orrinet::posix {
namespace {

namespace fs = std::filesystem;
constexpr int listLength = 3000;  // about 100 KB per save, so a kill often lands inside one

StringList generation(long number) {
    StringList ids;
    for (int i = 0; i < listLength; ++i) ids.push_back("org.example.App" + std::to_string(i) + ".gen" + std::to_string(number));
    return ids;
}

[[noreturn]] void saveForever(const Path& folder) {
    JsonDefaults store(folder);
    // Go on from the number an earlier writer left (its list may be one behind it), so number and
    // list stay at most one apart.
    for (long number = static_cast<long>(store.doubleForKey("generation").value_or(1));; ++number) {
        store.setDouble("generation", static_cast<double>(number));
        store.setStringArray("pinnedApps", generation(number));
    }
}

long generationOf(const std::string& id) { return std::stol(id.substr(id.rfind(".gen") + 4)); }

// The file is one whole save: an object whose list belongs entirely to one generation, the one
// of the number beside it or the one before (the number is written first).
void expectWholeSave(const Path& file, int round) {
    SCOPED_TRACE("round " + std::to_string(round));
    if (!fs::exists(file)) return;  // killed before the first save finished: the old state
    auto json = nlohmann::json::parse(test::readFile(file), nullptr, false);
    ASSERT_TRUE(json.is_object());
    ASSERT_TRUE(json["generation"].is_number());
    if (!json.contains("pinnedApps")) return;  // the first save held only the number
    const auto number = json["generation"].get<long>();
    const auto list = json["pinnedApps"].get<StringList>();
    ASSERT_EQ(list.size(), static_cast<std::size_t>(listLength));
    const long listGeneration = generationOf(list.front());
    EXPECT_TRUE(listGeneration == number || listGeneration == number - 1) << listGeneration << " beside " << number;
    for (const auto& id : list) ASSERT_EQ(generationOf(id), listGeneration) << id;
}

TEST(JsonDefaultsCrash, KilledWriterLeavesTheOldOrTheNewFile) {
    test::TempFolder dir;
    const Path file = dir.path() / JsonDefaults::fileName;
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);
    int interrupted = 0;
    for (int round = 0; round < 80; ++round) {
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) saveForever(dir.path());
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status));

        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("defaults.json.tmp-")) ++interrupted;
            ASSERT_FALSE(name.starts_with("defaults.json.corrupt-")) << "a killed save left a broken file";
        }
        expectWholeSave(file, round);
    }
    JsonDefaults store(dir.path());
    EXPECT_EQ(store.keptAside(), std::nullopt);
    std::cout << "[          ] kills that interrupted a save mid-write: " << interrupted << " of 80\n";
}

// Once the store says a change is on disk, a crash right after cannot take it back, nor can a
// save still in flight put an older state over it.
TEST(JsonDefaultsCrash, AFlushedChangeSurvivesAKillThatFollows) {
    test::TempFolder dir;
    for (int round = 0; round < 20; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            JsonDefaults store(dir.path());
            const long flushed = 1000L * (round + 1);
            for (long n = flushed - 999; n <= flushed; ++n) store.setDouble("generation", static_cast<double>(n));
            const char ok = store.flush() ? 1 : 0;
            if (::write(pipeFds[1], &ok, 1) != 1) ::_exit(1);
            // Go on changing without waiting: the kill lands among these saves.
            for (long n = flushed + 1;; ++n) store.setDouble("generation", static_cast<double>(n));
        }
        ::close(pipeFds[1]);
        char ok = 0;
        ASSERT_EQ(::read(pipeFds[0], &ok, 1), 1);
        ::close(pipeFds[0]);
        ASSERT_EQ(ok, 1);
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        const auto generation = JsonDefaults(dir.path()).doubleForKey("generation");
        ASSERT_TRUE(generation);
        EXPECT_GE(*generation, 1000.0 * (round + 1)) << "round " << round;
    }
}

}  // namespace
}  // namespace orrinet::posix
