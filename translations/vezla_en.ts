<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sl">
<context>
    <name>ComboItems</name>
    <message>
        <source>črna</source>
        <translation>black</translation>
    </message>
    <message>
        <source>90% siva</source>
        <translation>90% grey</translation>
    </message>
    <message>
        <source>80% siva</source>
        <translation>80% grey</translation>
    </message>
    <message>
        <source>70% siva</source>
        <translation>70% grey</translation>
    </message>
    <message>
        <source>60% siva</source>
        <translation>60% grey</translation>
    </message>
    <message>
        <source>50% siva</source>
        <translation>50% grey</translation>
    </message>
    <message>
        <source>40% siva</source>
        <translation>40% grey</translation>
    </message>
    <message>
        <source>30% siva</source>
        <translation>30% grey</translation>
    </message>
    <message>
        <source>20% siva</source>
        <translation>20% grey</translation>
    </message>
    <message>
        <source>10% siva</source>
        <translation>10% grey</translation>
    </message>
    <message>
        <source>bela</source>
        <translation>white</translation>
    </message>
    <message>
        <source>zelena</source>
        <translation>green</translation>
    </message>
    <message>
        <source>rdeča</source>
        <translation>red</translation>
    </message>
    <message>
        <source>modra</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>navadno</source>
        <translation>regular</translation>
    </message>
    <message>
        <source>krepko</source>
        <translation>bold</translation>
    </message>
    <message>
        <source>nagnjeno</source>
        <translation>italic</translation>
    </message>
    <message>
        <source>krepko, nagnjeno</source>
        <translation>bold, italic</translation>
    </message>
</context>
<context>
    <name>EditText</name>
    <message>
        <source>&apos;%1&apos; ni veljavno število</source>
        <translation>&apos;%1&apos; is not a valid number</translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Vrstica %1, stolpec %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>Neznano ime: &apos;%1&apos;</source>
        <translation>Unknown name: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>manjka število.</source>
        <translation>a number is missing.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ni število.</source>
        <translation>&apos;%1&apos; is not a number.</translation>
    </message>
