<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Sama seperti komputer ini</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Tidak ada yang menjawab di %@. Periksa alamatnya.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Tidak ada yang menjawab di %@. Jalankan Ollama atau LM Studio terlebih dahulu.</translation>
    </message>
</context>
</TS>
