<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Controls</name>
    <message>
        <source>Ends the game</source>
        <translation>Encerra o jogo</translation>
    </message>
    <message>
        <source>Spins the three reels</source>
        <translation>Gira os três rolos</translation>
    </message>
    <message>
        <source>Gold coins</source>
        <translation>Moedas de ouro</translation>
    </message>
    <message>
        <source>A pile of gold coins</source>
        <translation>Uma pilha de moedas de ouro</translation>
    </message>
    <message>
        <source>Right reel</source>
        <translation>Rolo direito</translation>
    </message>
    <message>
        <source>Middle reel</source>
        <translation>Rolo do meio</translation>
    </message>
    <message>
        <source>Left reel</source>
        <translation>Rolo esquerdo</translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says after a spin: the digits on the left, middle and right reels.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>After a winning spin: the reels&apos; digits as said above, then the name of the win picture (&quot;Gold coins&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no X display could be opened at %1, named by -display: name a running X server that this user may use</source>
        <extracomment>%1 is the X display named by the -display option.</extracomment>
        <translation>não foi possível abrir nenhuma tela X em %1, indicada por -display: indique um servidor X em execução que este usuário possa usar</translation>
    </message>
    <message>
        <source>no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?</source>
        <extracomment>%1 is the X display that DISPLAY names.</extracomment>
        <translation>não foi possível abrir nenhuma tela X em DISPLAY=%1: o servidor X está em execução e este usuário tem permissão para usá-lo?</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session</source>
        <translation>nenhuma tela: nem DISPLAY (X11) nem WAYLAND_DISPLAY (Wayland) está definida; inicie o jogo em uma sessão gráfica</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set; leave the platform to the program to run on Wayland</source>
        <translation>nenhuma tela X: DISPLAY não está definida; para rodar no Wayland, deixe que o programa escolha a plataforma</translation>
    </message>
    <message>
        <source>no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session</source>
        <translation>nenhuma tela Wayland: WAYLAND_DISPLAY não está definida; inicie o jogo em uma sessão Wayland</translation>
    </message>
    <message>
        <source>no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?</source>
        <extracomment>%1 is the Wayland display that WAYLAND_DISPLAY names.</extracomment>
        <translation>não foi possível abrir nenhuma tela Wayland em WAYLAND_DISPLAY=%1: o compositor está em execução?</translation>
    </message>
    <message>
        <source>there is no platform &quot;%1&quot; (named by %2): name xcb for X11 or wayland for Wayland, or none</source>
        <extracomment>%1 is the platform&apos;s name as the user gave it; %2 is where it was given: the -platform option or the QT_QPA_PLATFORM variable.</extracomment>
        <translation>não existe a plataforma &quot;%1&quot; (indicada por %2): indique xcb para X11 ou wayland para Wayland, ou não indique nenhuma</translation>
    </message>
    <message>
        <source>no font to draw the window with: fontconfig finds none; install fonts-liberation2</source>
        <translation>nenhuma fonte para desenhar a janela: o fontconfig não encontra nenhuma; instale fonts-liberation2</translation>
    </message>
    <message>
        <source>the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen readers cannot read its window</source>
        <extracomment>%1 is the session bus&apos;s address, DBUS_SESSION_BUS_ADDRESS&apos;s value.</extracomment>
        <translation>o barramento de sessão não responde (DBUS_SESSION_BUS_ADDRESS=%1); o jogo inicia sem ele, portanto os leitores de tela não conseguem ler a janela do jogo</translation>
    </message>
</context>
</TS>
