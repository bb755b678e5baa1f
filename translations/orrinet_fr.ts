<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Choisir des applications</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Déjà dans la liste</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Applications épinglées et en cours d&apos;exécution dans une bande en haut de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Indiquez une seule option à la fois.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate attend un numéro d&apos;emplacement de 1 à 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate attend un numéro d&apos;emplacement de 1 à 9, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Indiquez --x11 ou --wayland, pas les deux.</translation>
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
        <translation>Utilisation&#xa0;: orrinet [option]
Un dock d&apos;icônes dans la barre de menus. Sans option, lance Orrinet sur cet écran.

Options&#xa0;:
  --settings      Ouvrir la fenêtre des paramètres.
  --activate N    Ouvrir l&apos;application de l&apos;emplacement N (1 à 9), comme Ctrl+Alt+N.
  --quit          Quitter l&apos;Orrinet en cours d&apos;exécution.
  --x11           Fonctionner sous X11 (avec XWayland dans une session Wayland).
  --wayland       Fonctionner sur le compositeur Wayland.
  -h, --help      Afficher cette aide.
  -v, --version   Afficher la version.

--settings et --activate lancent d&apos;abord Orrinet s&apos;il n&apos;est pas en cours d&apos;exécution.
Sans --x11 ni --wayland, Orrinet fonctionne sur le système d&apos;affichage de la session.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Retirer d&apos;Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Garder dans Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Afficher dans %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Paramètres…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Donner le focus à la barre</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Quitter Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a pu être ouvert pour afficher %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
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
        <translation>Aucun téléchargement récent</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Ouvrir Téléchargements</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>Voir «&#xa0;orrinet --help&#xa0;».</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>Aucun bus de session D-Bus ne permet de joindre un Orrinet en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>Impossible de joindre l&apos;Orrinet en cours d&apos;exécution.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet est déjà lancé&#xa0;; sans bus de session, rien ne peut le joindre.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>Pas de bus de session D-Bus (%1)&#xa0;: Orrinet démarre, mais un lancement ultérieur ne pourra pas le joindre.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet est déjà lancé&#xa0;; «&#xa0;orrinet --settings&#xa0;» ouvre ses paramètres.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>La connexion au serveur X a été interrompue&#xa0;; Orrinet se ferme.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>Il n&apos;y a aucune app à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>Aucun écran X n&apos;est défini (DISPLAY)&#xa0;; Orrinet en a besoin d&apos;un pour afficher sa barre.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>Impossible d&apos;ouvrir l&apos;écran X «&#xa0;%1&#xa0;»&#xa0;; Orrinet en a besoin pour afficher sa barre.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Ce compositeur Wayland n&apos;offre pas de layer shell, dont Orrinet a besoin ; lancez Orrinet dans une session X11, ou avec --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet ne fonctionne pas dans la session Wayland de GNOME ; il fonctionne dans la session «&#xa0;GNOME on Xorg&#xa0;», que propose l&apos;écran de connexion.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>Aucun compositeur Wayland sur lequel fonctionner : WAYLAND_DISPLAY n&apos;est pas défini.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applications (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Dossier Téléchargements</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 sur %2. Alt+Haut et Alt+Bas déplacent l&apos;application&#xa0;; Suppr la retire.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Taille des icônes</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Choisir parmi les applications…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Ouvertes en ce moment</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Aucune application pour l&apos;instant. Cliquez sur Ajouter pour en choisir.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Copier et ouvrir le terminal</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>Dock macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Reste masqué, même quand le pointeur survole le bord inférieur</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Rétablit le Dock macOS dans son état normal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 s&apos;ouvre avec la commande copiée&#xa0;: appuyez sur %2, puis sur Entrée.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>Aucun dock ni tableau de bord de ce bureau n&apos;a été reconnu&#xa0;: il n&apos;y a donc rien à masquer ici.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1&#xa0;pt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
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
        <translation>Masquer %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Quitter Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Paramètres d&apos;Orrinet</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Les modifications ne peuvent pas être enregistrées pour l&apos;instant&#xa0;: elles restent valables jusqu&apos;à la fermeture d&apos;Orrinet.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 sur %2, en cours d&apos;exécution. Alt+Haut et Alt+Bas déplacent l&apos;application&#xa0;; Suppr la retire.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Raccourcis Ctrl+Alt+1 à 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Ce bureau ne laisse aucun programme prendre de touches&#xa0;: ajoutez ces lignes à sa configuration.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Ajouter des applications</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Autres applications</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>en cours d&apos;exécution, au premier plan</translation>
    </message>
    <message>
        <source>running</source>
        <translation>en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>ouverture en cours</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Afficher le menu</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>en cours d&apos;exécution, au premier plan, non gardé dans Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>en cours d&apos;exécution, non gardé dans Orrinet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 nouveau</numerusform>
            <numerusform>%1 nouveaux</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1 % terminé</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>demande votre attention</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Tableau de bord Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Se retire jusqu&apos;à ce que le pointeur touche son bord de l&apos;écran</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Rétablit le tableau de bord Xfce dans son état normal</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Dock Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Reste masqué, même quand le pointeur survole son bord de l&apos;écran</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Rétablit le dock Plank dans son état normal</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Rétablit %1 dans son état normal</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>Le terminal</translation>
    </message>
</context>
</TS>
