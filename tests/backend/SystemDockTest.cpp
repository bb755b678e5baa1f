// Dock and panel recognition on Linux, the commands' settings keys checked against the schemas
// installed on this machine, and detection against real X clients.

#include <gio/gio.h>

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "ScriptedXClient.h"
#include "XvfbFixture.h"
#include "backend/desktop/LinuxDocks.h"
#include "backend/desktop/DesktopSystemDock.h"
#include "backend/x11/X11DisplayClues.h"
#include "QtDisplay.h"

namespace orrinet {
namespace {

TEST(LinuxDocks, NamesThePasteKeysOfEachTerminalFamily) {
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/xterm", "Shift+Insert"},          {"/usr/bin/lxterm", "Shift+Insert"},
        {"uxterm", "Shift+Insert"},                  {"/usr/bin/urxvt", "Shift+Insert"},
        {"/usr/bin/rxvt", "Shift+Insert"},           {"/opt/unknown-term", "Shift+Insert"},
        {"/usr/bin/gnome-terminal.wrapper", "Ctrl+Shift+V"}, {"/usr/bin/tilix", "Ctrl+Shift+V"},
        {"/usr/bin/terminator", "Ctrl+Shift+V"},     {"/usr/bin/konsole", "Ctrl+Shift+V"},
        {"/usr/bin/xfce4-terminal.wrapper", "Ctrl+Shift+V"}, {"Kitty", "Ctrl+Shift+V"},
    };
    for (const auto& [program, keys] : cases) EXPECT_EQ(terminalPasteShortcut(program), keys) << program;
}

TEST(LinuxDocks, RecognisesPlankXfcePanelAndTheGnomeShellDocks) {
    DockEnvironment none;
    none.windowClasses = {"xterm", "XTerm"};
    none.terminalName = "XTerm";
    none.pasteShortcut = "Shift+Insert";
    EXPECT_EQ(recogniseDock(none), std::nullopt);

    DockEnvironment gnomeBare = none;
    gnomeBare.windowManagerName = "GNOME Shell";
    EXPECT_EQ(recogniseDock(gnomeBare), std::nullopt) << "GNOME Shell without a dock extension has no dock";

    DockEnvironment plank = none;
    plank.windowClasses.push_back("Plank");
    plank.plankDocks = {"dock2"};
    auto p = recogniseDock(plank);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->dockName, "Plank dock");
    EXPECT_NE(p->hideCommand.find("/net/launchpad/plank/docks/dock2/ hide-mode 'auto'"), std::string::npos);
    EXPECT_EQ(p->terminalName, "XTerm");
    EXPECT_EQ(p->pasteShortcut, "Shift+Insert");

    DockEnvironment xfce = none;
    xfce.windowClasses.push_back("xfce4-panel");
    xfce.xfcePanels = {1, 2};
    auto x = recogniseDock(xfce);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->dockName, "Xfce Panel");
    EXPECT_EQ(x->hideCommand,
              "xfconf-query -c xfce4-panel -p /panels/panel-1/autohide-behavior -n -t uint -s 2 && "
              "xfconf-query -c xfce4-panel -p /panels/panel-2/autohide-behavior -n -t uint -s 2");
    EXPECT_EQ(x->showCommand,
              "xfconf-query -c xfce4-panel -p /panels/panel-1/autohide-behavior -r; "
              "xfconf-query -c xfce4-panel -p /panels/panel-2/autohide-behavior -r");

    DockEnvironment ubuntu = gnomeBare;
    ubuntu.gnomeShellExtensions = {"other@example.org", "ubuntu-dock@ubuntu.com"};
    EXPECT_EQ(recogniseDock(ubuntu)->dockName, "Ubuntu Dock");
    DockEnvironment dash = gnomeBare;
    dash.gnomeShellExtensions = {"dash-to-dock@micxgx.gmail.com"};
    auto d = recogniseDock(dash);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->dockName, "Dash to Dock");
    dash.terminalName.clear();
    EXPECT_EQ(recogniseDock(dash)->terminalName, "The terminal");
}

