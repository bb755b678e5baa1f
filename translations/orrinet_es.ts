<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Elegir aplicaciones</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Ya está en la lista</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Aplicaciones fijadas y en ejecución en una franja en la parte superior de la pantalla</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Indique una sola opción cada vez.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate necesita un número de posición del 1 al 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate acepta un número de posición del 1 al 9, no «%1».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Indique --x11 o --wayland, no ambos.</translation>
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
        <translation>Uso: orrinet [opción]
Un dock de iconos en la barra de menús. Sin opciones, inicia Orrinet en esta pantalla.

Opciones:
  --settings      Abrir la ventana de configuración.
  --activate N    Abrir la aplicación de la posición N (1 a 9), como hace Ctrl+Alt+N.
  --quit          Salir del Orrinet en ejecución.
  --x11           Ejecutar en X11 (con XWayland en una sesión Wayland).
  --wayland       Ejecutar en el compositor Wayland.
  -h, --help      Mostrar esta ayuda.
  -v, --version   Mostrar la versión.

--settings y --activate inician primero Orrinet si no se está ejecutando.
Sin --x11 ni --wayland, Orrinet se ejecuta en el sistema gráfico de la sesión.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Quitar de Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Mantener en Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar en %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configuración…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Dar el foco a la barra</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Salir de Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>No se pudo abrir ningún gestor de archivos para mostrar %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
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
        <translation>No hay descargas recientes</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Abrir Descargas</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>Consulte «orrinet --help».</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet no se está ejecutando.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>No hay ningún bus de sesión D-Bus a través del cual contactar con un Orrinet en ejecución.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>No se ha podido contactar con el Orrinet en ejecución.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet ya se está ejecutando; sin bus de sesión, nada puede contactar con él.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>No hay bus de sesión D-Bus (%1): Orrinet se ejecuta, pero un inicio posterior no podrá contactar con él.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet ya se está ejecutando; «orrinet --settings» abre su configuración.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>Se ha interrumpido la conexión con el servidor X; Orrinet se cierra.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>No hay ninguna app en la posición %1.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>No hay ninguna pantalla X definida (DISPLAY); Orrinet necesita una para mostrar su barra.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>No se puede abrir la pantalla X &quot;%1&quot;; Orrinet la necesita para mostrar su barra.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Este compositor Wayland no ofrece layer shell, que Orrinet necesita; ejecute Orrinet en una sesión X11 o con --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet no funciona en la sesión Wayland de GNOME; funciona en la sesión «GNOME on Xorg», que ofrece la pantalla de inicio de sesión.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>No hay ningún compositor Wayland en el que ejecutarse: WAYLAND_DISPLAY no está definido.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicaciones (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Carpeta Descargas</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 de %2. Alt+Arriba y Alt+Abajo mueven la aplicación; Supr la quita.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Tamaño de iconos</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaciado</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliación</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Elegir entre las aplicaciones…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Abiertas ahora</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Aún no hay aplicaciones. Pulse Añadir para elegir algunas.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Copiar y abrir la terminal</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>Dock de macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Permanece oculto, incluso al pasar el puntero por el borde inferior</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Devuelve el Dock de macOS a su estado normal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 se abre con el comando copiado: pulse %2 y después Intro.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>No se ha reconocido ningún dock ni panel de este escritorio, así que aquí no hay nada que ocultar.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1&#xa0;pt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Orrinet %1</source>
        <translation>Orrinet %1</translation>
    </message>
    <message>
        <source>Hide the %1</source>
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Salir de Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Configuración de Orrinet</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Ahora no se pueden guardar los cambios: durarán hasta que se cierre Orrinet.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 de %2, en ejecución. Alt+Arriba y Alt+Abajo mueven la aplicación; Supr la quita.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Atajos Ctrl+Alt+1 a 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Este escritorio no deja que ningún programa tome teclas: añada estas líneas a su configuración.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Añadir aplicaciones</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Más aplicaciones</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>en ejecución, en primer plano</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en ejecución</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>abriéndose</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Mostrar menú</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>en ejecución, en primer plano, no se mantiene en Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>en ejecución, no se mantiene en Orrinet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 nuevo</numerusform>
            <numerusform>%1 nuevos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % completado</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>pide atención</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Panel de Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Se oculta hasta que el puntero toca su borde de la pantalla</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Devuelve el panel de Xfce a su estado normal</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Dock Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Permanece oculto, incluso al pasar el puntero por su borde de la pantalla</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Devuelve el dock Plank a su estado normal</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Devuelve %1 a su estado normal</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>La terminal</translation>
    </message>
</context>
</TS>
