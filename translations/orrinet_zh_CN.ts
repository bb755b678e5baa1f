<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>选择应用程序</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>搜索应用程序</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>已在列表中</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>屏幕顶部条带中的固定应用和正在运行的应用</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>一次只能指定一个选项。</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate 需要 1 到 9 之间的位置编号。</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate 接受 1 到 9 之间的位置编号，而不是“%1”。</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>请指定 --x11 或 --wayland，不要同时指定。</translation>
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
        <translation>用法：orrinet [选项]
位于菜单栏中的图标程序坞。不带选项时，在此显示器上启动 Orrinet。

选项：
  --settings      打开设置窗口。
  --activate N    打开第 N 个位置（1 到 9）的应用，与 Ctrl+Alt+N 相同。
  --quit          退出正在运行的 Orrinet。
  --x11           在 X11 上运行（在 Wayland 会话中通过 XWayland）。
  --wayland       在 Wayland 合成器上运行。
  -h, --help      显示此帮助。
  -v, --version   显示版本。

如果 Orrinet 尚未运行，--settings 和 --activate 会先启动它。
未指定 --x11 或 --wayland 时，Orrinet 在会话自身的显示系统上运行。
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>从 Orrinet 中移除</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>保留在 Orrinet 中</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>在“%1”中显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>设置…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>将焦点移到图标栏</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>退出 Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>无法打开文件管理器来显示 %1。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>程序坞</translation>
    </message>
</context>
<context>
    <name>DownloadsMenu</name>
    <message>
        <source>No recent downloads</source>
        <translation>没有最近的下载</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>打开下载文件夹</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>请参阅“orrinet --help”。</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet 未在运行。</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>没有 D-Bus 会话总线，无法联系正在运行的 Orrinet。</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>无法联系正在运行的 Orrinet。</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet 已在运行；没有会话总线，无法与其联系。</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>没有 D-Bus 会话总线（%1）：Orrinet 照常运行，但之后的启动无法与其联系。</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet 已在运行；“orrinet --settings”可打开其设置。</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>与 X 服务器的连接已断开；Orrinet 将退出。</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>位置 %1 没有应用。</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>未设置 X 显示 (DISPLAY)；Orrinet 需要一个显示来显示它的图标栏。</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>无法打开 X 显示 &quot;%1&quot;；Orrinet 需要它来显示它的图标栏。</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>此 Wayland 合成器不提供 Orrinet 所需的 layer shell；请在 X11 会话中或使用 --x11 运行 Orrinet。</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet 不能在 GNOME 的 Wayland 会话中运行；它可在登录界面提供的“GNOME on Xorg”会话中运行。</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>没有可运行的 Wayland 合成器：未设置 WAYLAND_DISPLAY。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>应用程序 (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>程序 (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>下载文件夹</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>第 %1 项，共 %2 项。按 Alt+上方向键或 Alt+下方向键移动应用，按 Delete 键移除。</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>图标大小</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>间距</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>从应用程序中选择…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>当前打开</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>移除 %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>还没有应用。点击“添加”来选择。</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>复制并打开终端</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>macOS 程序坞</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>始终隐藏，即使指针悬停在屏幕底边</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>使 macOS 程序坞恢复正常</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>终端</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 将打开，命令已复制：按 %2，然后按回车键。</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>未识别到此桌面的程序坞或面板，因此这里没有可隐藏的内容。</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 磅</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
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
        <translation>隐藏 %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>显示 %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>退出 Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Orrinet 设置</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>目前无法保存更改：更改仅在 Orrinet 退出前有效。</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>第 %1 项，共 %2 项，正在运行。按 Alt+上方向键或 Alt+下方向键移动应用，按 Delete 键移除。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>热键 Ctrl+Alt+1 到 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>此桌面不允许程序占用按键：请将这些行添加到它的配置中。</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>更多应用</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>正在运行，位于最前</translation>
    </message>
    <message>
        <source>running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>正在打开</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>显示菜单</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>正在运行，位于最前，未保留在 Orrinet 中</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>正在运行，未保留在 Orrinet 中</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 项新内容</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>已完成 %1%</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>需要注意</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Xfce 面板</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>滑出屏幕，直到指针触及其所在的屏幕边缘</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>使 Xfce 面板恢复正常</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Plank 程序坞</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>始终隐藏，即使指针悬停在其所在的屏幕边缘</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>使 Plank 程序坞恢复正常</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>使 %1 恢复正常</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>终端</translation>
    </message>
</context>
</TS>
