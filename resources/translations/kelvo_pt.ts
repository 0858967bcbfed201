<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual a este computador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada está respondendo em %@. Verifique o endereço.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada está respondendo em %@. Inicie primeiro o Ollama ou o LM Studio.</translation>
    </message>
</context>
</TS>
