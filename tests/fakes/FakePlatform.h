#pragma once
// In-memory implementations of every platform service: they record what the core asks and let
// tests script the world (applications start and quit, windows appear, keys are pressed).

#include <limits>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FakeMainQueue.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "settings/DockSection.h"
#include "settings/SettingsWindowFactory.h"

namespace orrinet::fake {

// Handlers registered per key, removed when their token goes.
template <class Key, class... Args>
class HandlerTable {
public:
    Subscription add(Key key, std::function<void(Args...)> handler) {
        int id = next_++;
        handlers_[key].emplace(id, std::move(handler));
        return Subscription([this, key, id] { handlers_[key].erase(id); });
    }
    void fire(Key key, Args... args) {
        auto copy = handlers_[key];
        for (auto& [id, h] : copy) h(args...);
    }
    std::size_t count(Key key) const {
        auto it = handlers_.find(key);
        return it == handlers_.end() ? 0 : it->second.size();
    }

private:
    int next_ = 0;
    std::map<Key, std::map<int, std::function<void(Args...)>>> handlers_;
};

class FakeWorkspace : public Workspace {
public:
    std::map<std::string, Path> installed;  // bundle identifier -> location
    std::vector<RunningApplication> running;
    std::optional<RunningApplication> frontmost;
    std::vector<Path> opened, openedURLs;
    std::vector<std::vector<Path>> revealed;
    std::vector<RunningApplication> hidden;
    int iconRequests = 0;
    std::map<Path, std::string> icons;  // an icon source other than the path itself
    HandlerTable<WorkspaceNotification> observers;

    void install(const std::string& id, const Path& path) { installed[id] = path; }
    RunningApplication& launch(const std::string& id, int policy = 0, std::optional<std::string> name = std::nullopt) {
        RunningApplication app;
        app.bundleIdentifier = id;
        app.activationPolicy = policy;
        if (auto it = installed.find(id); it != installed.end()) app.bundleURL = it->second;
        app.localizedName = std::move(name);
        app.processIdentifier = nextPid_++;
        running.push_back(app);
        return running.back();
    }
    void quit(const std::string& id) {
        std::erase_if(running, [&](const RunningApplication& a) { return a.bundleIdentifier == id; });
    }
    void notify(WorkspaceNotification n) { observers.fire(n); }

    std::optional<Path> urlForApplication(const std::string& id) override {
        auto it = installed.find(id);
        if (it == installed.end()) return std::nullopt;
        return it->second;
    }
    Image iconForFile(const Path& path) override {
        ++iconRequests;
        auto it = icons.find(path);
        return Image(it == icons.end() ? path.string() : it->second);
    }
    std::vector<RunningApplication> runningApplications() override { return running; }
    std::optional<RunningApplication> frontmostApplication() override { return frontmost; }
    Subscription addObserver(WorkspaceNotification name, std::function<void()> handler) override {
        return observers.add(name, std::move(handler));
    }
    void openApplication(const Path& url, const std::string&) override { opened.push_back(url); }
    std::function<void()> revealFailed;  // the last reveal's, to say that no file manager could
    void activateFileViewerSelecting(const std::vector<Path>& urls, std::function<void()> failed) override {
        revealed.push_back(urls);
        revealFailed = std::move(failed);
    }
    void openURL(const Path& url) override { openedURLs.push_back(url); }
    std::vector<RunningApplication> runningApplicationsWithBundleIdentifier(const std::string& id) override {
        std::vector<RunningApplication> out;
        for (const auto& a : running)
            if (a.bundleIdentifier == id) out.push_back(a);
        return out;
    }
    void hide(const RunningApplication& app) override { hidden.push_back(app); }

private:
    std::int64_t nextPid_ = 100;
};

class FakeCounterparts : public SystemCounterparts {
public:
    std::vector<std::string> defaultApps(const std::vector<std::string>& builtIn) override { return builtIn; }
    std::string componentName(const std::string& macName) override { return macName; }
};

class FakeFileManager : public FileManager {
public:
    std::map<Path, std::vector<DirectoryEntry>> folders;  // missing folder: the listing fails
    std::map<Path, std::string> names;                    // else the file's stem
    std::string displayNameAtPath(const Path& path) override {
        auto it = names.find(path);
        return it == names.end() ? path.stem().string() : it->second;
    }
    std::optional<std::vector<DirectoryEntry>> contentsOfDirectory(const Path& folder) override {
        auto it = folders.find(folder);
        if (it == folders.end()) return std::nullopt;
        return it->second;
    }
};

class FakeAlerts : public Alerts {
public:
    std::vector<std::string> shown;
    void show(const std::string& message) override { shown.push_back(message); }
};

class FakeUserDefaults : public UserDefaults {
public:
    std::map<std::string, DefaultsValue> values;
    std::vector<std::pair<std::string, DefaultsValue>> writes;
    std::optional<DefaultsValue> objectForKey(const std::string& key) const override {
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    void setObject(const std::string& key, const DefaultsValue& value) override {
        values[key] = value;
        writes.emplace_back(key, value);
    }
    // Scripted: saves start or stop failing.
    bool failing = false;
    std::function<void()> failingChanged;
    void setFailing(bool f) {
        failing = f;
        if (failingChanged) failingChanged();
    }
    bool saveFailing() const override { return failing; }
    Subscription observeSaveFailing(std::function<void()> changed) override {
        failingChanged = std::move(changed);
        return Subscription([this] { failingChanged = nullptr; });
    }
};

class FakeStatusButton : public StatusButton {
public:
    Rect boundsRect{0, 0, 100, 24};
    std::optional<Rect> screen = Rect{1000, 1056, 100, 24};
    std::shared_ptr<SurfaceContent> content;
    std::shared_ptr<PointerEventSink> events;
    bool acceptsMouseMoved = false;
    std::shared_ptr<AccessibleParts> accessibleParts;

