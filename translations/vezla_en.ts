<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>ComboItems</name>
    <message>
        <source>črna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10% siva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zelena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rdeča</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navadno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>krepko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nagnjeno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>krepko, nagnjeno</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&apos;%1&apos; ni veljavno število</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editors</name>
    <message>
        <source>Besedilo vsebuje znak, ki ga ni mogoče shraniti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premik točke %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ni premice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R² ni določen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Točke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predhodna skupina točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naslednja skupina točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seznam točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prilepi točke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debelina točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regresija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uredi regresijo  ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Premica regresije in njena kakovost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prostor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Širina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Širina slike v mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Višina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Višina slike v mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Riši Vezla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centimetrske črte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debelina črt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva črt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polcentimetrske črte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Milimetrske črte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koordinatni sistem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izhodišče X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izhodišče Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debelina koordinatnih osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva koordinatnih osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali naj ima koordinatna os številke oznake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali naj bo koordinatna os nasprotno usmerjena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raztegni koordinatno os do roba slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koliko enotam ustreza 1 cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oznake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obrnjena</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raztegni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merilo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y os</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Številke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prozorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali naj bodo številke prozorne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Funkcija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predhodna funkcija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naslednja funkcija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vnesi funkicjo v POSTFIKSNEM zapisu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uredi točke  ▶</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Točk/cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kako natančno je izrisana funkcija</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>do roba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debelina črte za funkcijo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barva črt za funkijo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Slika z robom meri %1 x %2 desetink milimetra; metadatoteka sprejme največ %3 na stran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Vezla (*.VEZ);;Vse datoteke (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naloži graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mapa %1 ne obstaja.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vse datoteke (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani sliko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graf je spremenjen. Ali želiš shraniti spremembe?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zavrzi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Negativna fakulteta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativna osnova potence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manjka zaklepaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manjka oklepaj</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napaka v funkciji</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Napaka v formuli</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pregloboko gnezdena formula</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotSpot</name>
    <message>
        <source>Izhodišče koordinatnega sistema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativni del X osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozitivni del X osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativni del Y osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozitivni del Y osi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KoordinatnaOs</name>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>Output</name>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slika nima velikosti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strani datoteke PDF ni mogoče nastaviti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slika pri %1 dpi meri %2 x %3 točk; to je preveč za sliko PNG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Za sliko ni dovolj pomnilnika.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slike PNG ni mogoče zapisati.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slika meri %1 x %2 mm in je večja od papirja (%3 x %4 mm). Izberi večji papir ali ležečo postavitev ali pomanjšaj stran.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiskanje ni uspelo.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointData</name>
    <message>
        <source>Ta vrstica ni par števil in je izpuščena:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Te vrstice niso pari števil in so izpuščene:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… in še %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PointImport</name>
    <message>
        <source>Uvozi točke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteke CSV (*.csv);;Besedila (*.txt);;Vse datoteke (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Slika</name>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StreamSafeSave</name>
    <message>
        <source>Datoteke %1 ni mogoče shraniti: v njeni mapi ni mogoče ustvariti nove datoteke!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Koordinatni sistem ni izbran!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cela slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vezla (*.VEZ);;Vse datoteke (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natisni graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predogled tiskanja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prostor |F5 - Lastnosti prostora in vezla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Koordinatni sistem|F6 - Lastnosti koordinatnega sistema in osi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dodaj funkcijo | F7 - Dodaj novo funkcijo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Točke | F8 - Dodaj novo skupino točk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uvozi točke | Uvozi skupino točk iz datoteke CSV ali besedila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predhodni | F9 - Predhodni element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naslednji | F10 - Naslednji element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povečaj | Povečaj povečavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zmanjšaj | Zmanjšaj povečavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pokaži vse | Spremeni povečavo tako, da je vidna cela slika</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Povečava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izbrani objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov graf|Kreiraj nov, prazen graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naloži|Naloži graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani|Shrani graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani kot|Shrani graf pod novim imenom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrani sliko|Shrani graf kot WMF, PDF, SVG ali PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natisni|Natisni graf v pravi velikosti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predogled|Predogled tiskanja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Razveljavi | Ctrl+Z - Razveljavi zadnjo spremembo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uveljavi | Ctrl+Y - Ponovno uveljavi razveljavljeno spremembo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopiraj | Ctrl+C - Kopiraj sliko na odložišče</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Briši|Briši izbrani objekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nastavitve|Nastavitve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> nov graf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Izberi koordinatno izhodišče</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ali želiš resnično kreirati nov graf (ne pozabi shraniti starega)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naloži graf; puščica odpre zadnje odprte grafe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ni zadnjih grafov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naloži graf %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Počisti seznam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pozabi zadnje odprte grafe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datoteke %1 ni več, zato je odstranjena s seznama zadnjih grafov.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V datoteki ni točk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slika je kopirana na odložišče.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEPI</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>O programu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avtorji: razvijalci projekta Vezla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prosto programje projekta Vezla</source>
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