// Each "gsettings set|reset SCHEMA[:PATH] KEY [VALUE]" of a command line, checked against the
// schema as installed: the key exists and the value is one it accepts.
void expectKnownGSettingsKeys(const std::string& commandLine, GSettingsSchemaSource* source) {
    std::string part;
    int checked = 0;
    std::string text = commandLine;
    for (std::size_t at = 0; at != std::string::npos;) {
        std::size_t next = text.find_first_of(";&", at);
        part = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        at = next == std::string::npos ? next : text.find_first_not_of(";&", next);
        std::istringstream words(part);
        std::string program, verb, schemaAndPath, key, value;
        words >> program >> verb >> schemaAndPath >> key;
        std::getline(words >> std::ws, value);
        if (program.empty()) continue;
        ASSERT_EQ(program, "gsettings") << part;
        ASSERT_TRUE(verb == "set" || verb == "reset") << part;
        const std::string schemaID = schemaAndPath.substr(0, schemaAndPath.find(':'));
        GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaID.c_str(), FALSE);
        ASSERT_NE(schema, nullptr) << schemaID;
        ASSERT_TRUE(g_settings_schema_has_key(schema, key.c_str())) << schemaID << " " << key;
        if (schemaAndPath.find(':') != std::string::npos) {
            EXPECT_EQ(g_settings_schema_get_path(schema), nullptr) << "a path is given only to relocatable schemas";
        }
        if (verb == "set") {
            GSettingsSchemaKey* k = g_settings_schema_get_key(schema, key.c_str());
            GError* error = nullptr;
            GVariant* v = g_variant_parse(g_settings_schema_key_get_value_type(k), value.c_str(), nullptr, nullptr, &error);
            ASSERT_NE(v, nullptr) << part << (error ? error->message : "");
            EXPECT_TRUE(g_settings_schema_key_range_check(k, v)) << part;
            g_variant_unref(g_variant_ref_sink(v));
            g_settings_schema_key_unref(k);
        }
        g_settings_schema_unref(schema);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// The dock recognised in `e` has hide and show commands that name only keys `source` knows.
void expectCommandsNameKnownKeys(const DockEnvironment& e, GSettingsSchemaSource* source) {
    auto commands = recogniseDock(e);
    ASSERT_TRUE(commands);
    expectKnownGSettingsKeys(commands->hideCommand, source);
    expectKnownGSettingsKeys(commands->showCommand, source);
}

GSettingsSchemaSource* installedSchemas() {
    return g_settings_schema_source_new_from_directory("/usr/share/glib-2.0/schemas", nullptr, FALSE, nullptr);
}

TEST(LinuxDocks, PlankCommandsNameKeysOfTheInstalledPlankSchema) {
    GSettingsSchemaSource* source = installedSchemas();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(g_settings_schema_source_lookup(source, "net.launchpad.plank.dock.settings", FALSE), nullptr)
        << "scripts/setup installs libplank-common, the package that carries Plank's schema";
    DockEnvironment e;
    e.windowClasses = {"plank"};
    expectCommandsNameKnownKeys(e, source);
    g_settings_schema_source_unref(source);
}

TEST(LinuxDocks, GnomeDockCommandsNameKeysOfTheInstalledDashToDockSchema) {
    GSettingsSchemaSource* source = installedSchemas();
    ASSERT_NE(source, nullptr);
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, "org.gnome.shell.extensions.dash-to-dock", FALSE);
    if (!schema) {
        g_settings_schema_source_unref(source);
        GTEST_SKIP() << "the Dash to Dock schema comes only with the extension itself, which needs GNOME Shell";
    }
    g_settings_schema_unref(schema);
    DockEnvironment e;
    e.windowManagerName = "GNOME Shell";
    e.gnomeShellExtensions = {"dash-to-dock@micxgx.gmail.com"};
    expectCommandsNameKnownKeys(e, source);
    g_settings_schema_source_unref(source);
}

TEST(DesktopSystemDock, RecognisesARunningDockByItsWindowAndNamesTheTerminal) {
    auto& x = backendtest::XSession::get();
    const testing::QtDisplay qt;
    DesktopSystemDock dock([&qt] { return x11::readDisplayClues(qt); });
    EXPECT_EQ(dock.detect(), std::nullopt) << "openbox alone has no dock";

    EXPECT_FALSE(DesktopSystemDock::terminalProgram().empty()) << "xterm at least";
    backendtest::ScriptedXClient client;
    client.window("Plank", "plank");
    ASSERT_TRUE(x.waitUntil([&] { return dock.detect().has_value(); }));
    auto commands = dock.detect();
    EXPECT_EQ(commands->dockName, "Plank dock");
    EXPECT_FALSE(commands->terminalName.empty());
    EXPECT_EQ(commands->pasteShortcut, terminalPasteShortcut(DesktopSystemDock::terminalProgram()));
}

}  // namespace
}  // namespace orrinet