    Rect bounds() const override { return boundsRect; }
    bool hasWindow() const override { return screen.has_value(); }
    std::optional<Rect> screenRect() const override { return screen; }
    void host(std::shared_ptr<SurfaceContent> c, std::shared_ptr<PointerEventSink> e) override {
        content = std::move(c);
        events = std::move(e);
    }
    void setAcceptsMouseMovedEvents(bool accepts) override { acceptsMouseMoved = accepts; }
    void setAccessibleParts(std::shared_ptr<AccessibleParts> parts) override { accessibleParts = std::move(parts); }
    // Set while the button has the keyboard.
    std::function<void(const KeyPress&)> keys;
    void takeKeyboard(std::function<void(const KeyPress&)> k) override { keys = std::move(k); }
    void releaseKeyboard() override { keys = nullptr; }
    std::shared_ptr<DropTarget> dropTarget;
    void setDropTarget(std::shared_ptr<DropTarget> target) override { dropTarget = std::move(target); }
};

class FakeStatusItem : public StatusItem {
public:
    explicit FakeStatusItem(bool withButton) : hasButton(withButton) {}
    bool hasButton;
    FakeStatusButton fakeButton;
    std::string autosaveName;
    std::vector<double> lengths;
    void setAutosaveName(const std::string& name) override { autosaveName = name; }
    void setLength(double length) override {
        lengths.push_back(length);
        fakeButton.boundsRect.width = length;
        if (fakeButton.screen) fakeButton.screen->width = length;
    }
    StatusButton* button() override { return hasButton ? &fakeButton : nullptr; }
    // What the display shows; `shownReads` counts the questions (a real one costs round trips).
    bool shownOnScreen = true;
    mutable int shownReads = 0;
    bool isShownOnScreen() const override {
        ++shownReads;
        return shownOnScreen;
    }
    // The room on the screen; unbounded unless a test narrows it with setRoom.
    double room = std::numeric_limits<double>::infinity();
    std::function<void()> roomObserver;
    double maximumLength() const override { return room; }
    Subscription observeMaximumLength(std::function<void()> changed) override {
        roomObserver = std::move(changed);
        return Subscription([this] { roomObserver = nullptr; });
    }
    void setRoom(double r) {
        room = r;
        if (roomObserver) roomObserver();
    }
};

class FakeStatusBar : public StatusBar {
public:
    bool itemsHaveButtons = true;
    FakeStatusItem* last = nullptr;  // owned by the caller
    std::unique_ptr<StatusItem> statusItemWithLength(double) override {
        auto item = std::make_unique<FakeStatusItem>(itemsHaveButtons);
        last = item.get();
        return item;
    }
};

class FakePanel : public Panel {
public:
    explicit FakePanel(Rect r) : rect(r) {}
    Rect rect;
    bool visible = false;
    int orderFrontCount = 0, orderOutCount = 0, setFrameCount = 0;
    std::shared_ptr<SurfaceContent> content;
    void setFrame(Rect frame, bool) override {
        rect = frame;
        ++setFrameCount;
    }
    Rect frame() const override { return rect; }
    bool isVisible() const override { return visible; }
    void orderFrontRegardless() override {
        visible = true;
        ++orderFrontCount;
    }
    void orderOut() override {
        visible = false;
        ++orderOutCount;
    }
    void setContent(std::shared_ptr<SurfaceContent> c) override { content = std::move(c); }
};

class FakePanelFactory : public PanelFactory {
public:
    FakePanel* last = nullptr;
    int made = 0;
    std::unique_ptr<Panel> makeOverlayPanel(Rect contentRect) override {
        auto panel = std::make_unique<FakePanel>(contentRect);
        last = panel.get();
        ++made;
        return panel;
    }
};

// Records every menu shown; the open one stays open until a test chooses an item or dismisses
// it. As on screen, a menu shown while another is open closes that one without a choice, and
// every answer arrives on a later turn of the queue.
class FakeMenuPresenter : public MenuPresenter {
public:
    explicit FakeMenuPresenter(MainQueue& queue) : queue_(queue) {}
    struct Shown {
        Menu menu;
        MenuPlacement placement;
    };
    std::vector<Shown> shown;

