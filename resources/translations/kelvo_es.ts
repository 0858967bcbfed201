<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
</context>
</TS>
