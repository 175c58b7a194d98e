<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Controls</name>
    <message>
        <source>Ends the game</source>
        <translation>Beendet das Spiel</translation>
    </message>
    <message>
        <source>Spins the three reels</source>
        <translation>Dreht die drei Walzen</translation>
    </message>
    <message>
        <source>Gold coins</source>
        <translation>Goldmünzen</translation>
    </message>
    <message>
        <source>A pile of gold coins</source>
        <translation>Ein Haufen Goldmünzen</translation>
    </message>
    <message>
        <source>Right reel</source>
        <translation>Rechte Walze</translation>
    </message>
    <message>
        <source>Middle reel</source>
        <translation>Mittlere Walze</translation>
    </message>
    <message>
        <source>Left reel</source>
        <translation>Linke Walze</translation>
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
        <translation>das X-Display unter %1 (angegeben mit -display) lässt sich nicht öffnen: Geben Sie einen laufenden X-Server an, den dieser Benutzer verwenden darf</translation>
    </message>
    <message>
        <source>no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?</source>
        <extracomment>%1 is the X display that DISPLAY names.</extracomment>
        <translation>das X-Display unter DISPLAY=%1 lässt sich nicht öffnen: Läuft der X-Server und darf dieser Benutzer ihn verwenden?</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session</source>
        <translation>kein Display: Weder DISPLAY (X11) noch WAYLAND_DISPLAY (Wayland) ist gesetzt; starten Sie das Programm in einer grafischen Sitzung</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set; leave the platform to the program to run on Wayland</source>
        <translation>kein X-Display: DISPLAY ist nicht gesetzt; um unter Wayland zu laufen, überlassen Sie die Wahl der Plattform dem Programm</translation>
    </message>
    <message>
        <source>no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session</source>
        <translation>kein Wayland-Display: WAYLAND_DISPLAY ist nicht gesetzt; starten Sie das Programm in einer Wayland-Sitzung</translation>
    </message>
    <message>
        <source>no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?</source>
        <extracomment>%1 is the Wayland display that WAYLAND_DISPLAY names.</extracomment>
        <translation>das Wayland-Display unter WAYLAND_DISPLAY=%1 lässt sich nicht öffnen: Läuft der Compositor?</translation>
    </message>
    <message>
        <source>there is no platform &quot;%1&quot; (named by %2): name xcb for X11 or wayland for Wayland, or none</source>
        <extracomment>%1 is the platform&apos;s name as the user gave it; %2 is where it was given: the -platform option or the QT_QPA_PLATFORM variable.</extracomment>
        <translation>es gibt keine Plattform „%1“ (angegeben mit %2): Geben Sie xcb für X11, wayland für Wayland oder gar keine an</translation>
    </message>
    <message>
        <source>no font to draw the window with: fontconfig finds none; install fonts-liberation2</source>
        <translation>keine Schrift zum Zeichnen des Fensters: fontconfig findet keine; installieren Sie fonts-liberation2</translation>
    </message>
    <message>
        <source>the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen readers cannot read its window</source>
        <extracomment>%1 is the session bus&apos;s address, DBUS_SESSION_BUS_ADDRESS&apos;s value.</extracomment>
        <translation>der Sitzungsbus antwortet nicht (DBUS_SESSION_BUS_ADDRESS=%1); das Spiel startet ohne ihn, daher können Bildschirmleser sein Fenster nicht vorlesen</translation>
    </message>
</context>
</TS>
