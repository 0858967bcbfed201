<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Comme sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Rien ne répond à %@. Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Rien ne répond à %@. Démarrez d’abord Ollama ou LM Studio.</translation>
    </message>
</context>
</TS>