    void show(const Menu& menu, MenuPlacement placement, MenuChosen onChosen) override {
        close(std::nullopt);
        shown.push_back({menu, placement});
        open_ = std::move(onChosen);
    }
    bool isOpen() const { return static_cast<bool>(open_); }
    void choose(std::size_t index) { close(index); }
    // Chooses the open menu's item with this title; false when it has none.
    bool choose(const std::string& title) {
        if (!open_) return false;
        const auto& items = shown.back().menu.items;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].title == title) {
                close(i);
                return true;
            }
        return false;
    }
    void dismiss() { close(std::nullopt); }

private:
    void close(std::optional<std::size_t> index) {
        if (!open_) return;
        queue_.post([chosen = std::move(open_), index] { chosen(index); });
        open_ = nullptr;
    }
    MainQueue& queue_;
    MenuChosen open_;
};

class FakeEventMonitor : public EventMonitor {
public:
    bool canInstall = true;
    std::function<void(Point)> handler;
    Subscription addGlobalMouseMovedMonitor(std::function<void(Point)> h) override {
        if (!canInstall) return {};
        handler = std::move(h);
        return Subscription([this] { handler = nullptr; });
    }
    // A pointer move seen by another application.
    void moveOutside(Point p) {
        if (handler) handler(p);
    }
};

class FakeHotKeys : public HotKeys {
public:
    struct Registered {
        std::uint32_t keyCode, modifiers;
        HotKeyID id;
    };
    std::function<void(HotKeyID)> handler;
    std::vector<Registered> registered;
    std::set<std::uint32_t> failing;  // ids whose registration fails
    int handlersInstalled = 0;

    Subscription installHandler(std::function<void(HotKeyID)> h) override {
        handler = std::move(h);
        ++handlersInstalled;
        return Subscription([this] { handler = nullptr; });
    }
    std::unique_ptr<HotKeyRegistration> registerHotKey(std::uint32_t keyCode, std::uint32_t modifiers, HotKeyID id) override {
        if (failing.contains(id.id)) return nullptr;
        registered.push_back({keyCode, modifiers, id});
        return std::make_unique<HotKeyRegistration>();
    }
    void press(HotKeyID id) {
        if (handler) handler(id);
    }
    std::vector<std::string> lines;  // what bindingLines() answers
    std::vector<std::string> bindingLines() const override { return lines; }
};

class FakeScreens : public Screens {
public:
    std::vector<Screen> list{{Rect{0, 0, 1920, 1080}, Rect{0, 0, 1920, 1056}, 1}};
    std::vector<Screen> screens() override { return list; }
};

class FakePasteboard : public Pasteboard {
public:
    std::optional<std::string> contents;
    int clears = 0;
    void clearContents() override {
        contents.reset();
        ++clears;
    }
    void setString(const std::string& text) override { contents = text; }
};

