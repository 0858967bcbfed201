<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Wie auf diesem Computer</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Unter %@ antwortet nichts. Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Unter %@ antwortet nichts. Starten Sie zuerst Ollama oder LM Studio.</translation>
    </message>
</context>
</TS>
