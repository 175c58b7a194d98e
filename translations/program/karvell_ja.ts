<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Controls</name>
    <message>
        <source>Ends the game</source>
        <translation>ゲームを終了します</translation>
    </message>
    <message>
        <source>Spins the three reels</source>
        <translation>3つのリールを回します</translation>
    </message>
    <message>
        <source>Gold coins</source>
        <translation>金貨</translation>
    </message>
    <message>
        <source>A pile of gold coins</source>
        <translation>金貨の山</translation>
    </message>
    <message>
        <source>Right reel</source>
        <translation>右のリール</translation>
    </message>
    <message>
        <source>Middle reel</source>
        <translation>中央のリール</translation>
    </message>
    <message>
        <source>Left reel</source>
        <translation>左のリール</translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says after a spin: the digits on the left, middle and right reels.</extracomment>
        <translation>%1、%2、%3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>After a winning spin: the reels&apos; digits as said above, then the name of the win picture (&quot;Gold coins&quot;).</extracomment>
        <translation>%1、%2</translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no X display could be opened at %1, named by -display: name a running X server that this user may use</source>
        <extracomment>%1 is the X display named by the -display option.</extracomment>
        <translation>-display で指定された X ディスプレイ %1 を開けません: このユーザーが使用できる、実行中の X サーバーを指定してください</translation>
    </message>
    <message>
        <source>no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?</source>
        <extracomment>%1 is the X display that DISPLAY names.</extracomment>
        <translation>DISPLAY=%1 の X ディスプレイを開けません: X サーバーが起動しているか、このユーザーがその X サーバーを使用できるかを確認してください</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session</source>
        <translation>ディスプレイがありません: DISPLAY（X11）も WAYLAND_DISPLAY（Wayland）も設定されていません。デスクトップセッションの中で起動してください</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set; leave the platform to the program to run on Wayland</source>
        <translation>X ディスプレイがありません: DISPLAY が設定されていません。Wayland で実行するには、プラットフォームの選択をプログラムに任せてください</translation>
    </message>
    <message>
        <source>no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session</source>
        <translation>Wayland ディスプレイがありません: WAYLAND_DISPLAY が設定されていません。Wayland セッションの中で起動してください</translation>
    </message>
    <message>
        <source>no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?</source>
        <extracomment>%1 is the Wayland display that WAYLAND_DISPLAY names.</extracomment>
        <translation>WAYLAND_DISPLAY=%1 の Wayland ディスプレイを開けません: コンポジターが起動しているかを確認してください</translation>
    </message>
    <message>
        <source>there is no platform &quot;%1&quot; (named by %2): name xcb for X11 or wayland for Wayland, or none</source>
        <extracomment>%1 is the platform&apos;s name as the user gave it; %2 is where it was given: the -platform option or the QT_QPA_PLATFORM variable.</extracomment>
        <translation>プラットフォーム「%1」（%2 で指定）は存在しません: X11 なら xcb、Wayland なら wayland を指定するか、何も指定しないでください</translation>
    </message>
    <message>
        <source>no font to draw the window with: fontconfig finds none; install fonts-liberation2</source>
        <translation>ウィンドウの描画に使うフォントがありません: fontconfig がフォントを見つけられません。fonts-liberation2 をインストールしてください</translation>
    </message>
    <message>
        <source>the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen readers cannot read its window</source>
        <extracomment>%1 is the session bus&apos;s address, DBUS_SESSION_BUS_ADDRESS&apos;s value.</extracomment>
        <translation>セッションバスが応答しません（DBUS_SESSION_BUS_ADDRESS=%1）。ゲームはセッションバスなしで起動するため、スクリーンリーダーはウィンドウを読み上げられません</translation>
    </message>
</context>
</TS>
