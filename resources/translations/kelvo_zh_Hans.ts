<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>与此电脑相同</translation>
    </message>
</context>
</TS>
