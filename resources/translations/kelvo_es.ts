<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada responde en %@. Comprueba la dirección.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada responde en %@. Inicia primero Ollama o LM Studio.</translation>
    </message>
</context>
</TS>
