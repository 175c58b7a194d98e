<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A language that has only one of the program's texts. -->
<TS version="2.1" language="x-partial">
<context>
    <name>Controls</name>
    <message>
        <source>Left reel</source>
        <translation>LINKS</translation>
    </message>
</context>
</TS>
