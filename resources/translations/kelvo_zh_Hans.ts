<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>与此电脑相同</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>%@ 没有响应。请检查地址。</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>%@ 没有响应。请先启动 Ollama 或 LM Studio。</translation>
    </message>
</context>
</TS>
