<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Kurzhilfe</name>
    <message>
        <source>D: der Durchmesser der ganzen Rosette in cm, 15 bis 500 (Hilfe → Die sechs Zahlen, F1)</source>
        <translation>D: the diameter of the whole rosette in cm, 15 to 500 (Help → The Six Numbers, F1)</translation>
    </message>
    <message>
        <source>N: wie viele Ringe von der Mitte bis zum Rand, 3 bis 10; jeder Ring hat 6 Segmente mehr als der innere</source>
        <translation>N: how many rings from the centre to the rim, 3 to 10; every ring has 6 segments more than the inner one</translation>
    </message>
    <message>
        <source>hM: wie hoch die Flächen in der Mitte stehen, in cm, 1 bis 20</source>
        <translation>hM: how high the faces stand at the centre, in cm, 1 to 20</translation>
    </message>
    <message>
        <source>hA: wie hoch die Flächen am äußeren Rand stehen, in cm, 3 bis 75</source>
        <translation>hA: how high the faces stand at the outer rim, in cm, 3 to 75</translation>
    </message>
    <message>
        <source>αt: um wie viel Grad sich die Flächen rund um den Ring nach außen neigen, 15 bis 45</source>
        <translation>αt: by how many degrees the faces around the ring lean outwards, 15 to 45</translation>
    </message>
    <message>
        <source>αr: um wie viel Grad sich die Flächen von der Mitte nach außen zur Seite neigen, 15 bis 45</source>
        <translation>αr: by how many degrees the faces from the centre outwards lean sideways, 15 to 45</translation>
    </message>
    <message>
        <source>Berechnet die Schablonen jedes Rings, schreibt sie mit der Nahttabelle in rotor.txt und zeichnet sie</source>
        <translation>Computes the template of every ring, writes them with the seam table to rotor.txt and draws them</translation>
    </message>
    <message>
        <source>Zeichnet die Rosette von oben; danach färbt ein Klick eine Fläche mit dem gewählten Stoff</source>
        <translation>Draws the rosette from above; then a click colours a face with the chosen fabric</translation>
    </message>
    <message>
        <source>Beendet das Programm; ungesicherte Farben werden vorher erfragt</source>
        <translation>Ends the program; unsaved colours are asked about first</translation>
    </message>
    <message>
        <source>Die Stoffe des Entwurfs: einen wählen, dann Flächen im Grundriss anklicken; Doppelklick benennt um</source>
        <translation>The fabrics of the design: choose one, then click faces in the plan; a double click renames</translation>
    </message>
    <message>
        <source>Ein Klick färbt nur die angeklickte Fläche</source>
        <translation>A click colours only the face clicked</translation>
    </message>
    <message>
        <source>Ein Klick färbt diese Fläche in jedem Segment des Rings</source>
        <translation>A click colours this face in every segment of the ring</translation>
    </message>
    <message>
        <source>Ein Klick färbt diese Fläche in jedem zweiten Segment ab dem angeklickten</source>
        <translation>A click colours this face in every second segment from the one clicked</translation>
    </message>
    <message>
        <source>Ein Klick färbt diese Fläche in jedem dritten Segment ab dem angeklickten</source>
        <translation>A click colours this face in every third segment from the one clicked</translation>
    </message>
    <message>
        <source>Ein Klick färbt beide Flächen aller Segmente des Rings</source>
        <translation>A click colours both faces of every segment of the ring</translation>
    </message>
    <message>
        <source>Wählt die Farbe des gewählten Stoffs</source>
        <translation>Chooses the colour of the chosen fabric</translation>
    </message>
    <message>
        <source>Gibt dem gewählten Stoff einen anderen Namen</source>
        <translation>Gives the chosen fabric another name</translation>
    </message>
    <message>
        <source>Fügt der Palette einen Stoff hinzu</source>
        <translation>Adds a fabric to the palette</translation>
    </message>
    <message>
        <source>Nimmt den gewählten Stoff aus der Palette und seine Farbe von den Flächen</source>
        <translation>Takes the chosen fabric out of the palette and its colour off the faces</translation>
    </message>
    <message>
        <source>Ein Klick nimmt die Farbe wieder von den Flächen, so weit wie „Ein Klick färbt“ sagt</source>
        <translation>A click takes the colour off the faces again, as far as “A click colours” says</translation>
    </message>
    <message>
        <source>Zeigt die genähte Rosette in 3D in einem eigenen Fenster</source>
        <translation>Shows the sewn rosette in 3D in a window of its own</translation>
    </message>
    <message>
        <source>Zeigt den Grundriss in einem eigenen, großen Fenster: zoomen, verschieben und färben</source>
        <translation>Shows the plan in a large window of its own: zoom, move and colour</translation>
    </message>
    <message>
        <source>Klick: färben; ziehen: verschieben; Mausrad: zoomen; Strg+0: alles zeigen</source>
        <translation>Click: colour; drag: move; mouse wheel: zoom; Ctrl+0: show all</translation>
    </message>
    <message>
        <source>Ob Blätter, Stoffbedarf und Zuschnittplan in cm oder in Zoll messen; der Entwurf behält die Wahl</source>
        <translation>Whether the sheets, fabric requirement and cutting layout measure in cm or in inches; the design keeps the choice</translation>
    </message>
    <message>
        <source>Die Nahtzugabe um jede Schablone: in cm in Schritten von 0,25, in Zoll von 1/8 (Vorgabe 0,75 cm oder 1/4 in)</source>
        <translation>The seam allowance around every template: in cm in steps of 0.25, in inches of 1/8 (default 0.75 cm or 1/4 in)</translation>
    </message>
    <message>
        <source>Wohin der Fadenlaufpfeil jeder Schablone zeigt: entlang der Knickkante 1–4 oder der Unterkante 1–2</source>
        <translation>Where the grainline arrow of every template points: along the fold line 1–4 or the lower edge 1–2</translation>
    </message>
    <message>
        <source>Welche Ringe gedruckt werden: leer oder „alle“, sonst z. B. 1,3-5</source>
        <translation>Which rings are printed: empty or “alle” (all), else e.g. 1,3-5</translation>
    </message>
    <message>
        <source>Das Papierformat der PDF-Seiten</source>
        <translation>The paper size of the PDF pages</translation>
    </message>
    <message>
        <source>Hoch- oder Querformat der PDF-Seiten</source>
        <translation>Portrait or landscape PDF pages</translation>
    </message>
    <message>
        <source>So viel Prozent kommt zur Länge dazu, damit der Stoff nach dem Waschen reicht</source>
        <translation>This many percent are added to the length, so that the fabric suffices after washing</translation>
    </message>
    <message>
        <source>An: die Teile liegen mit dem Fadenlauf entlang der Webkante; aus: frei gedreht, in Schritten von 30°</source>
        <translation>On: the pieces lie with their grainline along the selvage; off: turned freely, in steps of 30°</translation>
    </message>
    <message>
        <source>Speichert die Zuschnittpläne als PDF (1:10) oder SVG (1:1)</source>
        <translation>Saves the cutting layouts as PDF (1:10) or SVG (1:1)</translation>
    </message>
    <message>
        <source>Je Stoff: Breite, Teile, Länge des Zuschnittplans, zu kaufende Länge und Verschnitt; zuletzt die Summe</source>
        <translation>Per fabric: width, pieces, length of the cutting layout, length to buy and waste; the total last</translation>
    </message>
    <message>
        <source>Die Breite dieses Stoffs von Webkante zu Webkante, 20 bis 300 cm</source>
        <translation>The width of this fabric from selvage to selvage, 20 to 300 cm</translation>
    </message>
    <message>
        <source>Die Breite dieses Stoffs von Webkante zu Webkante: 42, 44, 54 oder 60 in, oder eine andere tippen</source>
        <translation>The width of this fabric from selvage to selvage: 42, 44, 54 or 60 in, or type another</translation>
    </message>
    <message>
        <source>Mausrad: zoomen; ziehen: verschieben; Doppelklick: alles zeigen</source>
        <translation>Mouse wheel: zoom; drag: move; double click: show all</translation>
    </message>
    <message>
        <source>Ziehen: drehen und neigen; mit der rechten Taste ziehen: verschieben; Mausrad: zoomen; Doppelklick: Startansicht</source>
        <translation>Drag: turn and tilt; drag with the right button: move; mouse wheel: zoom; double click: start view</translation>
    </message>
    <message>
        <source>Bricht das Auslegen ab; es ändert sich nichts</source>
        <translation>Stops laying out; nothing changes</translation>
    </message>
    <message>
        <source>Speichert den Entwurf vorher</source>
        <translation>Saves the design first</translation>
    </message>
    <message>
        <source>Verwirft die Änderungen des Entwurfs</source>
        <translation>Discards the changes to the design</translation>
    </message>
    <message>
        <source>Kehrt zum Entwurf zurück</source>
        <translation>Returns to the design</translation>
    </message>
    <message>
        <source>Die Rosette der Felder von der Seite und ein Segment von oben</source>
        <translation>The rosette of the fields from the side, and one segment from above</translation>
    </message>
    <message>
        <source>Die Nähanleitung dieser Rosette; sie steht auch auf dem ersten Blatt der Schablonen</source>
        <translation>The sewing guide of this rosette; it is also on the first sheet of the templates</translation>
    </message>