// The open panel stays open until a test answers it (or leaves it open).
class FakeOpenPanel : public OpenPanel {
public:
    std::vector<OpenPanelOptions> runs;
    void begin(const OpenPanelOptions& options, OpenPanelChosen onChosen) override {
        runs.push_back(options);
        open_ = std::move(onChosen);
    }
    bool isOpen() const { return static_cast<bool>(open_); }
    // The user chooses these locations, or cancels with none.
    void answer(std::optional<std::vector<Path>> locations) {
        auto chosen = std::move(open_);
        open_ = nullptr;
        if (chosen) chosen(std::move(locations));
    }

private:
    OpenPanelChosen open_;
};

class FakeBundle : public Bundle {
public:
    std::map<std::string, DefaultsValue> info;
    std::map<Path, std::string> identifiers;
    std::optional<DefaultsValue> infoValue(const std::string& key) override {
        auto it = info.find(key);
        if (it == info.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::string> bundleIdentifierAt(const Path& location) override {
        auto it = identifiers.find(location);
        if (it == identifiers.end()) return std::nullopt;
        return it->second;
    }
};

class FakeApplication : public Application {
public:
    int activations = 0, terminations = 0;
    void activate() override { ++activations; }
    void terminate() override { ++terminations; }
};

class FakeUserDatabase : public UserDatabase {
public:
    std::optional<Path> realHome = Path("/home/tester");
    Path processHome = "/sandbox/home";
    std::optional<Path> configuredDownloads;
    std::optional<Path> realUserHome() override { return realHome; }
    Path homeDirectory() override { return processHome; }
    std::optional<Path> configuredDownloadsDirectory() override { return configuredDownloads; }
};

class FakeWindow : public Window {
public:
    bool visible = false, centered = false;
    int fronted = 0, closes = 0;
    void center() override { centered = true; }
    void makeKeyAndOrderFront() override {
        visible = true;
        ++fronted;
    }
    void performClose() override {
        visible = false;
        ++closes;
    }
    bool isVisible() const override { return visible; }
};

class FakeSettingsWindowFactory : public SettingsWindowFactory {
public:
    int made = 0;
    FakeWindow* last = nullptr;
    SettingsWindowStyle style;
    std::shared_ptr<PreferencesView> content;
    std::unique_ptr<Window> makeSettingsWindow(const SettingsWindowStyle& s, std::shared_ptr<PreferencesView> c) override {
        ++made;
        style = s;
        content = std::move(c);
        auto w = std::make_unique<FakeWindow>();
        last = w.get();
        return w;
    }
};

// The macOS Dock, opened in Terminal by its bundle identifier, as a Mac would have it.
class FakeSystemDock : public SystemDock {
public:
    explicit FakeSystemDock(FakeWorkspace& workspace) : workspace_(workspace) {}
    std::optional<DockCommands> commands = macOSDockCommands();
    int detections = 0;
    std::optional<DockCommands> detect() override {
        ++detections;
        return commands;
    }
    void openTerminal() override {
        if (auto url = workspace_.urlForApplication("com.apple.Terminal")) workspace_.openApplication(*url, "com.apple.Terminal");
    }

private:
    FakeWorkspace& workspace_;
};

// The user's "start at login" entry, held in memory. `failing` makes every change fail, as a
// read-only folder would; `changeElsewhere` is another program editing the entry.
class FakeLoginItem : public LoginItem {
public:
    bool on = false;
    bool failing = false;
    bool startsAtLogin() override { return on; }
    bool setStartsAtLogin(bool value) override {
        if (failing) return false;
        on = value;
        changed_ = true;
        return true;
    }
    Subscription observe(std::function<void()> changed) override { return changed_.subscribe([changed](bool) { changed(); }); }
    void changeElsewhere(bool value) {
        on = value;
        changed_ = true;
    }

private:
    Published<bool> changed_;
};

// Windows listed per application; what was brought forward and asked to close.
class FakeAppWindows : public AppWindows {
public:
    std::map<std::string, std::vector<AppWindow>> windows;  // by bundle identifier
    std::vector<std::uint64_t> broughtForward, closed;
    std::vector<AppWindow> windowsOf(const Path&, const std::string& id) override {
        auto it = windows.find(id);
        return it == windows.end() ? std::vector<AppWindow>{} : it->second;
    }
    void bringForward(std::uint64_t window) override { broughtForward.push_back(window); }
    void close(std::uint64_t window) override { closed.push_back(window); }
};

// Entries' actions and content types by location; files' types by extension, with a small
// table of which type is also which.
class FakeAppEntries : public AppEntries {
public:
    std::map<Path, std::vector<AppEntryAction>> actions;
    std::map<Path, std::vector<std::string>> types;
    std::map<std::string, std::string> typeOfExtension{{".txt", "text/plain"},  {".c", "text/x-csrc"},
                                                       {".png", "image/png"},   {".desktop", "application/x-desktop"},
                                                       {".sh", "application/x-shellscript"}};
    std::multimap<std::string, std::string> parents{{"text/x-csrc", "text/plain"},
                                                    {"application/x-shellscript", "text/plain"},
                                                    {"application/x-desktop", "text/plain"}};
    struct Opened {
        Path app;
        std::vector<Path> files;
        friend bool operator==(const Opened&, const Opened&) = default;
    };
    std::vector<Opened> opened;
    std::vector<std::pair<Path, std::string>> launchedActions;

    std::vector<AppEntryAction> actionsOf(const Path& url) override {
        auto it = actions.find(url);
        return it == actions.end() ? std::vector<AppEntryAction>{} : it->second;
    }
    void launchAction(const Path& url, const std::string&, const std::string& action) override {
        launchedActions.emplace_back(url, action);
    }
    std::vector<std::string> contentTypesOf(const Path& url) override {
        auto it = types.find(url);
        return it == types.end() ? std::vector<std::string>{} : it->second;
    }
    void openFiles(const Path& url, const std::string&, const std::vector<Path>& files) override {
        opened.push_back({url, files});
    }
    std::string contentTypeOfFile(const Path& file) override {
        auto it = typeOfExtension.find(file.extension().string());
        return it == typeOfExtension.end() ? "application/octet-stream" : it->second;
    }
    bool contentTypeIsA(const std::string& type, const std::string& super) override {
        if (type == super) return true;
        auto [from, to] = parents.equal_range(type);
        for (auto it = from; it != to; ++it)
            if (contentTypeIsA(it->second, super)) return true;
        return false;
    }
};

// Apps' badge updates, sent by the test.
class FakeLauncherEntries : public LauncherEntries {
public:
    Subscription observe(std::function<void(const LauncherEntryUpdate&)> update,
                         std::function<void(const std::string&)> left) override {
        update_ = std::move(update);
        left_ = std::move(left);
        return Subscription([this] { update_ = nullptr, left_ = nullptr; });
    }
    void send(const LauncherEntryUpdate& u) {
        if (update_) update_(u);
    }
    void leave(const std::string& sender) {
        if (left_) left_(sender);
    }

private:
    std::function<void(const LauncherEntryUpdate&)> update_;
    std::function<void(const std::string&)> left_;
};

struct FakePlatform {
    FakeMainQueue queue;
    FakeWorkspace workspace;
    FakeCounterparts counterparts;
    FakeFileManager files;
    FakeUserDefaults defaults;
    FakeStatusBar statusBar;
    FakePanelFactory panels;
    FakeMenuPresenter menus{queue};
    FakeEventMonitor events;
    FakeHotKeys hotKeys;
    FakeScreens screens;
    FakePasteboard pasteboard;
    FakeOpenPanel openPanel;
    FakeBundle bundle;
    FakeApplication application;
    FakeUserDatabase users;
    FakeSettingsWindowFactory settingsWindows;
    FakeSystemDock systemDock{workspace};
    FakeLoginItem loginItem;
    FakeAppWindows appWindows;
    FakeAppEntries appEntries;
    FakeLauncherEntries launcherEntries;
    FakeAlerts alerts;

    Platform platform() {
        return Platform{queue,     queue,  workspace,   counterparts, files,           defaults,   statusBar,
                        panels,    menus,  events,      hotKeys,      screens,         pasteboard, openPanel,
                        bundle,    application, users,  settingsWindows, queue,      &systemDock, &loginItem,
                        &appWindows, &appEntries, &launcherEntries, &alerts};
    }
    DockModel::Services modelServices() { return {workspace, counterparts, defaults, queue, files}; }
};

}  // namespace orrinet::fake
