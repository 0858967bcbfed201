<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>このコンピューターと同じ</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>%@ から応答がありません。アドレスを確認してください。</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>%@ から応答がありません。先に Ollama または LM Studio を起動してください。</translation>
    </message>
</context>
</TS>
