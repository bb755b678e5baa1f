<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Programme auswählen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Programme durchsuchen</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Bereits in der Liste</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Angeheftete und laufende Programme in einer Leiste am oberen Bildschirmrand</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Bitte nur eine Option auf einmal angeben.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate braucht eine Platznummer von 1 bis 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate nimmt eine Platznummer von 1 bis 9, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Unbekannte Option &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Geben Sie --x11 oder --wayland an, nicht beides.</translation>
    </message>
    <message>
        <source>Usage: orrinet [option]
An icon dock in the menu bar. Without an option, starts Orrinet on this display.

Options:
  --settings      Open the settings window.
  --activate N    Open the app in slot N (1 to 9), as Ctrl+Alt+N does.
  --quit          Quit the running Orrinet.
  --x11           Run on X11 (under XWayland in a Wayland session).
  --wayland       Run on the Wayland compositor.
  -h, --help      Show this help.
  -v, --version   Show the version.

--settings and --activate start Orrinet first when it is not running.
Without --x11 or --wayland, Orrinet runs on the session&apos;s own display system.
</source>
        <translation>Aufruf: orrinet [Option]
Ein Symbol-Dock in der Menüleiste. Ohne Option startet es Orrinet auf diesem Bildschirm.

Optionen:
  --settings      Das Einstellungsfenster öffnen.
  --activate N    Die App auf Platz N (1 bis 9) öffnen, wie Strg+Alt+N.
  --quit          Das laufende Orrinet beenden.
  --x11           Unter X11 laufen (in einer Wayland-Sitzung unter XWayland).
  --wayland       Auf dem Wayland-Compositor laufen.
  -h, --help      Diese Hilfe zeigen.
  -v, --version   Die Version zeigen.

--settings und --activate starten Orrinet zuerst, wenn es nicht läuft.
Ohne --x11 oder --wayland läuft Orrinet auf dem Anzeigesystem der Sitzung.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Aus Orrinet entfernen</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>In Orrinet behalten</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Leiste fokussieren</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Orrinet beenden</translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 zeigen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>In %1 zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>Kein Dateimanager ließ sich öffnen, um %1 zu zeigen.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Dock</translation>
    </message>
</context>
<context>
    <name>DownloadsMenu</name>
    <message>
        <source>No recent downloads</source>
        <translation>Keine neuen Downloads</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Downloads öffnen</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet läuft nicht.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>Es gibt keinen D-Bus-Sitzungsbus, über den ein laufendes Orrinet erreichbar wäre.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>Das laufende Orrinet war nicht erreichbar.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet läuft bereits; ohne Sitzungsbus erreicht es nichts.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>Kein D-Bus-Sitzungsbus (%1): Orrinet läuft, aber ein späterer Start erreicht es nicht.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet läuft bereits; &quot;orrinet --settings&quot; öffnet seine Einstellungen.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>Die Verbindung zum X-Server ist abgebrochen; Orrinet wird beendet.</translation>
    </message>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>Siehe &quot;orrinet --help&quot;.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Dieser Wayland-Compositor bietet keine Layer-Shell, die Orrinet braucht; starten Sie Orrinet in einer X11-Sitzung oder mit --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet läuft nicht in der Wayland-Sitzung von GNOME, sondern in der Sitzung „GNOME on Xorg“, die der Anmeldebildschirm anbietet.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>Es gibt keinen Wayland-Compositor, auf dem Orrinet laufen könnte: WAYLAND_DISPLAY ist nicht gesetzt.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>Auf Platz %1 liegt keine App.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>Es ist keine X-Anzeige festgelegt (DISPLAY); Orrinet braucht eine, um seine Leiste zu zeigen.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>Die X-Anzeige &quot;%1&quot; lässt sich nicht öffnen; Orrinet braucht sie, um seine Leiste zu zeigen.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Programme (*.desktop)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Downloads-Ordner</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Vergrößerung</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Aus Programmen wählen…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Jetzt geöffnet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Noch keine Apps. Klicken Sie auf „Hinzufügen“, um welche auszuwählen.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Kopieren &amp; Terminal öffnen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>macOS-Dock</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Bleibt verborgen, auch wenn der Zeiger am unteren Rand ist</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Bringt das macOS-Dock in den Normalzustand zurück</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>Auf diesem Desktop wurde weder ein Dock noch eine Leiste erkannt, daher gibt es hier nichts auszublenden.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Orrinet beenden</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Orrinet-Einstellungen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 öffnet sich mit dem kopierten Befehl: Drücken Sie %2, dann die Eingabetaste.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Orrinet %1</source>
        <translation>Orrinet %1</translation>
    </message>
    <message>
        <source>Hide the %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>%1 einblenden</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 von %2. Alt+Pfeil nach oben und Alt+Pfeil nach unten verschieben die App; Entf entfernt sie.</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Ausführbare Programme (*)</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Änderungen können gerade nicht gespeichert werden: Sie gelten nur, bis Orrinet beendet wird.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 von %2, läuft. Alt+Pfeil nach oben und Alt+Pfeil nach unten verschieben die App; Entf entfernt sie.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Hotkeys Strg+Alt+1 bis 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Dieser Desktop lässt kein Programm Tasten belegen: Fügen Sie diese Zeilen in seine Konfiguration ein.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Apps hinzufügen</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Weitere Apps</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>läuft, im Vordergrund</translation>
    </message>
    <message>
        <source>running</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>wird geöffnet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Menü zeigen</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>läuft, im Vordergrund, nicht in Orrinet behalten</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>läuft, nicht in Orrinet behalten</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 neu</numerusform>
            <numerusform>%1 neu</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % erledigt</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>bittet um Aufmerksamkeit</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Xfce-Leiste</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Gleitet weg, bis der Zeiger den Bildschirmrand berührt</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Bringt die Xfce-Leiste in den Normalzustand zurück</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Plank-Dock</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Bleibt verborgen, auch wenn der Zeiger am Bildschirmrand ist</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Bringt das Plank-Dock in den Normalzustand zurück</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>Das Terminal</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Bringt %1 in den Normalzustand zurück</translation>
    </message>
</context>
</TS>
