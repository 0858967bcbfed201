<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Comme sur cet ordinateur</translation>
    </message>
</context>
</TS>
