<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" sourcelanguage="en">
<context>
    <name>Controls</name>
    <message>
        <source>Ends the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spins the three reels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pile of gold coins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right reel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle reel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left reel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenOutcome</name>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says after a spin: the digits on the left, middle and right reels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>After a winning spin: the reels&apos; digits as said above, then the name of the win picture (&quot;Gold coins&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartFailure</name>
    <message>
        <source>no X display could be opened at %1, named by -display: name a running X server that this user may use</source>
        <extracomment>%1 is the X display named by the -display option.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?</source>
        <extracomment>%1 is the X display that DISPLAY names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set; leave the platform to the program to run on Wayland</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?</source>
        <extracomment>%1 is the Wayland display that WAYLAND_DISPLAY names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no platform &quot;%1&quot; (named by %2): name xcb for X11 or wayland for Wayland, or none</source>
        <extracomment>%1 is the platform&apos;s name as the user gave it; %2 is where it was given: the -platform option or the QT_QPA_PLATFORM variable.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no font to draw the window with: fontconfig finds none; install fonts-liberation2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen readers cannot read its window</source>
        <extracomment>%1 is the session bus&apos;s address, DBUS_SESSION_BUS_ADDRESS&apos;s value.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
