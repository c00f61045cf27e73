<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Da</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tnastavitve</name>
    <message>
        <source>Vnesi celo nepredznačeno število!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vnesi izmerjeno dolžino črte v milimetrih, od 25 do 400!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavitve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Prozorna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Dodaj rob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>si bližje kot </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pri pregledu ne riši črt, če so </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preklic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prava velikost na zaslonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Črta je pri povečavi 100 % dolga 100 mm. Izmeri jo z ravnilom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravnilo prisloni na notranja robova končnih črtic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dolžina črte, izmerjena z ravnilom, v milimetrih</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po &amp;zaslonu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vpiše dolžino, ki jo da velikost zaslona, kot jo sporoča sistem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;onastavi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povečava 100 % spet po logični ločljivosti zaslona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Izmerjeno:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Po sistemu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jezik programa; po sistemu je angleški, kadar je sistem v angleščini</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprememba velja ob naslednjem zagonu.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