</context>
<context>
    <name>kern/befehl</name>
    <message>
        <source>Ergebnis in der Datei Rotor.txt</source>
        <translation>Result in the file Rotor.txt</translation>
    </message>
</context>
<context>
    <name>kern/befehlszeile</name>
    <message>
        <source>„rosette-export --help“ zeigt den Aufruf.</source>
        <translation>“rosette-export --help” shows the usage.</translation>
    </message>
    <message>
        <source>Die Hilfe konnte nicht ausgegeben werden.</source>
        <translation>The help could not be written.</translation>
    </message>
    <message>
        <source>Aufruf: rosette-export [Optionen] D N hM hA αt αr
       rosette-export --entwurf DATEI.rosette [Optionen]

Schreibt die Ausgaben einer Rosette ohne Fenster. Die sechs Zahlen sind die
Eingaben des Fensters, in seiner Reihenfolge und mit seinen Grenzen:
  D    Durchmesser in cm (15 bis 500)
  N    Anzahl der Ringe (3 bis 10)
  hM   Höhe im Mittelpunkt in cm (1 bis 20)
  hA   Höhe am Aussenrand in cm (3 bis 75)
  αt   Winkel der tangentialen Flächen in Grad (15 bis 45)
  αr   Winkel der radialen Flächen in Grad (15 bis 45)
Als Dezimalzeichen gelten Komma und Punkt.

Optionen:
  --entwurf DATEI         ein Entwurf des Fensters (.rosette): seine Eingaben
                          statt der sechs Zahlen, seine Farben im Grundriss und
                          auf dem ersten Blatt, seine Wahl für die Blätter;
                          Nahtzugabe, Papier und Querformat hier gehen vor
  --bericht DATEI         der Bericht, Byte für Byte wie „Schablonen“ ihn als
                          rotor.txt schreibt
  --pdf DATEI             die Schablonen in wahrer Größe als PDF zum Drucken
  --svg DATEI             die Schablonen in wahrer Größe als SVG
  --nahtzugabe WERT       Nahtzugabe um jede Schablone, in cm 0 bis 2 (Vorgabe
                          0,75), mit --einheit zoll in Zoll 0 bis 0,75
  --fadenlauf knickkante|unterkante
                          Fadenlaufpfeil parallel zur Knickkante 1–4 (Vorgabe)
                          oder zur Unterkante 1–2
  --papier FORMAT         Papier der PDF-Seiten (Vorgabe A4): A4, A3, A2, A1,
                          A0, Letter, Legal, Tabloid, ARCH-C, ARCH-D, ARCH-E,
                          eine Rolle rolle:61, rolle:91.4, rolle:111.8 oder
                          rolle:152.4 (so lang wie nötig), oder ein eigenes
                          Maß BxH in cm wie 50x70 (10 bis 500 cm)
  --quer                  PDF-Seiten im Querformat
  --massstab X,Y          Korrektur für einen Drucker, der nicht maßhaltig
                          druckt: Faktoren waagerecht und senkrecht, 0.8 bis
                          1.2 (Sollmaß des Prüfquadrats durch gemessenes), für
                          --pdf und --papiere
  --ringe LISTE           nur die Schablonen dieser Ringe, z. B. 1,3-5
                          (Vorgabe alle)
  --einheit cm|zoll       alle Maße in cm (Vorgabe) oder Zoll: Blätter, Lineal,
                          Prüfquadrat, Nahttabelle, Stoffbedarf (zu kaufen in
                          Yard) und Zuschnittplan; Nahtzugabe und Stoffbreite
                          werden dann in Zoll angegeben
  --schablonenbild DATEI  das Bild der Schablonen, wie das Fenster es zeigt
  --grundriss DATEI       das Bild des Grundrisses, wie das Fenster es zeigt
                          Bilder: PNG oder SVG nach der Endung .png oder .svg
  --doppelt               PNG-Bilder in doppelter Größe (1584 × 1146 Pixel)
  --modell3d DATEI.obj    die genähte Rosette als 3D-Modell (Wavefront OBJ, in
                          cm, ein Objekt je Ring) und daneben DATEI.mtl mit
                          einem Material je Stoff, die Farben aus --entwurf;
                          Leerzeichen im Namen der .mtl werden zu „_“;
                          mit der Endung .glb als glTF binär, eine Datei
  --stoffbedarf DATEI     wie viel von jedem Stoff zu kaufen ist: Teile, Länge
                          des Zuschnittplans, zu kaufende Länge, Verschnitt;
                          als Text, als CSV bei der Endung .csv
  --zuschnittplan DATEI   die Zuschnittpläne jedes Stoffs, PDF (Maßstab 1:10
                          auf A4) oder SVG (1:1) nach der Endung .pdf oder .svg
  --stoffbreite BREITE    eine Breite für jeden Stoff, 20 bis 300 cm, mit
                          --einheit zoll 8 bis 118 in (Vorgabe: die Breite des
                          Stoffs im Entwurf, sonst 110 cm oder 44 in)
  --einlaufzugabe PROZENT zur Länge für das Einlaufen, 0 bis 20 (Vorgabe 0)
  --ohne-fadenlauf        die Teile frei drehen statt im Fadenlauf legen
  --schneideplotter DATEI.svg
                          die Teile für einen Schneideplotter auf Matten, je
                          Stoff (mit gefärbtem Entwurf) oder je Ring: Schnitt-
                          linie rot („schneiden“), Nahtlinie, Marken und
                          Schrift blau („zeichnen“), Schrift als Umriss
  --matte 12x12|12x24|stoff
                          Matten von 12 × 12 in (Vorgabe) oder 12 × 24 in,
                          oder die Stoffbreite
  --dxf DATEI.dxf         die Teile mit Nahtzugabe als DXF (AAMA) in mm:
                          Schnittlinie, Kerben, Fadenlauf, Nahtlinie und Namen
                          auf den Ebenen des Formats
  --papiere DATEI.pdf     Papiere für Handnähen: jedes Segment der Ringe ohne
                          Nahtzugabe, nummeriert (Ring·Segment) mit seinen
                          Marken, dicht gelegt auf die Blätter von --papier
  --projektor DATEI.pdf   die Schablonen für einen Projektor: eine Seite in
                          wahrer Größe, schwarzer Grund, Linien 1,5 pt hell
  --sprache de|en         die Sprache der Blätter (Vorgabe Deutsch) und der
                          Hilfe und Meldungen (Vorgabe nach LC_ALL,
                          LC_MESSAGES oder LANG, sonst Deutsch); der Bericht
                          bleibt deutsch
  --fenster DATEI.svg     Fenster zum Motivschneiden in wahrer Größe: je Ring
                          ein Rahmen so breit wie die Nahtzugabe um die fertige
                          Schablone, mit Fadenlauf und Mittelkreuz
  --help                  zeigt diese Hilfe
  --                      beendet die Optionen: danach darf eine Zahl mit
                          einem Minuszeichen beginnen

