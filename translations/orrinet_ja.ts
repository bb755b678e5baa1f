<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>アプリケーションの選択</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>アプリケーションを検索</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>すでにリストにあります</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>画面上端の帯に並ぶ、固定したアプリと実行中のアプリ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>オプションは一度に 1 つだけ指定してください。</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate には 1 から 9 の位置番号が必要です。</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate には「%1」ではなく 1 から 9 の位置番号を指定してください。</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>--x11 と --wayland はどちらか一方だけを指定してください。</translation>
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
        <translation>使い方: orrinet [オプション]
メニューバーに置くアイコンドックです。オプションなしで実行すると、このディスプレイで Orrinet を起動します。

オプション:
  --settings      設定ウィンドウを開きます。
  --activate N    位置 N (1〜9) のアプリを開きます (Ctrl+Alt+N と同じ)。
  --quit          実行中の Orrinet を終了します。
  --x11           X11 で実行します (Wayland セッションでは XWayland 上)。
  --wayland       Wayland コンポジターで実行します。
  -h, --help      このヘルプを表示します。
  -v, --version   バージョンを表示します。

--settings と --activate は、Orrinet が実行されていなければ先に起動します。
--x11 も --wayland も指定しない場合、Orrinet はセッションの表示システムで実行されます。
</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Remove from Orrinet</source>
        <translation>Orrinet から削除</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Orrinet に残す</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>%1 で表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隠す</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>バーにフォーカスを移動</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Orrinet を終了</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>%1 を表示するファイルマネージャーを開けませんでした。</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>端末</translation>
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
        <translation>最近のダウンロードはありません</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>ダウンロードを開く</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>「orrinet --help」を参照してください。</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>Orrinet は実行されていません。</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>実行中の Orrinet に接続するための D-Bus セッションバスがありません。</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>実行中の Orrinet に接続できませんでした。</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>Orrinet はすでに実行中ですが、セッションバスがないため接続できません。</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>D-Bus セッションバスがありません (%1)。Orrinet は動作しますが、後から起動したものからは接続できません。</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>Orrinet はすでに実行中です。「orrinet --settings」で設定を開けます。</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>X サーバーへの接続が切れたため、Orrinet を終了します。</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>位置 %1 にアプリはありません。</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>X ディスプレイが設定されていません (DISPLAY)。Orrinet がバーを表示するにはディスプレイが必要です。</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>X ディスプレイ &quot;%1&quot; を開けません。Orrinet がバーを表示するにはこのディスプレイが必要です。</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>この Wayland コンポジターは Orrinet に必要な layer shell を提供していません。X11 セッションで、または --x11 を付けて Orrinet を実行してください。</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>Orrinet は GNOME の Wayland セッションでは動作しません。ログイン画面で選べる「GNOME on Xorg」セッションで動作します。</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>実行先の Wayland コンポジターがありません: WAYLAND_DISPLAY が設定されていません。</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>アプリケーション (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>プログラム (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>ダウンロードフォルダー</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%2 個中 %1 番目。Alt+上矢印と Alt+下矢印でアプリを移動、Delete で削除します。</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>アイコンのサイズ</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>アプリケーションから選択…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>現在開いているアプリ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 を削除</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>アプリはまだありません。「追加」をクリックして選んでください。</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>コピーして端末を開く</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>macOS の Dock</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>画面の下端にポインターを置いても隠れたままになります</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>macOS の Dock を通常の状態に戻します</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>コマンドをコピーして %1 を開きます。%2 を押してから Enter を押してください。</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>このデスクトップのドックやパネルが見つからないため、ここで隠すものはありません。</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>%1 を隠す</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>デフォルトに戻す</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Orrinet を終了</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Orrinet の設定</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>現在、変更を保存できません。変更は Orrinet を終了するまで有効です。</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%2 個中 %1 番目、実行中。Alt+上矢印と Alt+下矢印でアプリを移動、Delete で削除します。</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>ホットキー Ctrl+Alt+1〜9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>このデスクトップではプログラムがキーを取得できません。次の行を設定に追加してください。</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>その他のアプリ</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>実行中、最前面</translation>
    </message>
    <message>
        <source>running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>起動中</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>メニューを表示</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>実行中、最前面、Orrinet に残していません</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>実行中、Orrinet に残していません</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>新着 %1 件</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% 完了</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>対応が必要</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Xfce パネル</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>ポインターが画面の端に触れるまで隠れます</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Xfce パネルを通常の状態に戻します</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Plank ドック</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>画面の端にポインターを置いても隠れたままになります</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Plank ドックを通常の状態に戻します</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>%1 を通常の状態に戻します</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>端末</translation>
    </message>
</context>
</TS>