</context>
<context>
    <name>Editors</name>
    <message>
        <source>Besedilo vsebuje znak, ki ga ni mogoče shraniti.</source>
        <translation>The text contains a character that cannot be saved.</translation>
    </message>
    <message>
        <source>Premik točke %1</source>
        <translation>Move point %1</translation>
    </message>
    <message>
        <source>ni premice</source>
        <translation>no line</translation>
    </message>
    <message>
        <source>R² ni določen</source>
        <translation>R² undefined</translation>
    </message>
    <message>
        <source>Točke</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Predhodna skupina točk</source>
        <translation>Previous point set</translation>
    </message>
    <message>
        <source>Naslednja skupina točk</source>
        <translation>Next point set</translation>
    </message>
    <message>
        <source>Seznam točk</source>
        <translation>List of points</translation>
    </message>
    <message>
        <source>Prilepi točke</source>
        <translation>Paste points</translation>
    </message>
    <message>
        <source>Debelina točk</source>
        <translation>Point size</translation>
    </message>
    <message>
        <source>Barva točk</source>
        <translation>Point colour</translation>
    </message>
    <message>
        <source>Regresija</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>Uredi regresijo  ▶</source>
        <translation>Edit regression  ▶</translation>
    </message>
    <message>
        <source>Premica regresije in njena kakovost</source>
        <translation>The regression line and its quality</translation>
    </message>
    <message>
        <source>napaka!</source>
        <translation>error!</translation>
    </message>
    <message>
        <source>Prostor</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Širina</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Širina slike v mm</source>
        <translation>Page width in mm</translation>
    </message>
    <message>
        <source>Višina</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Višina slike v mm</source>
        <translation>Page height in mm</translation>
    </message>
    <message>
        <source>Riši Vezla</source>
        <translation>Draw the grid</translation>
    </message>
    <message>
        <source>Centimetrske črte</source>
        <translation>Centimetre lines</translation>
    </message>
    <message>
        <source>Debelina črt</source>
        <translation>Line width</translation>
    </message>
    <message>
        <source>Barva črt</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Polcentimetrske črte</source>
        <translation>Half-centimetre lines</translation>
    </message>
    <message>
        <source>Milimetrske črte</source>
        <translation>Millimetre lines</translation>
    </message>
    <message>
        <source>Koordinatni sistem</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>Izhodišče X</source>
        <translation>Origin X</translation>
    </message>
    <message>
        <source>Izhodišče Y</source>
        <translation>Origin Y</translation>
    </message>
    <message>
        <source>Debelina koordinatnih osi</source>
        <translation>Width of the axes</translation>
    </message>
    <message>
        <source>Barva koordinatnih osi</source>
        <translation>Colour of the axes</translation>
    </message>
    <message>
        <source>Ali naj ima koordinatna os številke oznake</source>
        <translation>Whether the axis shows numbered marks</translation>
    </message>
    <message>
        <source>Ali naj bo koordinatna os nasprotno usmerjena</source>
        <translation>Whether the axis points the other way</translation>
    </message>
    <message>
        <source>Raztegni koordinatno os do roba slika</source>
        <translation>Stretch the axis to the edge of the page</translation>
    </message>
    <message>
        <source>Koliko enotam ustreza 1 cm</source>
        <translation>How many units 1 cm stands for</translation>
    </message>
    <message>
        <source>X os</source>
        <translation>X axis</translation>
    </message>
    <message>
        <source>oznake</source>
        <translation>marks</translation>
    </message>
    <message>
        <source>Obrnjena</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <source>Raztegni</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>Merilo</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Y os</source>
        <translation>Y axis</translation>
    </message>
    <message>
        <source>Številke</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>Prozorne</source>
        <translation>No fill</translation>
    </message>
    <message>
        <source>Ali naj bodo številke prozorne</source>
        <translation>Whether the numbers are transparent</translation>
    </message>
    <message>
        <source>Velikost</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Funkcija</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Predhodna funkcija</source>
        <translation>Previous function</translation>
    </message>
    <message>
        <source>Naslednja funkcija</source>
        <translation>Next function</translation>
    </message>
    <message>
        <source>Uredi točke  ▶</source>
        <translation>Edit points  ▶</translation>
    </message>
    <message>
        <source>Min X</source>
        <translation>Min X</translation>
    </message>
    <message>
        <source>Max X</source>
        <translation>Max X</translation>
    </message>
    <message>
        <source>Točk/cm</source>
        <translation>Pts/cm</translation>
    </message>
    <message>
        <source>Kako natančno je izrisana funkcija</source>
        <translation>How finely the function is drawn</translation>
    </message>
    <message>
        <source>do roba</source>
        <translation>to the edge</translation>
    </message>
    <message>
        <source>Debelina črte za funkcijo</source>
        <translation>Line width of the function</translation>
    </message>
    <message>
        <source>Barva črt za funkijo</source>
        <translation>Line colour of the function</translation>
    </message>
    <message>
        <source>Vnesi funkcijo spremenljivke x, na primer sin(x)/x</source>
        <translation>Enter a function of x, for example sin(x)/x</translation>
    </message>
    <message>
        <source>Brez točk: prazna formula</source>
        <translation>No points: empty formula</translation>
    </message>
    <message>
        <source>Brez točk: prazno območje X</source>
        <translation>No points: empty X range</translation>
    </message>
    <message>
        <source>Brez točk: zunaj osi Y</source>
        <translation>No points: outside the Y axis</translation>
    </message>
    <message>
        <source>Brez točk: ni vrednosti</source>
        <translation>No points: no values</translation>
    </message>
    <message>
        <source>Formula ima %1 znakov, največ jih sme imeti %2.</source>
        <translation>The formula has %1 characters; it may have at most %2.</translation>
    </message>
    <message>
        <source>Napis</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Predhodni napis</source>
        <translation>Previous label</translation>
    </message>
    <message>
        <source>Naslednji napis</source>
        <translation>Next label</translation>
    </message>
    <message>
        <source>Besedilo napisa. Shift+Enter začne novo vrstico; m/s^2 dvigne, v_0 spusti znak, x_{max} skupino</source>
        <translation>The label&apos;s text. Shift+Enter starts a new line; m/s^2 raises, v_0 lowers a character, x_{max} a group</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>na strani</source>
        <translation>on the page</translation>
    </message>
    <message>
        <source>Ali je napis na strani ali v koordinatnem sistemu, s katerim se premika</source>
        <translation>Whether the label is on the page or in a coordinate system, with which it moves</translation>
    </message>
    <message>
        <source>Lega napisa: v mm na strani ali v enotah koordinatnega sistema</source>
        <translation>The label&apos;s position: in mm on the page or in the units of the coordinate system</translation>
    </message>
    <message>
        <source>Poravnava</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>levo</source>
        <translation>left</translation>
    </message>
    <message>
        <source>sredina</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>desno</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Kje je točka napisa vodoravno</source>
        <translation>Where the label&apos;s point is horizontally</translation>
    </message>
    <message>
        <source>spodaj</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>zgoraj</source>
        <translation>top</translation>
    </message>
    <message>
        <source>Kje je točka napisa navpično</source>
        <translation>Where the label&apos;s point is vertically</translation>
    </message>
    <message>
        <source>Navpičen (90°)</source>
        <translation>Vertical (90°)</translation>
    </message>
    <message>
        <source>Ali naj napis teče navzgor, kot ime osi Y</source>
        <translation>Whether the label runs upwards, as a Y axis name</translation>
    </message>
    <message>
        <source>Pisava</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Prozoren</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Ali naj bo napis brez bele podlage</source>
        <translation>Whether the label has no white box behind it</translation>
    </message>
    <message>
        <source>Višina črk v desetinkah milimetra</source>
        <translation>Height of the letters in tenths of a millimetre</translation>
    </message>
    <message>
        <source>Barva napisa</source>
        <translation>Colour of the label</translation>
    </message>
    <message>
        <source>Dodaj napis z imenom osi ob njeni puščici</source>
        <translation>Add a label with the axis name at its arrow</translation>
    </message>
    <message>
        <source>Ime osi X</source>
        <translation>X axis name</translation>
    </message>
    <message>
        <source>Ime osi Y</source>
        <translation>Y axis name</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Funkcija</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Koordinatni sistem</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>Prostor</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Regresija</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>Točke</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Napis</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>Slika z robom meri %1 x %2 desetink milimetra; metadatoteka sprejme največ %3 na stran.</source>
        <translation>The page with its border measures %1 x %2 tenths of a millimetre; a metafile takes at most %3 a side.</translation>
    </message>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation>Invalid file format</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Vezla (*.VEZ);;Vse datoteke (*)</source>
        <translation>Vezla (*.VEZ);;All files (*)</translation>
    </message>
    <message>
        <source>Naloži graf</source>
        <translation>Open graph</translation>
    </message>
    <message>
        <source>Mapa %1 ne obstaja.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Vse datoteke (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Shrani sliko</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Graf je spremenjen. Ali želiš shraniti spremembe?</source>
        <translation>The graph has changed. Do you want to save the changes?</translation>
    </message>
    <message>
        <source>Shrani</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zavrzi</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Prekliči</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Formula</name>
    <message>
        <source>Negativna fakulteta</source>
        <translation>Negative factorial</translation>
    </message>
    <message>
        <source>Negativna osnova potence</source>
        <translation>Negative base of a power</translation>
    </message>
    <message>
        <source>Manjka zaklepaj</source>
        <translation>Missing closing bracket</translation>
    </message>
    <message>
        <source>Manjka oklepaj</source>
        <translation>Missing opening bracket</translation>
    </message>
    <message>
        <source>Napaka v funkciji</source>
        <translation>Error in the function</translation>
    </message>
    <message>
        <source>Napaka v formuli</source>
        <translation>Error in the formula</translation>
    </message>
    <message>
        <source>Pregloboko gnezdena formula</source>
        <translation>Formula nested too deeply</translation>
    </message>
</context>
<context>
    <name>HotSpot</name>
    <message>
        <source>Izhodišče koordinatnega sistema</source>
        <translation>Origin of the coordinate system</translation>
    </message>
    <message>
        <source>Negativni del X osi</source>
        <translation>Negative part of the X axis</translation>
    </message>
    <message>
        <source>Pozitivni del X osi</source>
        <translation>Positive part of the X axis</translation>
    </message>
    <message>
        <source>Negativni del Y osi</source>
        <translation>Negative part of the Y axis</translation>
    </message>
    <message>
        <source>Pozitivni del Y osi</source>
        <translation>Positive part of the Y axis</translation>
    </message>
    <message>
        <source>Premik napisa</source>
        <translation>Move the label</translation>
    </message>
</context>
<context>
    <name>KoordinatnaOs</name>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation>Invalid value!</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>&amp;Da</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Ne</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Output</name>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation>Invalid file format</translation>
    </message>
    <message>
        <source>Slika nima velikosti.</source>
        <translation>The page has no size.</translation>
    </message>
    <message>
        <source>Strani datoteke PDF ni mogoče nastaviti.</source>
        <translation>The page of the PDF file cannot be set.</translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>Slika pri %1 dpi meri %2 x %3 točk; to je preveč za sliko PNG.</source>
        <translation>At %1 dpi the picture measures %2 x %3 pixels; that is too large for a PNG image.</translation>
    </message>
    <message>
        <source>Za sliko ni dovolj pomnilnika.</source>
        <translation>There is not enough memory for the picture.</translation>
    </message>
    <message>
        <source>Slike PNG ni mogoče zapisati.</source>
        <translation>The PNG image cannot be written.</translation>
    </message>
    <message>
        <source>Slika meri %1 x %2 mm in je večja od papirja (%3 x %4 mm). Izberi večji papir ali ležečo postavitev ali pomanjšaj stran.</source>
        <translation>The page measures %1 x %2 mm and is larger than the paper (%3 x %4 mm). Choose larger paper or landscape orientation, or make the page smaller.</translation>
    </message>
    <message>
        <source>Tiskanje ni uspelo.</source>
        <translation>Printing failed.</translation>
    </message>
</context>
<context>
    <name>PointData</name>
    <message>
        <source>Ta vrstica ni par števil in je izpuščena:</source>
        <translation>This row is not a pair of numbers and was left out:</translation>
    </message>
    <message>
        <source>Te vrstice niso pari števil in so izpuščene:</source>
        <translation>These rows are not pairs of numbers and were left out:</translation>
    </message>
    <message>
        <source>… in še %1</source>
        <translation>… and %1 more</translation>
    </message>
</context>
<context>
    <name>PointImport</name>
    <message>
        <source>Uvozi točke</source>
        <translation>Import points</translation>
    </message>
    <message>
        <source>Datoteke CSV (*.csv);;Besedila (*.txt);;Vse datoteke (*)</source>
        <translation>CSV files (*.csv);;Text files (*.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>Slika</name>
    <message>
        <source>Nepravilen format datoteke</source>
        <translation>Invalid file format</translation>
    </message>
</context>
<context>
    <name>StreamSafeSave</name>
    <message>
        <source>Datoteke %1 ni mogoče shraniti: v njeni mapi ni mogoče ustvariti nove datoteke!</source>
        <translation>The file %1 cannot be saved: no new file can be created in its folder!</translation>
    </message>
    <message>
        <source>Datoteke %1 ni mogoče shraniti: zaščitena je pred pisanjem!</source>
        <translation>The file %1 cannot be saved: it is write-protected!</translation>
    </message>
    <message>
        <source>Datoteka %1 je zaščitena pred pisanjem. Jo želiš vseeno zamenjati?</source>
        <translation>The file %1 is write-protected. Do you want to replace it anyway?</translation>
    </message>
</context>
<context>
    <name>THelpDialog</name>
    <message>
        <source>Vezla: kratka navodila</source>
        <translation>Vezla: a short guide</translation>
    </message>
    <message>
        <source>Vezla riše grafe funkcij in izmerjene točke na milimetrski papir v pravi velikosti. Na desni je plošča izbranega elementa: vpiši vrednost in pritisni Enter.</source>
        <translation>Vezla draws graphs of functions and measured points on millimetre paper at true size. On the right is the panel of the selected element: type a value and press Enter.</translation>
    </message>
    <message>
        <source>Tipke</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>prostor: velikost strani in mreža</source>
        <translation>the page: its size and grid</translation>
    </message>
    <message>
        <source>naslednji koordinatni sistem; brez njega klik na stran postavi novega</source>
        <translation>the next coordinate system; without one, a click on the page places a new one</translation>
    </message>
    <message>
        <source>nova funkcija v izbranem koordinatnem sistemu</source>
        <translation>a new function in the selected coordinate system</translation>
    </message>
    <message>
        <source>predhodni in naslednji element</source>
        <translation>the previous and the next element</translation>
    </message>
    <message>
        <source>Ctrl (držiš)</source>
        <translation>Ctrl (held)</translation>
    </message>
    <message>
        <source>lepljenje na 5 mm</source>
        <translation>snapping to 5 mm</translation>
    </message>
    <message>
        <source>razveljavi in ponovno uveljavi</source>
        <translation>undo and redo</translation>
    </message>
    <message>
        <source>kopiraj sliko na odložišče</source>
        <translation>copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>nov graf, naloži, shrani</source>
        <translation>new graph, open, save</translation>
    </message>
    <message>
        <source>natisni v pravi velikosti</source>
        <translation>print at true size</translation>
    </message>
    <message>
        <source>izhod (vpraša za neshranjene spremembe)</source>
        <translation>quit (asks about unsaved changes)</translation>
    </message>
    <message>
        <source>ta navodila</source>
        <translation>this guide</translation>
    </message>
    <message>
        <source>Vlečenje</source>
        <translation>Dragging</translation>
    </message>
    <message>
        <source>Lepljenje</source>
        <translation>Snapping</translation>
    </message>
    <message>
        <source>Dokler držiš Ctrl, se položaj kazalca in spuščena točka zaokrožita na 5 mm; v vrstici stanja piše LEPI.</source>
        <translation>While you hold Ctrl, the pointer&apos;s position and a dropped point are rounded to 5 mm; the status line says SNAP.</translation>
    </message>
    <message>
        <source>Izhodi</source>
        <translation>Outputs</translation>
    </message>
    <message>
        <source>Shrani sliko zapiše sliko v pravi velikosti; obliko izbere končnica imena: WMF (ena enota je 0,1 mm), PDF, SVG ali PNG. Natisni tiska v pravi velikosti. Kopiraj da sliko na odložišče kot SVG, PNG in WMF. Graf sam shraniš kot dokument VEZ.</source>
        <translation>Save picture writes the picture at true size; the name&apos;s extension chooses the format: WMF (one unit is 0.1 mm), PDF, SVG or PNG. Print prints at true size. Copy puts the picture on the clipboard as SVG, PNG and WMF. The graph itself is saved as a VEZ document.</translation>
    </message>
    <message>
        <source>Pomoč</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>nov napis: klik na stran ga postavi; m/s^2 dvigne, v_0 spusti znak</source>
        <translation>new label: a click on the page places it; m/s^2 raises, v_0 lowers a character</translation>
    </message>
    <message>
        <source>Ko je izbran koordinatni sistem ali skupina točk, lahko izhodišče, konca osi in posamezne točke primeš z miško: ko je kazalec nad njimi, se spremeni, v vrstici stanja pa se izpiše, kaj premikaš. Pritisni levi gumb, vleci in spusti. Zunaj strani se nič ne premakne. Napis primeš za njegovo točko.</source>
        <translation>While a coordinate system or a point set is selected, its origin, the ends of its axes and single points can be taken with the mouse: over them the pointer changes and the status line says what you move. Press the left button, drag and let go. Nothing moves outside the page. A label is taken by its point.</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Koordinatni sistem ni izbran!</source>
        <translation>No coordinate system is selected!</translation>
    </message>
    <message>
        <source>Nepravilna vrednost!</source>
        <translation>Invalid value!</translation>
    </message>
    <message>
        <source>cela slika</source>
        <translation>fit page</translation>
    </message>
    <message>
        <source>Shrani graf</source>
        <translation>Save graph</translation>
    </message>
    <message>
        <source>Vezla (*.VEZ);;Vse datoteke (*)</source>
        <translation>Vezla (*.VEZ);;All files (*)</translation>
    </message>
    <message>
        <source>Natisni graf</source>
        <translation>Print graph</translation>
    </message>
    <message>
        <source>Predogled tiskanja</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Prostor |F5 - Lastnosti prostora in vezla</source>
        <translation>Page |F5 - Properties of the page and the grid</translation>
    </message>
    <message>
        <source>Koordinatni sistem|F6 - Lastnosti koordinatnega sistema in osi</source>
        <translation>Coordinate system|F6 - Properties of the coordinate system and its axes</translation>
    </message>
    <message>
        <source>Dodaj funkcijo | F7 - Dodaj novo funkcijo</source>
        <translation>Add function | F7 - Add a new function</translation>
    </message>
    <message>
        <source>Točke | F8 - Dodaj novo skupino točk</source>
        <translation>Points | F8 - Add a new point set</translation>
    </message>
    <message>
        <source>Uvozi točke | Uvozi skupino točk iz datoteke CSV ali besedila</source>
        <translation>Import points | Import a point set from a CSV or text file</translation>
    </message>
    <message>
        <source>Predhodni | F9 - Predhodni element</source>
        <translation>Previous | F9 - Previous element</translation>
    </message>
    <message>
        <source>Naslednji | F10 - Naslednji element</source>
        <translation>Next | F10 - Next element</translation>
    </message>
    <message>
        <source>Povečaj | Povečaj povečavo</source>
        <translation>Zoom in | Zoom in</translation>
    </message>
    <message>
        <source>Zmanjšaj | Zmanjšaj povečavo</source>
        <translation>Zoom out | Zoom out</translation>
    </message>
    <message>
        <source>Pokaži vse | Spremeni povečavo tako, da je vidna cela slika</source>
        <translation>Show all | Zoom so that the whole page is visible</translation>
    </message>
    <message>
        <source>Povečava</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Izbrani objekt</source>
        <translation>Selected object</translation>
    </message>
    <message>
        <source>Nov graf|Kreiraj nov, prazen graf</source>
        <translation>New graph|Create a new, empty graph</translation>
    </message>
    <message>
        <source>Naloži|Naloži graf</source>
        <translation>Open|Open a graph</translation>
    </message>
    <message>
        <source>Shrani|Shrani graf</source>
        <translation>Save|Save the graph</translation>
    </message>
    <message>
        <source>Shrani kot|Shrani graf pod novim imenom</source>
        <translation>Save as|Save the graph under a new name</translation>
    </message>
    <message>
        <source>Shrani sliko|Shrani graf kot WMF, PDF, SVG ali PNG</source>
        <translation>Save picture|Save the graph as WMF, PDF, SVG or PNG</translation>
    </message>
    <message>
        <source>Natisni|Natisni graf v pravi velikosti</source>
        <translation>Print|Print the graph at true size</translation>
    </message>
    <message>
        <source>Predogled|Predogled tiskanja</source>
        <translation>Preview|Print preview</translation>
    </message>
    <message>
        <source>Razveljavi | Ctrl+Z - Razveljavi zadnjo spremembo</source>
        <translation>Undo | Ctrl+Z - Undo the last change</translation>
    </message>
    <message>
        <source>Uveljavi | Ctrl+Y - Ponovno uveljavi razveljavljeno spremembo</source>
        <translation>Redo | Ctrl+Y - Redo the undone change</translation>
    </message>
    <message>
        <source>Kopiraj | Ctrl+C - Kopiraj sliko na odložišče</source>
        <translation>Copy | Ctrl+C - Copy the picture to the clipboard</translation>
    </message>
    <message>
        <source>Briši|Briši izbrani objekt</source>
        <translation>Delete|Delete the selected object</translation>
    </message>
    <message>
        <source>Nastavitve|Nastavitve</source>
        <translation>Settings|Settings</translation>
    </message>
    <message>
        <source> nov graf</source>
        <translation> new graph</translation>
    </message>
    <message>
        <source>Izberi koordinatno izhodišče</source>
        <translation>Choose the origin of the coordinates</translation>
    </message>
    <message>
        <source>Ali želiš resnično kreirati nov graf (ne pozabi shraniti starega)?</source>
        <translation>Do you really want to create a new graph (remember to save the old one)?</translation>
    </message>
    <message>
        <source>Naloži graf; puščica odpre zadnje odprte grafe</source>
        <translation>Open a graph; the arrow opens the recent graphs</translation>
    </message>
    <message>
        <source>Ni zadnjih grafov</source>
        <translation>No recent graphs</translation>
    </message>
    <message>
        <source>Naloži graf %1</source>
        <translation>Open the graph %1</translation>
    </message>
    <message>
        <source>&amp;Počisti seznam</source>
        <translation>&amp;Clear the list</translation>
    </message>
    <message>
        <source>Pozabi zadnje odprte grafe</source>
        <translation>Forget the recent graphs</translation>
    </message>
    <message>
        <source>Datoteke %1 ni več, zato je odstranjena s seznama zadnjih grafov.</source>
        <translation>The file %1 no longer exists, so it was removed from the recent graphs.</translation>
    </message>
    <message>
        <source>V datoteki ni točk.</source>
        <translation>The file has no points.</translation>
    </message>
    <message>
        <source>Slika je kopirana na odložišče.</source>
        <translation>The picture was copied to the clipboard.</translation>
    </message>
    <message>
        <source>LEPI</source>
        <translation>SNAP</translation>
    </message>
    <message>
        <source>Izhod|Zapri program</source>
        <translation>Quit|Close the program</translation>
    </message>
    <message>
        <source>Pomoč|F1 - Kratka navodila za delo s programom</source>
        <translation>Help|F1 - A short guide to the program</translation>
    </message>
    <message>
        <source>O programu|</source>
        <translation>About|</translation>
    </message>
    <message>
        <source>&amp;Datoteka</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Urejanje</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Pogled</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Elementi</source>
        <translation>E&amp;lements</translation>
    </message>
    <message>
        <source>Po&amp;moč</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Zadnji grafi</source>
        <translation>Recent graphs</translation>
    </message>
    <message>
        <source>Graf ni shranjen.</source>
        <translation>The graph was not saved.</translation>
    </message>
    <message>
        <source>Napis | F11 - Dodaj napis: naslov, ime osi ali opombo</source>
        <translation>Label | F11 - Add a label: a title, an axis name or a note</translation>
    </message>
    <message>
        <source>Izberi mesto napisa</source>
        <translation>Choose the place of the label</translation>
    </message>
</context>
<context>
    <name>TZoom</name>
    <message>
        <source>Izbira ze poteka</source>
        <translation>A choice is already under way</translation>
    </message>
</context>
<context>
    <name>TfAbout</name>
    <message>
        <source>O programu</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Avtorji: razvijalci projekta Vezla</source>
        <translation>Authors: the Vezla developers</translation>
    </message>
    <message>
        <source>Prosto programje projekta Vezla</source>
        <translation>Free software of the Vezla project</translation>
    </message>
    <message>
        <source>Različica %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Tnastavitve</name>
    <message>
        <source>Vnesi celo nepredznačeno število!</source>
        <translation>Enter a whole number without a sign!</translation>
    </message>
    <message>
        <source>Vnesi izmerjeno dolžino črte v milimetrih, od 25 do 400!</source>
        <translation>Enter the measured length of the line in millimetres, from 25 to 400!</translation>
    </message>
    <message>
        <source>Nastavitve</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Slika</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>&amp;Prozorna</source>
        <translation>&amp;Transparent</translation>
    </message>
    <message>
        <source>&amp;Dodaj rob</source>
        <translation>&amp;Add a border</translation>
    </message>
    <message>
        <source>si bližje kot </source>
        <translation>closer than </translation>
    </message>
    <message>
        <source>pik</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Pri pregledu ne riši črt, če so </source>
        <translation>On screen, leave out lines that are </translation>
    </message>
    <message>
        <source>Preklic</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Prava velikost na zaslonu</source>
        <translation>True size on the screen</translation>
    </message>
    <message>
        <source>Črta je pri povečavi 100 % dolga 100 mm. Izmeri jo z ravnilom:</source>
        <translation>At 100 % zoom the line is 100 mm long. Measure it with a ruler:</translation>
    </message>
    <message>
        <source>Ravnilo prisloni na notranja robova končnih črtic</source>
        <translation>Lay the ruler on the inner edges of the end marks</translation>
    </message>
    <message>
        <source>Dolžina črte, izmerjena z ravnilom, v milimetrih</source>
        <translation>The length of the line measured with a ruler, in millimetres</translation>
    </message>
    <message>
        <source>Po &amp;zaslonu</source>
        <translation>From &amp;screen</translation>
    </message>
    <message>
        <source>Vpiše dolžino, ki jo da velikost zaslona, kot jo sporoča sistem</source>
        <translation>Fills in the length given by the screen size the system reports</translation>
    </message>
    <message>
        <source>P&amp;onastavi</source>
        <translation>R&amp;eset</translation>
    </message>
    <message>
        <source>Povečava 100 % spet po logični ločljivosti zaslona</source>
        <translation>100 % zoom by the logical resolution of the screen again</translation>
    </message>
    <message>
        <source>&amp;Izmerjeno:</source>
        <translation>&amp;Measured:</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Po sistemu</source>
        <translation>System language</translation>
    </message>
    <message>
        <source>Jezik programa; po sistemu je angleški, kadar je sistem v angleščini</source>
        <translation>The program&apos;s language; the system language gives English when the system&apos;s language is English, else Slovenian</translation>
    </message>
    <message>
        <source>Sprememba velja ob naslednjem zagonu.</source>
        <translation>A change takes effect at the next start.</translation>
    </message>
    <message>
        <source>Število je preveliko: največ %1!</source>
        <translation>The number is too large: at most %1!</translation>
    </message>
</context>
</TS>