Rückgabewert: 0, wenn alles geschrieben ist; 1, wenn eine Datei nicht
geschrieben werden konnte; 2 bei unzulässigen Eingaben oder falschem Aufruf.

Beispiel:
  rosette-export --bericht rotor.txt --pdf schablonen.pdf \
      --grundriss grundriss.png 60 3 5 15 35 35
  rosette-export --entwurf stern.rosette --grundriss stern.png --pdf stern.pdf
  rosette-export --entwurf stern.rosette --stoffbedarf stoffe.txt \
      --zuschnittplan zuschnitt.pdf --stoffbreite 140
</source>
        <translation>Usage: rosette-export [options] D N hM hA αt αr
       rosette-export --entwurf FILE.rosette [options]

Writes the outputs of a rosette without a window. The six numbers are the
window&apos;s inputs, in its order and with its limits:
  D    diameter in cm (15 to 500)
  N    number of rings (3 to 10)
  hM   height at the centre in cm (1 to 20)
  hA   height at the rim in cm (3 to 75)
  αt   tilt of the tangential faces in degrees (15 to 45)
  αr   tilt of the radial faces in degrees (15 to 45)
Comma and point both count as the decimal sign.

The options keep their German names:
  --entwurf FILE          a design of the window (.rosette): its inputs instead
                          of the six numbers, its colours in the plan and on
                          the first sheet, its choices for the sheets; seam
                          allowance, paper and landscape given here go first
  --bericht FILE          the report, byte for byte as &quot;Schablonen&quot; writes it
                          as rotor.txt (German in every language)
  --pdf FILE              the templates at true size as a PDF for printing
  --svg FILE              the templates at true size as SVG
  --nahtzugabe VALUE      seam allowance around every template, in cm 0 to 2
                          (default 0.75), with --einheit zoll in inches 0 to
                          0.75
  --fadenlauf knickkante|unterkante
                          grainline arrow parallel to the fold line 1–4
                          (knickkante, default) or to the lower edge 1–2
  --papier SIZE           paper of the PDF pages (default A4): A4, A3, A2, A1,
                          A0, Letter, Legal, Tabloid, ARCH-C, ARCH-D, ARCH-E,
                          a roll rolle:61, rolle:91.4, rolle:111.8 or
                          rolle:152.4 (as long as needed), or a size of your
                          own WxH in cm such as 50x70 (10 to 500 cm)
  --quer                  PDF pages in landscape
  --massstab X,Y          correction for a printer that does not print true to
                          size: factors horizontal and vertical, 0.8 to 1.2
                          (the test square&apos;s nominal size over the measured),
                          for --pdf and --papiere
  --ringe LIST            only the templates of these rings, e.g. 1,3-5
                          (default all)
  --einheit cm|zoll       every measure in cm (default) or inches: sheets,
                          ruler, test square, seam table, fabric requirement
                          (to buy in yards) and cutting layout; seam allowance
                          and fabric width are then given in inches
  --schablonenbild FILE   the picture of the templates, as the window shows it
  --grundriss FILE        the picture of the plan, as the window shows it
                          Pictures: PNG or SVG by the ending .png or .svg
  --doppelt               PNG pictures at double size (1584 × 1146 pixels)
  --modell3d FILE.obj     the sewn rosette as a 3D model (Wavefront OBJ, in cm,
                          one object per ring) and beside it FILE.mtl with one
                          material per fabric, the colours from --entwurf;
                          blanks in the name of the .mtl become &quot;_&quot;;
                          with the ending .glb as binary glTF, one file
  --stoffbedarf FILE      how much of every fabric to buy: pieces, length of
                          the cutting layout, length to buy, waste; as text,
                          as CSV for the ending .csv
  --zuschnittplan FILE    the cutting layouts of every fabric, PDF (scale 1:10
                          on A4) or SVG (1:1) by the ending .pdf or .svg
  --stoffbreite WIDTH     one width for every fabric, 20 to 300 cm, with
                          --einheit zoll 8 to 118 in (default: the fabric&apos;s
                          width in the design, else 110 cm or 44 in)
  --einlaufzugabe PERCENT added to the length for shrinkage, 0 to 20 (default 0)
  --ohne-fadenlauf        turn the pieces freely instead of laying them on the
                          grain
  --schneideplotter FILE.svg
                          the pieces for a cutting machine on mats, per fabric
                          (with a coloured design) or per ring: cutting line
                          red (&quot;cut&quot;), seam line, marks and lettering blue
                          (&quot;draw&quot;), lettering as outlines
  --matte 12x12|12x24|stoff
                          mats of 12 × 12 in (default) or 12 × 24 in, or the
                          fabric&apos;s width
  --dxf FILE.dxf          the pieces with seam allowance as DXF (AAMA) in mm:
                          cutting line, notches, grainline, seam line and
                          names on the format&apos;s layers
  --papiere FILE.pdf      papers for hand sewing: every segment of the rings
                          without seam allowance, numbered (ring·segment) with
                          its marks, laid closely on the sheets of --papier
  --projektor FILE.pdf    the templates for a projector: one page at true
                          size, black ground, lines 1.5 pt light
  --sprache de|en         the language of the sheets (default German) and of
                          the help and the messages (default by LC_ALL,
                          LC_MESSAGES or LANG, else German); the report stays
                          German
  --fenster FILE.svg      windows for fussy cutting at true size: per ring a
                          frame as wide as the seam allowance around the
                          finished template, with grainline and centre cross
  --help                  shows this help
  --                      ends the options: after it a number may begin with
                          a minus sign

Exit status: 0 when everything is written; 1 when a file could not be
written; 2 for invalid inputs or a wrong call.

Examples:
  rosette-export --bericht rotor.txt --pdf schablonen.pdf \
      --grundriss grundriss.png 60 3 5 15 35 35
  rosette-export --entwurf stern.rosette --grundriss stern.png --pdf stern.pdf
  rosette-export --entwurf stern.rosette --stoffbedarf stoffe.txt \
      --zuschnittplan zuschnitt.pdf --stoffbreite 140
</translation>
    </message>
