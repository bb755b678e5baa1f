<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>AppChooser</name>
    <message>
        <source>Choose Applications</source>
        <translation>Escolher aplicativos</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search applications</source>
        <translation>Pesquisar aplicativos</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Outro…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Already in the list</source>
        <translation>Já está na lista</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Pinned and running applications in a strip at the top of the screen</source>
        <translation>Aplicativos fixados e em execução em uma faixa no topo da tela</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Give one option at a time.</source>
        <translation>Informe uma opção por vez.</translation>
    </message>
    <message>
        <source>--activate needs a slot number from 1 to 9.</source>
        <translation>--activate precisa de um número de posição de 1 a 9.</translation>
    </message>
    <message>
        <source>--activate takes a slot number from 1 to 9, not &quot;%1&quot;.</source>
        <translation>--activate aceita um número de posição de 1 a 9, não &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;.</source>
        <translation>Opção desconhecida &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Give --x11 or --wayland, not both.</source>
        <translation>Informe --x11 ou --wayland, não os dois.</translation>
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
        <translation>Uso: orrinet [opção]
Um dock de ícones na barra de menus. Sem opção, inicia o Orrinet nesta tela.

Opções:
  --settings      Abre a janela de configurações.
  --activate N    Abre o aplicativo da posição N (1 a 9), como Ctrl+Alt+N.
  --quit          Encerra o Orrinet em execução.
  --x11           Executa no X11 (sob o XWayland numa sessão Wayland).
  --wayland       Executa no compositor Wayland.
  -h, --help      Mostra esta ajuda.
  -v, --version   Mostra a versão.

--settings e --activate iniciam o Orrinet antes, caso ele não esteja em execução.
Sem --x11 nem --wayland, o Orrinet é executado no sistema gráfico da sessão.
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
        <translation>Remover do Orrinet</translation>
    </message>
    <message>
        <source>Keep in Orrinet</source>
        <translation>Manter no Orrinet</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Mover para a esquerda</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Mover para a direita</translation>
    </message>
    <message>
        <source>Show in %1</source>
        <translation>Mostrar em %1</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Configurações…</translation>
    </message>
    <message>
        <source>Focus the Strip</source>
        <translation>Focar a barra</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Sair do Orrinet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>No file manager could be opened to show %1.</source>
        <translation>Não foi possível abrir um gerenciador de arquivos para mostrar %1.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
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
        <translation>Nenhum download recente</translation>
    </message>
    <message>
        <source>Open Downloads</source>
        <translation>Abrir Downloads</translation>
    </message>
