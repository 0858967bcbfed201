<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>مثل هذا الكمبيوتر</translation>
    </message>
</context>
</TS>
