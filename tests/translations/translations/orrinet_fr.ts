<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Sample</name>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n windows</source>
        <translation>
            <numerusform>%n fenêtre</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>