</context>
<context>
    <name>Orrinet</name>
    <message>
        <source>See &quot;orrinet --help&quot;.</source>
        <translation>Veja &quot;orrinet --help&quot;.</translation>
    </message>
    <message>
        <source>Orrinet is not running.</source>
        <translation>O Orrinet não está em execução.</translation>
    </message>
    <message>
        <source>There is no D-Bus session bus to reach a running Orrinet through.</source>
        <translation>Não há um barramento de sessão D-Bus pelo qual alcançar um Orrinet em execução.</translation>
    </message>
    <message>
        <source>The running Orrinet could not be reached.</source>
        <translation>Não foi possível alcançar o Orrinet em execução.</translation>
    </message>
    <message>
        <source>Orrinet is already running; without a session bus nothing reaches it.</source>
        <translation>O Orrinet já está em execução; sem um barramento de sessão, nada o alcança.</translation>
    </message>
    <message>
        <source>No D-Bus session bus (%1): Orrinet runs, and a later start cannot reach it.</source>
        <translation>Sem barramento de sessão D-Bus (%1): o Orrinet é executado, mas uma inicialização posterior não conseguirá alcançá-lo.</translation>
    </message>
    <message>
        <source>Orrinet is already running; &quot;orrinet --settings&quot; opens its settings.</source>
        <translation>O Orrinet já está em execução; &quot;orrinet --settings&quot; abre as configurações dele.</translation>
    </message>
    <message>
        <source>The connection to the X server broke; Orrinet quits.</source>
        <translation>A conexão com o servidor X foi interrompida; o Orrinet será encerrado.</translation>
    </message>
    <message>
        <source>There is no app in slot %1.</source>
        <translation>Não há nenhum app na posição %1.</translation>
    </message>
    <message>
        <source>No X display is set (DISPLAY); Orrinet needs one to show its bar.</source>
        <translation>Nenhuma tela X está definida (DISPLAY); o Orrinet precisa de uma para mostrar sua barra.</translation>
    </message>
    <message>
        <source>Cannot open the X display &quot;%1&quot;; Orrinet needs one to show its bar.</source>
        <translation>Não é possível abrir a tela X &quot;%1&quot;; o Orrinet precisa dela para mostrar sua barra.</translation>
    </message>
    <message>
        <source>This Wayland compositor offers no layer shell, which Orrinet needs; run Orrinet in an X11 session, or with --x11.</source>
        <translation>Este compositor Wayland não oferece layer shell, de que o Orrinet precisa; execute o Orrinet numa sessão X11 ou com --x11.</translation>
    </message>
    <message>
        <source>Orrinet does not run in GNOME&apos;s Wayland session; it runs in the &quot;GNOME on Xorg&quot; session, which the login screen offers.</source>
        <translation>O Orrinet não funciona na sessão Wayland do GNOME; ele funciona na sessão “GNOME on Xorg”, oferecida pela tela de login.</translation>
    </message>
    <message>
        <source>There is no Wayland compositor to run on: WAYLAND_DISPLAY is not set.</source>
        <translation>Não há compositor Wayland em que executar: WAYLAND_DISPLAY não está definido.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplicativos (*.desktop)</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programas (*)</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Downloads folder</source>
        <translation>Pasta Downloads</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>%1 of %2. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 de %2. Alt+Seta para cima e Alt+Seta para baixo movem o aplicativo; Delete o remove.</translation>
    </message>
    <message>
        <source>Icon size</source>
        <translation>Tamanho dos ícones</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espaçamento</translation>
    </message>
    <message>
        <source>Magnification</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Choose from Applications…</source>
        <translation>Escolher entre os aplicativos…</translation>
    </message>
    <message>
        <source>Open Now</source>
        <translation>Abertos agora</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>No apps yet. Click Add to choose some.</source>
        <translation>Nenhum aplicativo ainda. Clique em Adicionar para escolher alguns.</translation>
    </message>
    <message>
        <source>Copy &amp; Open Terminal</source>
        <translation>Copiar e abrir o terminal</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
    <message>
        <source>macOS Dock</source>
        <translation>Dock do macOS</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover the bottom edge</source>
        <translation>Fica oculto, mesmo quando o ponteiro passa pela borda inferior</translation>
    </message>
    <message>
        <source>Brings the macOS Dock back to normal</source>
        <translation>Faz o Dock do macOS voltar ao normal</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>%1 opens with the command copied: press %2, then Return.</source>
        <translation>%1 abre com o comando copiado: pressione %2 e depois Enter.</translation>
    </message>
    <message>
        <source>No dock or panel of this desktop was recognised, so there is nothing to hide here.</source>
        <translation>Nenhum dock ou painel deste ambiente foi reconhecido, então não há nada para ocultar aqui.</translation>
    </message>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativada</translation>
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
        <translation>Ocultar %1</translation>
    </message>
    <message>
        <source>Show the %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Quit Orrinet</source>
        <translation>Sair do Orrinet</translation>
    </message>
    <message>
        <source>Orrinet Settings</source>
        <translation>Configurações do Orrinet</translation>
    </message>
    <message>
        <source>Changes cannot be saved now: they last until Orrinet quits.</source>
        <translation>Não é possível salvar as alterações agora: elas valem até o Orrinet ser fechado.</translation>
    </message>
    <message>
        <source>%1 of %2, running. Alt+Up and Alt+Down move the app; Delete removes it.</source>
        <translation>%1 de %2, em execução. Alt+Seta para cima e Alt+Seta para baixo movem o aplicativo; Delete o remove.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Hot keys Ctrl+Alt+1 to 9</source>
        <translation>Atalhos Ctrl+Alt+1 a 9</translation>
    </message>
    <message>
        <source>This desktop lets no program take keys: add these lines to its configuration.</source>
        <translation>Este ambiente não deixa nenhum programa capturar teclas: adicione estas linhas à configuração dele.</translation>
    </message>
</context>
<context>
    <name>Strip</name>
    <message>
        <source>Add Apps</source>
        <translation>Adicionar aplicativos</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Mais aplicativos</translation>
    </message>
    <message>
        <source>running, frontmost</source>
        <translation>em execução, em primeiro plano</translation>
    </message>
    <message>
        <source>running</source>
        <translation>em execução</translation>
    </message>
    <message>
        <source>opening</source>
        <translation>abrindo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Show Menu</source>
        <translation>Mostrar menu</translation>
    </message>
    <message>
        <source>running, frontmost, not kept in Orrinet</source>
        <translation>em execução, em primeiro plano, não mantido no Orrinet</translation>
    </message>
    <message>
        <source>running, not kept in Orrinet</source>
        <translation>em execução, não mantido no Orrinet</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>%1 new</source>
        <translation>
            <numerusform>%1 novo</numerusform>
            <numerusform>%1 novos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % done</source>
        <translation>%1% concluído</translation>
    </message>
    <message>
        <source>needs attention</source>
        <translation>pede atenção</translation>
    </message>
</context>
<context>
    <name>SystemDock</name>
    <message>
        <source>Xfce Panel</source>
        <translation>Painel do Xfce</translation>
    </message>
    <message>
        <source>Slides away until you touch its screen edge</source>
        <translation>Some até o ponteiro tocar a borda da tela onde ele fica</translation>
    </message>
    <message>
        <source>Brings the Xfce Panel back to normal</source>
        <translation>Faz o painel do Xfce voltar ao normal</translation>
    </message>
    <message>
        <source>Plank dock</source>
        <translation>Dock Plank</translation>
    </message>
    <message>
        <source>Stays hidden, even when you hover its screen edge</source>
        <translation>Fica oculto, mesmo quando o ponteiro passa pela borda da tela onde ele fica</translation>
    </message>
    <message>
        <source>Brings the Plank dock back to normal</source>
        <translation>Faz o dock Plank voltar ao normal</translation>
    </message>
    <message>
        <source>Brings the %1 back to normal</source>
        <translation>Faz %1 voltar ao normal</translation>
    </message>
    <message>
        <source>The terminal</source>
        <translation>O terminal</translation>
    </message>
</context>
</TS>
