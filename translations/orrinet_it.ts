<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Scegli applicazioni</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Cerca applicazioni</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applicazioni</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Già nell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Applicazioni fissate e in esecuzione in una striscia in cima allo schermo</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Indicare una sola opzione alla volta.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate richiede un numero di posizione da 1 a 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate accetta un numero di posizione da 1 a 9, non «%1».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Indicare --x11 o --wayland, non entrambi.</translation>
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
        <translation>Uso: orrinet [opzione]
Un dock di icone nella barra dei menu. Senza opzioni, avvia Orrinet su questo schermo.

Opzioni:
  --settings      Apre la finestra delle impostazioni.
  --activate N    Apre l&apos;app nella posizione N (da 1 a 9), come Ctrl+Alt+N.
  --quit          Chiude l&apos;Orrinet in esecuzione.
  --x11           Funziona su X11 (con XWayland in una sessione Wayland).
  --wayland       Funziona sul compositor Wayland.
  -h, --help      Mostra questo aiuto.
  -v, --version   Mostra la versione.

--settings e --activate avviano prima Orrinet se non è in esecuzione.
Senza --x11 o --wayland, Orrinet funziona sul sistema grafico della sessione.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Rimuovi da Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Mantieni in Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Sposta a sinistra</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Sposta a destra</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostra in %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Sposta il focus sulla barra</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Esci da Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>Non è stato possibile aprire un file manager per mostrare %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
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
        <translation>Nessuno scaricamento recente</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Apri Scaricati</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>Vedere «orrinet --help».</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet non è in esecuzione.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>Non c&apos;è un bus di sessione D-Bus attraverso cui raggiungere un Orrinet in esecuzione.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>Impossibile raggiungere l&apos;Orrinet in esecuzione.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet è già in esecuzione; senza bus di sessione nulla può raggiungerlo.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>Nessun bus di sessione D-Bus (%1): Orrinet si avvia, ma un avvio successivo non potrà raggiungerlo.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet è già in esecuzione; «orrinet --settings» ne apre le impostazioni.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>La connessione al server X si è interrotta; Orrinet termina.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>Non c&apos;è nessuna app nella posizione %1.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>Nessun display X impostato (DISPLAY); Orrinet ne ha bisogno di uno per mostrare la sua barra.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>Impossibile aprire il display X &quot;%1&quot;; Orrinet ne ha bisogno per mostrare la sua barra.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Questo compositor Wayland non offre il layer shell, di cui Orrinet ha bisogno; avviare Orrinet in una sessione X11 o con --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet non funziona nella sessione Wayland di GNOME; funziona nella sessione «GNOME on Xorg», offerta dalla schermata di accesso.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>Non c&apos;è alcun compositor Wayland su cui funzionare: WAYLAND_DISPLAY non è impostato.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmi (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Cartella Scaricati</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>App</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 di %2. Alt+Su e Alt+Giù spostano l&apos;app; Canc la rimuove.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Dimensione icone</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spaziatura</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Scegli tra le applicazioni…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Aperte ora</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Ancora nessuna app. Fai clic su Aggiungi per sceglierne qualcuna.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Copia e apri il terminale</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiato</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>Dock di macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Resta nascosto, anche quando il puntatore passa sul bordo inferiore</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Riporta il Dock di macOS allo stato normale</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminale</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 si apre con il comando copiato: premi %2, poi Invio.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>Non è stato riconosciuto alcun dock o pannello di questo desktop, quindi qui non c&apos;è niente da nascondere.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Orrinet %1</source>
        <translation>Orrinet %1</translation>
    </message>
    <message>
        <source>Hide the %1</source>
        <translation>Nascondi %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Esci da Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Impostazioni di Orrinet</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Al momento le modifiche non si possono salvare: restano finché Orrinet non si chiude.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 di %2, in esecuzione. Alt+Su e Alt+Giù spostano l&apos;app; Canc la rimuove.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Scorciatoie Ctrl+Alt+1–9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Questo desktop non lascia che un programma usi dei tasti: aggiungere queste righe alla sua configurazione.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Aggiungi app</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Altre app</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>in esecuzione, in primo piano</translation>
    </message>
    <message>
        <source>running</source>
        <translation>in esecuzione</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>in apertura</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Mostra menu</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>in esecuzione, in primo piano, non mantenuto in Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>in esecuzione, non mantenuto in Orrinet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 nuovo</numerusform>
            <numerusform>%1 nuovi</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % completato</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>richiede attenzione</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Pannello Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Si nasconde finché il puntatore non tocca il suo bordo dello schermo</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Riporta il pannello Xfce allo stato normale</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Dock Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Resta nascosto, anche quando il puntatore passa sul suo bordo dello schermo</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Riporta il dock Plank allo stato normale</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Riporta %1 allo stato normale</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>Il terminale</translation>
    </message>
</context>
</TS>
