<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Controls</name>
    <message>
        <source>Ends the game</source>
        <translation>Quitte le jeu</translation>
    </message>
    <message>
        <source>Spins the three reels</source>
        <translation>Fait tourner les trois rouleaux</translation>
    </message>
    <message>
        <source>Gold coins</source>
        <translation>Pièces d’or</translation>
    </message>
    <message>
        <source>A pile of gold coins</source>
        <translation>Un tas de pièces d’or</translation>
    </message>
    <message>
        <source>Right reel</source>
        <translation>Rouleau de droite</translation>
    </message>
    <message>
        <source>Middle reel</source>
        <translation>Rouleau du milieu</translation>
    </message>
    <message>
        <source>Left reel</source>
        <translation>Rouleau de gauche</translation>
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
        <translation>impossible d’ouvrir l’affichage X %1, indiqué par -display&#xa0;: indiquez un serveur X en cours d’exécution que cet utilisateur a le droit d’utiliser</translation>
    </message>
    <message>
        <source>no X display could be opened at DISPLAY=%1: is the X server running, and may this user use it?</source>
        <extracomment>%1 is the X display that DISPLAY names.</extracomment>
        <translation>impossible d’ouvrir l’affichage X indiqué par DISPLAY=%1&#xa0;: le serveur X est-il en cours d’exécution, et cet utilisateur a-t-il le droit de l’utiliser&#x202f;?</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set; start it in a desktop session</source>
        <translation>aucun affichage&#xa0;: aucune des variables DISPLAY (X11) et WAYLAND_DISPLAY (Wayland) n’est définie&#x202f;; lancez le programme dans une session de bureau</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set; leave the platform to the program to run on Wayland</source>
        <translation>aucun affichage X&#xa0;: la variable DISPLAY n’est pas définie&#x202f;; pour fonctionner sous Wayland, laissez le programme choisir la plateforme</translation>
    </message>
    <message>
        <source>no Wayland display: WAYLAND_DISPLAY is not set; start it in a Wayland session</source>
        <translation>aucun affichage Wayland&#xa0;: la variable WAYLAND_DISPLAY n’est pas définie&#x202f;; lancez le programme dans une session Wayland</translation>
    </message>
    <message>
        <source>no Wayland display could be opened at WAYLAND_DISPLAY=%1: is the compositor running?</source>
        <extracomment>%1 is the Wayland display that WAYLAND_DISPLAY names.</extracomment>
        <translation>impossible d’ouvrir l’affichage Wayland indiqué par WAYLAND_DISPLAY=%1&#xa0;: le compositeur est-il en cours d’exécution&#x202f;?</translation>
    </message>
    <message>
        <source>there is no platform &quot;%1&quot; (named by %2): name xcb for X11 or wayland for Wayland, or none</source>
        <extracomment>%1 is the platform&apos;s name as the user gave it; %2 is where it was given: the -platform option or the QT_QPA_PLATFORM variable.</extracomment>
        <translation>la plateforme «&#xa0;%1&#xa0;» (indiquée par %2) n’existe pas&#xa0;: indiquez xcb pour X11 ou wayland pour Wayland, ou n’en indiquez aucune</translation>
    </message>
    <message>
        <source>no font to draw the window with: fontconfig finds none; install fonts-liberation2</source>
        <translation>aucune police pour afficher la fenêtre&#xa0;: fontconfig n’en trouve aucune&#x202f;; installez fonts-liberation2</translation>
    </message>
    <message>
        <source>the session bus does not answer (DBUS_SESSION_BUS_ADDRESS=%1); the game starts without it, so screen readers cannot read its window</source>
        <extracomment>%1 is the session bus&apos;s address, DBUS_SESSION_BUS_ADDRESS&apos;s value.</extracomment>
        <translation>le bus de session ne répond pas (DBUS_SESSION_BUS_ADDRESS=%1)&#x202f;; le jeu démarre sans lui, les lecteurs d’écran ne peuvent donc pas lire sa fenêtre</translation>
    </message>
</context>
</TS>
