<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>مثل هذا الكمبيوتر</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>لا شيء يستجيب على %@. تحقّق من العنوان.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>لا شيء يستجيب على %@. شغّل Ollama أو LM Studio أولًا.</translation>
    </message>
</context>
</TS>
