<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Выбор приложений</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Поиск приложений</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Уже в списке</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Закреплённые и запущенные приложения в полосе у верхнего края экрана</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Укажите только один параметр.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>Для --activate нужен номер места от 1 до 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate принимает номер места от 1 до 9, а не «%1».</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Укажите --x11 или --wayland, но не оба.</translation>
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
        <translation>Использование: orrinet [параметр]
Док со значками в строке меню. Без параметров запускает Orrinet на этом дисплее.

Параметры:
  --settings      Открыть окно настроек.
  --activate N    Открыть приложение на месте N (от 1 до 9), как Ctrl+Alt+N.
  --quit          Завершить запущенный Orrinet.
  --x11           Работать в X11 (через XWayland в сеансе Wayland).
  --wayland       Работать в композиторе Wayland.
  -h, --help      Показать эту справку.
  -v, --version   Показать версию.

--settings и --activate сначала запускают Orrinet, если он не запущен.
Без --x11 и --wayland Orrinet работает в графической системе сеанса.
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>Показать %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Убрать из Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Оставить в Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Показать в приложении %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Перевести фокус на панель</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Завершить Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>Не удалось открыть файловый менеджер, чтобы показать %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Док</translation>
    </message>
</context>
<context>
    <name>DownloadsMenu</name>
    <message>
        <source>No recent downloads</source>
        <translation>Нет недавних загрузок</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Открыть «Загрузки»</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>См. «orrinet --help».</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet не запущен.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>Нет сеансовой шины D-Bus, через которую можно связаться с запущенным Orrinet.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>Не удалось связаться с запущенным Orrinet.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet уже запущен; без сеансовой шины с ним нельзя связаться.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>Нет сеансовой шины D-Bus (%1): Orrinet работает, но при следующем запуске с ним нельзя будет связаться.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet уже запущен; «orrinet --settings» открывает его настройки.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>Соединение с X-сервером разорвано; Orrinet завершает работу.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>На месте %1 нет приложения.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>X-дисплей не задан (DISPLAY); Orrinet нужен дисплей, чтобы показать свою панель.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>Не удаётся открыть X-дисплей &quot;%1&quot;; Orrinet нужен этот дисплей, чтобы показать свою панель.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Этот композитор Wayland не предоставляет layer shell, необходимый Orrinet; запустите Orrinet в сеансе X11 или с --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet не работает в сеансе Wayland среды GNOME; он работает в сеансе «GNOME on Xorg», который предлагает экран входа.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>Нет композитора Wayland для запуска: WAYLAND_DISPLAY не задана.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Папка «Загрузки»</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 из %2. Alt+Вверх и Alt+Вниз перемещают приложение; Delete убирает его.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Размер значков</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Интервал</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Увеличение</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Выбрать из приложений…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Открыты сейчас</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущено</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Приложений пока нет. Нажмите «Добавить», чтобы выбрать.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Скопировать и открыть терминал</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>Dock macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Остаётся скрытым, даже если навести указатель на нижний край</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Возвращает Dock macOS в обычный режим</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 откроется со скопированной командой: нажмите %2, затем Enter.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>Док или панель этого рабочего стола не распознаны, поэтому скрывать здесь нечего.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1&#xa0;пт</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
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
        <translation>Скрыть %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>Показать %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Завершить Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Настройки Orrinet</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Сейчас изменения не удаётся сохранить: они действуют до завершения Orrinet.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 из %2, запущено. Alt+Вверх и Alt+Вниз перемещают приложение; Delete убирает его.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Горячие клавиши Ctrl+Alt+1–9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Эта среда не позволяет программам занимать клавиши: добавьте эти строки в её конфигурацию.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Добавить приложения</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие приложения</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>запущено, на переднем плане</translation>
    </message>
    <message>
        <source>running</source>
        <translation>запущено</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>открывается</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Показать меню</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>запущено, на переднем плане, не оставлено в Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>запущено, не оставлено в Orrinet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 новое</numerusform>
            <numerusform>%1 новых</numerusform>
            <numerusform>%1 новых</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>выполнено на %1 %</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>требует внимания</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Панель Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Уходит за край экрана и возвращается, когда его коснётся указатель</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Возвращает панель Xfce в обычный режим</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Док Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Остаётся скрытым, даже если навести указатель на его край экрана</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Возвращает док Plank в обычный режим</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Возвращает %1 в обычный режим</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>Терминал</translation>
    </message>
</context>
</TS>