</context>
<context>
    <name>kern/bogen</name>
    <message>
        <source>Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 5 cm messen.</source>
        <translation>Print at 100 % (actual size) – the test square must measure 5 cm.</translation>
    </message>
    <message>
        <source>Mit 100 % (tatsächliche Größe) drucken – das Prüfquadrat muss 2 in messen.</source>
        <translation>Print at 100 % (actual size) – the test square must measure 2 in.</translation>
    </message>
    <message>
        <source>Prüfquadrat</source>
        <translation>Test square</translation>
    </message>
    <message>
        <source>5 cm × 5 cm</source>
        <translation>5 cm × 5 cm</translation>
    </message>
    <message>
        <source>2 in × 2 in</source>
        <translation>2 in × 2 in</translation>
    </message>
    <message>
        <source>Seite </source>
        <translation>Page </translation>
    </message>
    <message>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Für die Seiten ohne Platz dafür: </source>
        <translation>For the pages without room for it: </translation>
    </message>
    <message>
        <source>Ring </source>
        <translation>Ring </translation>
    </message>
    <message>
        <source>Zuschnittliste der kleinen Teile</source>
        <translation>Cut list of the small pieces</translation>
    </message>
    <message>
        <source>Teil</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Nahtzugabe</source>
        <translation>Seam allowance</translation>
    </message>
    <message>
        <source>Zuschnitt</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>× zuschneiden</source>
        <translation>× to cut</translation>
    </message>
    <message>
        <source>Nahtzugabe </source>
        <translation>Seam allowance </translation>
    </message>
    <message>
        <source>ohne Nahtzugabe</source>
        <translation>no seam allowance</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>, Reihe </source>
        <translation>, row </translation>
    </message>
    <message>
        <source>, Spalte </source>
        <translation>, column </translation>
    </message>
    <message>
        <source> – Blatt </source>
        <translation> – sheet </translation>
    </message>
    <message>
        <source> von </source>
        <translation> of </translation>
    </message>
    <message>
        <source> (Fortsetzung)</source>
        <translation> (continued)</translation>
    </message>
    <message>
        <source>(Fortsetzung)</source>
        <translation>(continued)</translation>
    </message>
    <message>
        <source> Teil a</source>
        <translation> part a</translation>
    </message>
    <message>
        <source> Teil b</source>
        <translation> part b</translation>
    </message>
    <message>
        <source> Grund</source>
        <translation> base</translation>
    </message>
    <message>
        <source>an Teil a nähen</source>
        <translation>sew to part a</translation>
    </message>
    <message>
        <source>an Teil b nähen</source>
        <translation>sew to part b</translation>
    </message>
    <message>
        <source>Kante </source>
        <translation>Edge </translation>
    </message>
    <message>
        <source>Knickkante 1–4</source>
        <translation>Fold line 1–4</translation>
    </message>
    <message>
        <source>alle Teile mit der rechten Stoffseite nach oben zuschneiden</source>
        <translation>cut every piece right side up</translation>
    </message>
    <message>
        <source>Teil schmaler als 4 × Nahtzugabe – Nahtzugabe verringern?</source>
        <translation>Piece narrower than 4 × seam allowance – reduce the allowance?</translation>
    </message>
    <message>
        <source>Schnittlinie</source>
        <translation>Cutting line</translation>
    </message>
    <message>
        <source>Nahtlinie</source>
        <translation>Seam line</translation>
    </message>
    <message>
        <source>Knickkante</source>
        <translation>Fold line</translation>
    </message>
    <message>
        <source>Passmarke</source>
        <translation>Match mark</translation>
    </message>
    <message>
        <source>Fadenlauf</source>
        <translation>Grainline</translation>
    </message>
    <message>
        <source>Berechnung  der  S c h a b l o n e n  einer  Rosette</source>
        <translation>Calculating  the  t e m p l a t e s  of a  rosette</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source> Grad</source>
        <translation> degrees</translation>
    </message>
    <message>
        <source>Neigung der tang. Stege</source>
        <translation>Tilt of tang. faces</translation>
    </message>
    <message>
        <source>Neigung der radi. Stege</source>
        <translation>Tilt of radi. faces</translation>
    </message>
    <message>
        <source>Anzahl der Ringe</source>
        <translation>Number of rings</translation>
    </message>
    <message>
        <source>Höhe im Mittelpunkt</source>
        <translation>Height at the centre</translation>
    </message>
    <message>
        <source>Höhe am Aussenrand</source>
        <translation>Height at the rim</translation>
    </message>
    <message>
        <source>Segmente in Ring NR.</source>
        <translation>Segments in ring NO.</translation>
    </message>
    <message>
        <source>Breite des Ringes NR.</source>
        <translation>Width of ring NO.</translation>
    </message>
    <message>
        <source>Lage  der  Nähte  beim  Zusammennähen der  Ringe</source>
        <translation>Position  of the  seams  when sewing the  rings together</translation>
    </message>
    <message>
        <source> Stück</source>
        <translation> pcs.</translation>
    </message>
    <message>
        <source>Gedruckte Ringe: </source>
        <translation>Rings printed: </translation>
    </message>
    <message>
        <source>Blattplan</source>
        <translation>Sheet map</translation>
    </message>
    <message>
        <source>Zusammensetzen</source>
        <translation>Putting together</translation>
    </message>
    <message>
        <source>1. An jeder Schere den grau getönten Rand bis zur gepunkteten Linie abschneiden.</source>
        <translation>1. At every pair of scissors, cut off the grey margin up to the dotted line.</translation>
    </message>
    <message>
        <source>2. Das Blatt so auf seinen Nachbarn legen, dass die Rauten mit gleichem Namen und gleicher Nummer (A1|B1 mit 1, 2, …) aufeinandertreffen, und festkleben.</source>
        <translation>2. Lay the sheet on its neighbour so that the diamonds with the same name and number (A1|B1 with 1, 2, …) meet, and tape it down.</translation>
    </message>
    <message>
        <source>Durchgestrichene Felder bleiben leer und werden nicht gedruckt.</source>
        <translation>Crossed-out fields stay empty and are not printed.</translation>
    </message>
    <message>
        <source>Nähanleitung</source>
        <translation>Sewing Guide</translation>
    </message>
    <message>
        <source> (Ring </source>
        <translation> (ring </translation>
    </message>
    <message>
        <source> (Ringe </source>
        <translation> (rings </translation>
    </message>
    <message>
        <source>an Ring {ring} nähen</source>
        <translation>sew to ring {ring}</translation>
    </message>
    <message>
        <source>… wiederholt sich noch {mal}-mal (Nr1 + {nr1}, Nr2 + {nr2})</source>
        <translation>… repeats {mal} more times (Nr1 + {nr1}, Nr2 + {nr2})</translation>
    </message>
</context>
<context>
    <name>kern/eingabe</name>
    <message>
        <source>unzulässiger Wert für Durchmesser</source>
        <translation>invalid value for the diameter</translation>
    </message>
    <message>
        <source>unzulässige Anzahl Ringe</source>
        <translation>invalid number of rings</translation>
    </message>
    <message>
        <source>unzulässiger Wert für Höhe im Mittelpunkt</source>
        <translation>invalid value for the height at the centre</translation>
    </message>
    <message>
        <source> Unzulässiger Wert für Höhe am Aussenrand</source>
        <translation> Invalid value for the height at the rim</translation>
    </message>
    <message>
        <source>unzulässiger Wert für tangentialen Neigingswinkel</source>
        <translation>invalid value for the tangential tilt</translation>
    </message>
    <message>
        <source>unzulässiger Wert für radialen Neigungswinkel</source>
        <translation>invalid value for the radial tilt</translation>
    </message>
</context>
<context>
    <name>kern/entwurf</name>
    <message>
        <source>Ring {ring}, Segment {segment} – tangentiale Fläche</source>
        <translation>Ring {ring}, segment {segment} – tangential face</translation>
    </message>
    <message>
        <source>Ring {ring}, Segment {segment} – radiale Fläche</source>
        <translation>Ring {ring}, segment {segment} – radial face</translation>
    </message>
    <message>
        <source>Grund von Ring {ring} – der Boden zwischen den Flächen</source>
        <translation>Base of ring {ring} – the ground between the faces</translation>
    </message>
</context>
<context>
    <name>kern/hilfe</name>
    <message>
        <source>Von innen nach außen nähen: erst jeden Ring für sich schließen, dann jeden Ring an den inneren nähen, Ring 2 an Ring 1 zuerst.</source>
        <translation>Sew from the inside out: first close every ring on its own, then sew every ring to the inner one, ring 2 to ring 1 first.</translation>
    </message>
    <message>
        <source>Segmente: </source>
        <translation>Segments: </translation>
    </message>
    <message>
        <source>Ring </source>
        <translation>Ring </translation>
    </message>
    <message>
        <source>Einen Ring schließen: jedes Segment an der Knickkante 1–4 falten. Die Kante 2–3 jedes Segments an die Knickkante des Segments davor nähen (Ecke 2 auf 1, Ecke 3 auf 4); Segment 1 an das letzte schließt den Ring.</source>
        <translation>Closing a ring: fold every segment along the fold line 1–4. Sew edge 2–3 of every segment to the fold line of the segment before it (corner 2 on 1, corner 3 on 4); segment 1 sewn to the last closes the ring.</translation>
    </message>
    <message>
        <source>Ringe verbinden: die Kante 6–5 jedes Segments des äußeren Rings an den inneren Ring legen, Ecke 6 auf die Marke an dessen Kante 1–2 unten, Ecke 5 auf die Marke mit demselben Buchstaben an dessen Kante 4–3 oben.</source>
        <translation>Joining rings: lay edge 6–5 of every segment of the outer ring on the inner ring, corner 6 on the mark on its edge 1–2 below, corner 5 on the mark with the same letter on its edge 4–3 above.</translation>
    </message>
    <message>
        <source> an Ring </source>
        <translation> to ring </translation>
    </message>
    <message>
        <source>Segment </source>
        <translation>Segment </translation>
    </message>
    <message>
        <source> auf </source>
        <translation> on </translation>
    </message>
    <message>
        <source> von </source>
        <translation> of </translation>
    </message>
    <message>
        <source>; danach wiederholt es sich nach je </source>
        <translation>; then it repeats every </translation>
    </message>
    <message>
        <source>; danach wiederholt es sich nach jedem Segment</source>
        <translation>; then it repeats with every segment</translation>
    </message>
    <message>
        <source> Segmenten</source>
        <translation> segments</translation>
    </message>
    <message>
        <source> Mehrweite an Ring </source>
        <translation> of extra width on ring </translation>
    </message>
    <message>
        <source> einhalten.</source>
        <translation> to ease in.</translation>
    </message>
    <message>
        <source> Ohne Einhalten.</source>
        <translation> No easing.</translation>
    </message>
    <message>
        <source>Von der Seite (Schnitt entlang eines Radius)</source>
        <translation>From the side (section along a radius)</translation>
    </message>
    <message>
        <source>Von oben (ein Segment des Rings </source>
        <translation>From above (one segment of ring </translation>
    </message>
    <message>
        <source>Durchmesser D</source>
        <translation>Diameter D</translation>
    </message>
    <message>
        <source>D – Durchmesser</source>
        <translation>D – diameter</translation>
    </message>
    <message>
        <source>Der Durchmesser der ganzen Rosette in cm, von Rand zu Rand.</source>
        <translation>The diameter of the whole rosette in cm, from rim to rim.</translation>
    </message>
    <message>
        <source>N – Anzahl der Ringe</source>
        <translation>N – number of rings</translation>
    </message>
    <message>
        <source>So viele Ringe gleicher Breite liegen von der Mitte bis zum Rand; Ring 1 ist der innerste, jeder hat 6 Segmente mehr.</source>
        <translation>This many rings of equal width lie from the centre to the rim; ring 1 is the innermost, each has 6 segments more.</translation>
    </message>
    <message>
        <source>hM – Höhe im Mittelpunkt</source>
        <translation>hM – height at the centre</translation>
    </message>
    <message>
        <source>Wie hoch die Flächen in der Mitte stehen, in cm; nach außen wachsen sie bis hA.</source>
        <translation>How high the faces stand at the centre, in cm; outwards they grow to hA.</translation>
    </message>
    <message>
        <source>hA – Höhe am Aussenrand</source>
        <translation>hA – height at the rim</translation>
    </message>
    <message>
        <source>Wie hoch die Flächen am äußeren Rand stehen, in cm.</source>
        <translation>How high the faces stand at the outer rim, in cm.</translation>
    </message>
    <message>
        <source>αt – Neigung der tangentialen Flächen</source>
        <translation>αt – tilt of the tangential faces</translation>
    </message>
    <message>
        <source>Die Flächen, die rund um den Ring laufen, neigen sich um so viel Grad aus der Senkrechten nach außen.</source>
        <translation>The faces that run around the ring lean outwards from the vertical by this many degrees.</translation>
    </message>
    <message>
        <source>αr – Neigung der radialen Flächen</source>
        <translation>αr – tilt of the radial faces</translation>
    </message>
    <message>
        <source>Die Flächen, die von der Mitte nach außen laufen, neigen sich um so viel Grad zur Seite, in der Richtung, in der die Segmente gezählt werden.</source>
        <translation>The faces that run from the centre outwards lean sideways by this many degrees, in the direction the segments are counted.</translation>
    </message>
</context>
<context>
    <name>kern/rosette</name>
    <message>
        <source>fertig: Durchmesser {durchmesser}, Höhe {hoehe}</source>
        <translation>finished: diameter {durchmesser}, height {hoehe}</translation>
    </message>
</context>
<context>
    <name>kern/schablonen</name>
    <message>
        <source>{anteil} % einhalten</source>
        <translation>ease in {anteil} %</translation>
    </message>
    <message>
        <source> – Marke </source>
        <translation> – mark </translation>
    </message>
    <message>
        <source> – Marken </source>
        <translation> – marks </translation>
    </message>
    <message>
        <source> – ohne Marke</source>
        <translation> – no mark</translation>
    </message>
    <message>
        <source>Reihenfolge ab Segment 1: Typ </source>
        <translation>Order from segment 1: type </translation>
    </message>
    <message>
        <source>, dann von vorn</source>
        <translation>, then from the start</translation>
    </message>
    <message>
        <source>Typ </source>
        <translation>Type </translation>
    </message>
</context>
<context>
    <name>kern/stoffbedarf</name>
    <message>
        <source>Stoff</source>
        <translation>Fabric</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Länge des Plans</source>
        <translation>Layout length</translation>
    </message>
    <message>
        <source>Zu kaufen</source>
        <translation>To buy</translation>
    </message>
    <message>
        <source>Verschnitt</source>
        <translation>Waste</translation>
    </message>
    <message>
        <source> (vereinfacht gelegt)</source>
        <translation> (laid out simply)</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>rosette::Anordnungslauf</name>
    <message>
        <source>Zuschnittplan</source>
        <translation>Cutting Layout</translation>
    </message>
    <message>
        <source>Die Teile werden auf die Stoffe gelegt …</source>
        <translation>Laying the pieces out on the fabrics …</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>rosette::Ansicht3dFenster</name>
    <message>
        <source>Ziehen: drehen und neigen · mit der rechten Taste: verschieben · Mausrad: vergrößern und verkleinern · Doppelklick: Startansicht</source>
        <translation>Drag: turn and tilt · with the right button: move · Mouse wheel: zoom in and out · Double click: start view</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>&amp;Bild</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Startansicht</source>
        <translation>Start View</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Dehnung zeigen</source>
        <translation>Show Stretch</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>rosette::Ausgabeaktionen</name>
    <message>
        <source>SVG, Matten 12 × 12 in (*.svg)</source>
        <translation>SVG, mats 12 × 12 in (*.svg)</translation>
    </message>
    <message>
        <source>SVG, Matten 12 × 24 in (*.svg)</source>
        <translation>SVG, mats 12 × 24 in (*.svg)</translation>
    </message>
    <message>
        <source>SVG, auf der Stoffbreite (*.svg)</source>
        <translation>SVG, on the fabric&apos;s width (*.svg)</translation>
    </message>
    <message>
        <source>1 Matte</source>
        <translation>1 mat</translation>
    </message>
    <message>
        <source>%1 Matten</source>
        <translation>%1 mats</translation>
    </message>
    <message>
        <source>Für den Schneideplotter speichern …</source>
        <translation>Save for the Cutting Machine …</translation>
    </message>
    <message>
        <source>Als DXF (AAMA) speichern …</source>
        <translation>Save as DXF (AAMA) …</translation>
    </message>
    <message>
        <source>Papiere für Handnähen speichern …</source>
        <translation>Save Papers for Hand Sewing …</translation>
    </message>
    <message>
        <source>Projektor</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>Projektor-PDF speichern …</source>
        <translation>Save Projector PDF …</translation>
    </message>
    <message>
        <source>Druckmaßstab …</source>
        <translation>Print Scale …</translation>
    </message>
    <message>
        <source>Für den Schneideplotter</source>
        <translation>For the Cutting Machine</translation>
    </message>
    <message>
        <source>Als DXF (AAMA) speichern</source>
        <translation>Save as DXF (AAMA)</translation>
    </message>
    <message>
        <source>DXF (AAMA), Millimeter (*.dxf)</source>
        <translation>DXF (AAMA), millimetres (*.dxf)</translation>
    </message>
    <message>
        <source>1 Teil</source>
        <translation>1 piece</translation>
    </message>
    <message>
        <source>%1 Teile</source>
        <translation>%1 pieces</translation>
    </message>
    <message>
        <source>Papiere für Handnähen speichern</source>
        <translation>Save Papers for Hand Sewing</translation>
    </message>
    <message>
        <source>PDF in wahrer Größe (*.pdf)</source>
        <translation>PDF at true size (*.pdf)</translation>
    </message>
    <message>
        <source>1 Blatt</source>
        <translation>1 sheet</translation>
    </message>
    <message>
        <source>%1 Blätter</source>
        <translation>%1 sheets</translation>
    </message>
    <message>
        <source>Projektor-PDF speichern</source>
        <translation>Save Projector PDF</translation>
    </message>
    <message>
        <source>PDF für den Projektor (*.pdf)</source>
        <translation>PDF for the projector (*.pdf)</translation>
    </message>
    <message>
        <source>1 Seite</source>
        <translation>1 page</translation>
    </message>
    <message>
        <source>Druckmaßstab für %1: waagerecht × %2, senkrecht × %3</source>
        <translation>Print scale for %1: horizontal × %2, vertical × %3</translation>
    </message>
</context>
<context>
    <name>rosette::Bildaktionen</name>
    <message>
        <source>Bild kopieren</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Bild als PNG speichern …</source>
        <translation>Save Picture as PNG …</translation>
    </message>
    <message>
        <source>Bild als SVG speichern …</source>
        <translation>Save Picture as SVG …</translation>
    </message>
</context>
<context>
    <name>rosette::Bilddialoge</name>
    <message>
        <source>Fenstergröße (792 × 573 Pixel)</source>
        <translation>Window size (792 × 573 pixels)</translation>
    </message>
    <message>
        <source>Doppelte Größe (1584 × 1146 Pixel)</source>
        <translation>Double size (1584 × 1146 pixels)</translation>
    </message>
</context>
<context>
    <name>rosette::Bilddialogfenster</name>
    <message>
        <source>Größe des Bildes:</source>
        <translation>Size of the picture:</translation>
    </message>
    <message>
        <source>Bild als PNG speichern</source>
        <translation>Save Picture as PNG</translation>
    </message>
    <message>
        <source>Bild als SVG speichern</source>
        <translation>Save Picture as SVG</translation>
    </message>
    <message>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
</context>
<context>
    <name>rosette::Bogen_pdf</name>
    <message>
        <source>Schablonen</source>
        <translation>Templates</translation>
    </message>
</context>
<context>
    <name>rosette::Druckmassstabdialog</name>
    <message>
        <source>Druckmaßstab</source>
        <translation>Print Scale</translation>
    </message>
    <message>
        <source>Das Papier, für das der Drucker korrigiert wird</source>
        <translation>The paper the printer is corrected for</translation>
    </message>
    <message>
        <source>Wie breit das Prüfquadrat auf einem Druck ohne Korrektur ist</source>
        <translation>How wide the test square is on a print without correction</translation>
    </message>
    <message>
        <source>Wie hoch das Prüfquadrat auf einem Druck ohne Korrektur ist</source>
        <translation>How high the test square is on a print without correction</translation>
    </message>
    <message>
        <source>Prüfquadrat gemessen: waagerecht</source>
        <translation>Test square measured: horizontal</translation>
    </message>
    <message>
        <source>, senkrecht</source>
        <translation>, vertical</translation>
    </message>
    <message>
        <source>Ohne Korrektur</source>
        <translation>No correction</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Korrektur: waagerecht × %1, senkrecht × %2</source>
        <translation>Correction: horizontal × %1, vertical × %2</translation>
    </message>
</context>
<context>
    <name>rosette::Entwurfsaktionen</name>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Öffnen …</source>
        <translation>Open …</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichern unter …</source>
        <translation>Save As …</translation>
    </message>
    <message>
        <source>Zuletzt geöffnet</source>
        <translation>Recently Opened</translation>
    </message>
    <message>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>„%1“ (Stoff „%2“) %3</source>
        <translation>“%1” (fabric “%2”) %3</translation>
    </message>
    <message>
        <source>Nicht jedes Foto des Entwurfs ist da; die Flächen zeigen die Farbe ihres Stoffs: %1.</source>
        <translation>Not every photo of the design is there; the faces show their fabric&apos;s colour: %1.</translation>
    </message>
</context>
<context>
    <name>rosette::Entwurfsdialoge</name>
    <message>
        <source>Rosettenentwurf (*.rosette)</source>
        <translation>Rosette design (*.rosette)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stoff &apos;%1&apos; färbt %2 %3 – trotzdem entfernen?</source>
        <translation>Fabric &apos;%1&apos; colours %2 %3 – remove it anyway?</translation>
    </message>
    <message>
        <source>Fläche</source>
        <translation>face</translation>
    </message>
    <message>
        <source>Flächen</source>
        <translation>faces</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Foto für „%1“</source>
        <translation>Photo for “%1”</translation>
    </message>
    <message>
        <source>Fotos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</source>
        <translation>Photos (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>rosette::Entwurfsdialogfenster</name>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Farbe für „%1“</source>
        <translation>Colour for “%1”</translation>
    </message>
</context>
<context>
    <name>rosette::Entwurfsdokument</name>
    <message>
        <source>Stoffbreite ändern</source>
        <translation>Change Fabric Width</translation>
    </message>
</context>
<context>
    <name>rosette::Farbvariantenleiste</name>
    <message>
        <source>Farbvarianten</source>
        <translation>Colourways</translation>
    </message>
    <message>
        <source>Farbvariante umbenennen</source>
        <translation>Rename Colourway</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Jede Farbvariante als kleiner Grundriss; ein Klick wählt sie</source>
        <translation>Every colourway as a small plan; a click chooses it</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>: Farbvariante</source>
        <translation>: colourway</translation>
    </message>
    <message>
        <source>Farbvariante wechseln</source>
        <translation>Switch Colourway</translation>
    </message>
    <message>
        <source>Farbvariante kopieren</source>
        <translation>Copy Colourway</translation>
    </message>
    <message>
        <source>Neue Farbvariante</source>
        <translation>New Colourway</translation>
    </message>
    <message>
        <source>Farbvariante entfernen</source>
        <translation>Remove Colourway</translation>
    </message>
</context>
<context>
    <name>rosette::Form1</name>
    <message>
        <source>    Berechnung  eines Rotors</source>
        <translation>    Calculating  a Rotor</translation>
    </message>
    <message>
        <source>Durchmesser in cm ........  ( 15 bis 500)</source>
        <translation>Diameter in cm ............  ( 15 to 500)</translation>
    </message>
    <message>
        <source>Anzahl der Ringe ................( 3 bis 10 )</source>
        <translation>Number of rings ................( 3 to 10 )</translation>
    </message>
    <message>
        <source>Höhe im   Mittelpunkt in cm .( 1 bis 20)</source>
        <translation>Height at the   centre in cm .( 1 to 20)</translation>
    </message>
    <message>
        <source>Höhe am Aussenrand in cm ( 3 bis 75 )</source>
        <translation>Height at the rim in cm ( 3 to 75 )</translation>
    </message>
    <message>
        <source>Winkel der tang. Flächen . (15 bis 45 )</source>
        <translation>Tilt of the tang. faces . (15 to 45 )</translation>
    </message>
    <message>
        <source>Winkel der rad.   Flächen  ( 15 bis 45 )</source>
        <translation>Tilt of the rad.   faces  ( 15 to 45 )</translation>
    </message>
    <message>
        <source>Eingabedaten_Rotor  Wendhaker</source>
        <translation>Rotor input data  Wendhaker</translation>
    </message>
    <message>
        <source>Schablonen</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Grundriss</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
</context>
<context>
    <name>rosette::Gestaltung</name>
    <message>
        <source>Oder hier per Klick färben.</source>
        <translation>Or colour it here with a click.</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Radieren</source>
        <translation>Erasing</translation>
    </message>
    <message>
        <source>Färben</source>
        <translation>Colouring</translation>
    </message>
    <message>
        <source>Stoff umbenennen</source>
        <translation>Rename Fabric</translation>
    </message>
    <message>
        <source>Stofffarbe ändern</source>
        <translation>Change Fabric Colour</translation>
    </message>
    <message>
        <source>Stoff hinzufügen</source>
        <translation>Add Fabric</translation>
    </message>
    <message>
        <source>Stoff entfernen</source>
        <translation>Remove Fabric</translation>
    </message>
    <message>
        <source>Das Bild „%1“ %2. Der Stoff bleibt, wie er war.</source>
        <translation>The picture “%1” %2. The fabric stays as it was.</translation>
    </message>
    <message>
        <source>Stofffoto wählen</source>
        <translation>Choose fabric photo</translation>
    </message>
    <message>
        <source>Das eingefügte Bild lässt sich nicht als Datei ablegen. Der Stoff bleibt, wie er war.</source>
        <translation>The pasted picture cannot be stored as a file. The fabric stays as it was.</translation>
    </message>
    <message>
        <source>Stofffoto entfernen</source>
        <translation>Remove fabric photo</translation>
    </message>
    <message>
        <source>Stofffoto legen</source>
        <translation>Lay fabric photo</translation>
    </message>
</context>
<context>
    <name>rosette::Grundrissfenster</name>
    <message>
        <source>Grundriss groß</source>
        <translation>Large plan</translation>
    </message>
    <message>
        <source>Klick: färben · Ziehen: verschieben · Mausrad: vergrößern und verkleinern · Strg+0: alles zeigen</source>
        <translation>Click: colour · Drag: move · Mouse wheel: zoom in and out · Ctrl+0: show all</translation>
    </message>
    <message>
        <source>&amp;Bild</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Alles zeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>rosette::Hauptfenster</name>
    <message>
        <source>Grundriss groß</source>
        <translation>Large plan</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source> geöffnet</source>
        <translation> opened</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Schablonenübersicht</source>
        <translation>Template Overview</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Nummern zeigen</source>
        <translation>Show Numbers</translation>
    </message>
    <message>
        <source>Farbvarianten</source>
        <translation>Colourways</translation>
    </message>
    <message>
        <source>Ringe wie genäht</source>
        <translation>Rings as Sewn</translation>
    </message>
    <message>
        <source>3D-Ansicht</source>
        <translation>3D View</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>rosette::Helligkeitspruefung</name>
    <message>
        <source>Helligkeit</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Warnen unter (L*):</source>
        <translation>Warn below (L*):</translation>
    </message>
    <message>
        <source>Helligkeit prüfen</source>
        <translation>Check Value</translation>
    </message>
    <message>
        <source>Keine Rosette zu prüfen.</source>
        <translation>No rosette to check.</translation>
    </message>
    <message>
        <source>Alle benachbarten Stoffe heben sich ab.</source>
        <translation>All neighbouring fabrics stand apart.</translation>
    </message>
    <message>
        <source>%1 Nachbarn zu ähnlich hell:</source>
        <translation>%1 neighbours too alike in value:</translation>
    </message>
</context>
<context>
    <name>rosette::Hilfeaktionen</name>
    <message>
        <source>Die sechs Zahlen</source>
        <translation>The Six Numbers</translation>
    </message>
    <message>
        <source>Nähanleitung</source>
        <translation>Sewing Guide</translation>
    </message>
</context>
<context>
    <name>rosette::Modellaktionen</name>
    <message>
        <source>3D-Modell als OBJ speichern …</source>
        <translation>Save 3D Model as OBJ …</translation>
    </message>
    <message>
        <source>%1, die Stoffe in %2</source>
        <translation>%1, the fabrics in %2</translation>
    </message>
</context>
<context>
    <name>rosette::Modelldialogfenster</name>
    <message>
        <source>3D-Modell als OBJ speichern</source>
        <translation>Save 3D Model as OBJ</translation>
    </message>
    <message>
        <source>3D-Modell, Wavefront OBJ (*.obj)</source>
        <translation>3D model, Wavefront OBJ (*.obj)</translation>
    </message>
    <message>
        <source>3D-Modell, glTF binär (*.glb)</source>
        <translation>3D model, binary glTF (*.glb)</translation>
    </message>
</context>
<context>
    <name>rosette::Naehanleitungsfenster</name>
    <message>
        <source>Nähanleitung</source>
        <translation>Sewing Guide</translation>
    </message>
    <message>
        <source>Die Felder ergeben noch keine Rosette:</source>
        <translation>The fields do not make a rosette yet:</translation>
    </message>
</context>
<context>
    <name>rosette::Probedialoge</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alle Ringe</source>
        <translation>All rings</translation>
    </message>
    <message>
        <source>Ring %1</source>
        <translation>Ring %1</translation>
    </message>
    <message>
        <source>keine – jedes Segment für sich</source>
        <translation>none – every segment on its own</translation>
    </message>
    <message>
        <source> Segmente</source>
        <translation> segments</translation>
    </message>
</context>
<context>
    <name>rosette::Probedialogfenster</name>
    <message>
        <source>Stoff tauschen</source>
        <translation>Swap Fabric</translation>
    </message>
    <message>
        <source>Stoff:</source>
        <translation>Fabric:</translation>
    </message>
    <message>
        <source>tauschen mit:</source>
        <translation>swap with:</translation>
    </message>
    <message>
        <source>Zufällig färben</source>
        <translation>Colour at Random</translation>
    </message>
    <message>
        <source>Stoffe:</source>
        <translation>Fabrics:</translation>
    </message>
    <message>
        <source>Färben:</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>Gleich alle:</source>
        <translation>All at once:</translation>
    </message>
</context>
<context>
    <name>rosette::Probefaerbung</name>
    <message>
        <source>Stoff tauschen …</source>
        <translation>Swap Fabric …</translation>
    </message>
    <message>
        <source>Zufällig färben …</source>
        <translation>Colour at Random …</translation>
    </message>
    <message>
        <source>Stoff tauschen</source>
        <translation>Swap Fabric</translation>
    </message>
    <message>
        <source>Zufällig färben</source>
        <translation>Colour at Random</translation>
    </message>
</context>
<context>
    <name>rosette::Projektorfenster</name>
    <message>
        <source>Projektor</source>
        <translation>Projector</translation>
    </message>
    <message>
        <source>4 in</source>
        <translation>4 in</translation>
    </message>
    <message>
        <source>10 cm</source>
        <translation>10 cm</translation>
    </message>
    <message>
        <source>Kalibrieren (10 cm)</source>
        <translation>Calibrate (10 cm)</translation>
    </message>
    <message>
        <source>Kalibrieren (4 in)</source>
        <translation>Calibrate (4 in)</translation>
    </message>
    <message>
        <source>Ringe</source>
        <translation>Rings</translation>
    </message>
    <message>
        <source>Ring %1</source>
        <translation>Ring %1</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Linienbreite</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 mm</translation>
    </message>
    <message>
        <source>Linienfarbe</source>
        <translation>Line Colour</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Prüfquadrat</source>
        <translation>Test square</translation>
    </message>
    <message>
        <source>Kalibrierrahmen 40 × 60 cm</source>
        <translation>Calibration frame 40 × 60 cm</translation>
    </message>
</context>
<context>
    <name>rosette::Schablonenaktionen</name>
    <message>
        <source>1 Blatt</source>
        <translation>1 sheet</translation>
    </message>
    <message>
        <source>%1 Blätter</source>
        <translation>%1 sheets</translation>
    </message>
    <message>
        <source> quer</source>
        <translation> landscape</translation>
    </message>
    <message>
        <source>Schablonen drucken …</source>
        <translation>Print Templates …</translation>
    </message>
    <message>
        <source>Schablonen als PDF speichern …</source>
        <translation>Save Templates as PDF …</translation>
    </message>
    <message>
        <source>Schablonen als SVG speichern …</source>
        <translation>Save Templates as SVG …</translation>
    </message>
</context>
<context>
    <name>rosette::Schablonendialoge</name>
    <message>
        <source>alle, oder z. B. 1,3-5</source>
        <translation>alle (all), or e.g. 1,3-5</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Schablonen drucken</source>
        <translation>Print Templates</translation>
    </message>
    <message>
        <source>Schablonen als PDF speichern</source>
        <translation>Save Templates as PDF</translation>
    </message>
    <message>
        <source>Schablonen als SVG speichern</source>
        <translation>Save Templates as SVG</translation>
    </message>
    <message>
        <source>Blätter werden gezählt …</source>
        <translation>Counting the sheets …</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Breite des eigenen Papiers, 10 bis 500 cm</source>
        <translation>Width of your own paper, 10 to 500 cm</translation>
    </message>
    <message>
        <source>Höhe des eigenen Papiers, 10 bis 500 cm</source>
        <translation>Height of your own paper, 10 to 500 cm</translation>
    </message>
    <message>
        <source>Eigenes Format:</source>
        <translation>Own size:</translation>
    </message>
    <message>
        <source>Papier:</source>
        <translation>Paper:</translation>
    </message>
    <message>
        <source>Ausrichtung:</source>
        <translation>Orientation:</translation>
    </message>
</context>
<context>
    <name>rosette::Schablonendialogfenster</name>
    <message>
        <source>Maße in:</source>
        <translation>Measure in:</translation>
    </message>
    <message>
        <source>Nahtzugabe:</source>
        <translation>Seam allowance:</translation>
    </message>
    <message>
        <source>Fadenlauf:</source>
        <translation>Grainline:</translation>
    </message>
    <message>
        <source>Ringe:</source>
        <translation>Rings:</translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG picture (*.svg)</translation>
    </message>
</context>
<context>
    <name>rosette::Schriften</name>
    <message>
        <source> Abhilfe: das Paket %1 installieren.</source>
        <translation> Remedy: install the package %1.</translation>
    </message>
</context>
<context>
    <name>rosette::SechsZahlenFenster</name>
    <message>
        <source>Die sechs Zahlen</source>
        <translation>The Six Numbers</translation>
    </message>
</context>
<context>
    <name>rosette::Sprachmenue</name>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>rosette::Statusleiste</name>
    <message>
        <source>Ordner der letzten Datei öffnen</source>
        <translation>Open the Last File&apos;s Folder</translation>
    </message>
    <message>
        <source>%1 geschrieben</source>
        <translation>%1 written</translation>
    </message>
    <message>
        <source>Ordner %1 angelegt – %2</source>
        <translation>Folder %1 created – %2</translation>
    </message>
    <message>
        <source>%1 gespeichert – %2</source>
        <translation>%1 saved – %2</translation>
    </message>
    <message>
        <source>Schablonen gedruckt</source>
        <translation>Templates printed</translation>
    </message>
    <message>
        <source>Schablonen gedruckt auf „%1“</source>
        <translation>Templates printed on “%1”</translation>
    </message>
    <message>
        <source>Bild in die Zwischenablage kopiert</source>
        <translation>Picture copied to the clipboard</translation>
    </message>
    <message>
        <source>Gezeichnet – keine Datei geschrieben</source>
        <translation>Drawn – no file written</translation>
    </message>
    <message>
        <source>Den Ordner %1 gibt es nicht mehr.</source>
        <translation>The folder %1 no longer exists.</translation>
    </message>
</context>
<context>
    <name>rosette::Stoffbedarfsaktionen</name>
    <message>
        <source>PDF, Maßstab 1:10 auf A4 (*.pdf)</source>
        <translation>PDF, scale 1:10 on A4 (*.pdf)</translation>
    </message>
    <message>
        <source>SVG in wahrer Größe (*.svg)</source>
        <translation>SVG at true size (*.svg)</translation>
    </message>
    <message>
        <source>1 Blatt</source>
        <translation>1 sheet</translation>
    </message>
    <message>
        <source>%1 Blätter</source>
        <translation>%1 sheets</translation>
    </message>
    <message>
        <source>Stoffbedarf …</source>
        <translation>Fabric Requirement …</translation>
    </message>
    <message>
        <source>Zuschnittplan speichern …</source>
        <translation>Save Cutting Layout …</translation>
    </message>
</context>
<context>
    <name>rosette::Stoffbedarfsdialog</name>
    <message>
        <source>Stoffbedarf</source>
        <translation>Fabric Requirement</translation>
    </message>
    <message>
        <source>Teile im Fadenlauf legen</source>
        <translation>Lay pieces on the grain</translation>
    </message>
    <message>
        <source>Zoll</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>Einlaufzugabe:</source>
        <translation>Shrinkage allowance:</translation>
    </message>
    <message>
        <source>Maße in:</source>
        <translation>Measure in:</translation>
    </message>
    <message>
        <source>Zuschnittplan speichern …</source>
        <translation>Save Cutting Layout …</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
</context>
<context>
    <name>rosette::Stoffbilder</name>
    <message>
        <source>gibt es nicht</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>ist keine gewöhnliche Datei</source>
        <translation>is not a regular file</translation>
    </message>
    <message>
        <source>ist größer als 256 MB</source>
        <translation>is larger than 256 MB</translation>
    </message>
    <message>
        <source>ist kein Bild im Format PNG oder JPEG</source>
        <translation>is not a PNG or JPEG picture</translation>
    </message>
    <message>
        <source>lässt sich nicht lesen: %1</source>
        <translation>cannot be read: %1</translation>
    </message>
</context>
<context>
    <name>rosette::Stoffdialogfenster</name>
    <message>
        <source>Zuschnittplan speichern</source>
        <translation>Save Cutting Layout</translation>
    </message>
</context>
<context>
    <name>rosette::Stoffpalette</name>
    <message>
        <source>Nur diese Fläche</source>
        <translation>Only this face</translation>
    </message>
    <message>
        <source>Diese Fläche ringsum</source>
        <translation>This face all round</translation>
    </message>
    <message>
        <source>Jede zweite ringsum</source>
        <translation>Every second all round</translation>
    </message>
    <message>
        <source>Jede dritte ringsum</source>
        <translation>Every third all round</translation>
    </message>
    <message>
        <source>Den ganzen Ring</source>
        <translation>The whole ring</translation>
    </message>
    <message>
        <source>Stoffe</source>
        <translation>Fabrics</translation>
    </message>
    <message>
        <source>Farbe …</source>
        <translation>Colour …</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Neuer Stoff</source>
        <translation>New fabric</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Radierer</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Ein Klick nimmt den Flächen ihren Stoff</source>
        <translation>A click takes the fabric off the faces</translation>
    </message>
    <message>
        <source>Ein Klick färbt</source>
        <translation>A click colours</translation>
    </message>
    <message>
        <source>Foto …</source>
        <translation>Photo …</translation>
    </message>
    <message>
        <source>Ein Foto des Stoffs (PNG oder JPEG) wählen; eine Bilddatei lässt sich auch auf den Stoff ziehen oder mit Strg+V einfügen</source>
        <translation>Choose a photo of the fabric (PNG or JPEG); a picture file can also be dragged onto the fabric or pasted with Ctrl+V</translation>
    </message>
    <message>
        <source>Ohne Foto</source>
        <translation>No photo</translation>
    </message>
    <message>
        <source>Der Stoff zeigt wieder nur seine Farbe</source>
        <translation>The fabric shows only its colour again</translation>
    </message>
    <message>
        <source> cm breit</source>
        <translation> cm wide</translation>
    </message>
    <message>
        <source>Rapport: wie breit das Foto auf dem Stoff ist</source>
        <translation>Repeat: how wide the photo is on the fabric</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Wie weit das Foto zum Fadenlauf gedreht ist, im Uhrzeigersinn</source>
        <translation>How far the photo is turned against the grainline, clockwise</translation>
    </message>
</context>
<context>
    <name>rosette::Uebersichtsfenster</name>
    <message>
        <source>Mausrad: vergrößern und verkleinern · Ziehen: verschieben · Doppelklick: alles zeigen</source>
        <translation>Mouse wheel: zoom in and out · Drag: move · Double click: show all</translation>
    </message>
    <message>
        <source>Schablonenübersicht</source>
        <translation>Template Overview</translation>
    </message>
    <message>
        <source>&amp;Bild</source>
        <translation>&amp;Picture</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Alles zeigen</source>
        <translation>Show All</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom Out</translation>
    </message>
</context>
</TS>
