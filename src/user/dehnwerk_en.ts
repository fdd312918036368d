<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>dw</name>
    <message>
        <source>%1 braucht einen Dateinamen.</source>
        <translation>%1 needs a file name.</translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation>Unknown option: %1</translation>
    </message>
    <message>
        <source>Zu viele Dateien für %1: &quot;%2&quot;. Geben Sie nur eine Datei an; ein Name mit Leerzeichen gehört in Anführungszeichen.</source>
        <translation>Too many files for %1: &quot;%2&quot;. Give only one file; a name with spaces goes in quotes.</translation>
    </message>
    <message>
        <source>generate braucht eine Projektdatei (.dwkp).</source>
        <translation>generate needs a project file (.dwkp).</translation>
    </message>
    <message>
        <source>suggest braucht eine Form Datei (.pbf).</source>
        <translation>suggest needs a form file (.pbf).</translation>
    </message>
    <message>
        <source>bounds braucht eine Projektdatei (.dwkp).</source>
        <translation>bounds needs a project file (.dwkp).</translation>
    </message>
    <message>
        <source>list braucht genau eine Form Datei (.pbf).</source>
        <translation>list needs exactly one form file (.pbf).</translation>
    </message>
    <message>
        <source>Zu viele Argumente: %1</source>
        <translation>Too many arguments: %1</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Error!</translation>
    </message>
    <message>
        <source>FEHLER!</source>
        <translation>ERROR!</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Sie haben keine Purebasic 5.21 FormDesinger Datei ausgwählt.</source>
        <translation>You have not chosen a PureBasic 5.21 Form Designer file.</translation>
    </message>
    <message>
        <source>PBF- Datei konnte nicht geöffnet/gefunden werden.</source>
        <translation>The PBF file could not be opened or found.</translation>
    </message>
    <message>
        <source>Sie haben kein Dehnwerk %1 Projekt ausgewählt.</source>
        <translation>You have not chosen a Dehnwerk %1 project.</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Sie ist schreibgeschützt.</source>
        <translation>It is read-only.</translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>Ihr Ordner fehlt.</source>
        <translation>Its folder is missing.</translation>
    </message>
    <message>
        <source>In ihrem Ordner kann keine neue Datei angelegt werden, und nur über eine neue ersetzt Dehnwerk eine Datei.</source>
        <translation>Its folder takes no new file, and Dehnwerk replaces a file only through a new one.</translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation>The name is too long.</translation>
    </message>
    <message>
        <source>Der Speicherplatz reicht nicht.</source>
        <translation>There is not enough disk space.</translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits. Überschreiben?</source>
        <translation>The file %1 already exists. Overwrite?</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geladene Form Datei. Trotzdem überschreiben?</source>
        <translation>The file %1 is the loaded form file. Overwrite anyway?</translation>
    </message>
    <message>
        <source>Die Datei %1 ist die aktuelle Projektdatei. Trotzdem überschreiben?</source>
        <translation>The file %1 is the current project file. Overwrite anyway?</translation>
    </message>
    <message>
        <source>Der Dateiname %1 ist kein gültiges UTF-8. Dehnwerk liest und schreibt nur Dateien mit Namen in UTF-8.</source>
        <translation>The file name %1 is no valid UTF-8. Dehnwerk reads and writes only files with names in UTF-8.</translation>
    </message>
    <message>
        <source>Diese Gadgets des Projekts gibt es in der Form Datei nicht mehr; ihre Markierungen wurden nicht übernommen:</source>
        <translation>These gadgets of the project are no longer in the form file; their marks were not taken over:</translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Warnung: Markierungen für &quot;%1&quot; gehören zu keinem Gadget der Form Datei.</source>
        <translation>Warning: marks for &quot;%1&quot; belong to no gadget of the form file.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht geschrieben werden.</source>
        <translation>The output could not be written.</translation>
    </message>
    <message>
        <source>Die Form Datei %1 enthält keine Gadgets.</source>
        <translation>The form file %1 holds no gadgets.</translation>
    </message>
    <message>
        <source>Die Ausgabe %1 ist die Projektdatei selbst; nichts wurde geschrieben.</source>
        <translation>The output %1 is the project file itself; nothing was written.</translation>
    </message>
    <message>
        <source>Die Ausgabe %1 ist die Form Datei selbst; nichts wurde geschrieben.</source>
        <translation>The output %1 is the form file itself; nothing was written.</translation>
    </message>
    <message>
        <source> (Aufruf: dehnwerk --help)</source>
        <translation> (usage: dehnwerk --help)</translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon; --force ersetzt sie.</source>
        <translation>The file %1 exists already; --force replaces it.</translation>
    </message>
    <message>
        <source>Markierungen vorschlagen</source>
        <translation>Suggest marks</translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Setzt Markierungen für jedes Gadget, das noch keine hat, nach seinem Platz im Fenster.</source>
        <translation>Marks every gadget that has no mark yet, after its place in the window.</translation>
    </message>
    <message>
        <source>Kleinste Größe: %1 × %2</source>
        <translation>Smallest size: %1 × %2</translation>
    </message>
    <message>
        <source>Setzt die Vorschau auf die kleinste Größe, bei der noch kein Gadget verschwindet, herausragt oder überlappt.</source>
        <translation>Sets the preview to the smallest size at which no gadget vanishes, reaches out or overlaps.</translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Aktuelle FormDesinger Datei: </source>
        <translation>Current Form Designer file: </translation>
    </message>
    <message>
        <source>Aktuelle Projekt Datei: </source>
        <translation>Current project file: </translation>
    </message>
    <message>
        <source>FormDesinger Datei laden</source>
        <translation>Load Form Designer file</translation>
    </message>
    <message>
        <source>PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*</source>
        <translation>PureBasic (*.pbf)|*.pbf|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Projektdatei auswählen</source>
        <translation>Choose project file</translation>
    </message>
    <message>
        <source>Dehnwerk Projekt (*.dwkp)|*.dwkp</source>
        <translation>Dehnwerk project (*.dwkp)|*.dwkp</translation>
    </message>
    <message>
        <source>Projektdatei speichern</source>
        <translation>Save project file</translation>
    </message>
    <message>
        <source>Dehnwerk Projekt (*.dwkp)|*.dwkp|Alle Dateien (*.*)|*.*</source>
        <translation>Dehnwerk project (*.dwkp)|*.dwkp|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Resitze Befehle speichern</source>
        <translation>Save resize statements</translation>
    </message>
    <message>
        <source>Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Text (*.txt)|*.txt|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Load project</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>Form Datei importiern</source>
        <translation>Import form file</translation>
    </message>
    <message>
        <source>Resize Befehle speichern</source>
        <translation>Save resize statements</translation>
    </message>
    <message>
        <source>Über</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Gadget Liste</source>
        <translation>Gadget list</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>xPos</source>
        <translation>xPos</translation>
    </message>
    <message>
        <source>yPos</source>
        <translation>yPos</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>XY </source>
        <translation>XY </translation>
    </message>
    <message>
        <source>Setzt X und Y Position dynamisch.</source>
        <translation>Makes the X and Y position dynamic.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Setzt Breite und Hoehe auf dynamisch.</source>
        <translation>Makes width and height dynamic.</translation>
    </message>
    <message>
        <source>Keine</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Deselektiert alle Markierungen.</source>
        <translation>Clears every mark.</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Speichert Projekt und/oder Resize Befehle</source>
        <translation>Saves the project and/or the resize statements</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Das Programm beenden.</source>
        <translation>Quit the program.</translation>
    </message>
    <message>
        <source>Eine Projekt Datei laden.</source>
        <translation>Load a project file.</translation>
    </message>
    <message>
        <source>Import Form</source>
        <translation>Import Form</translation>
    </message>
    <message>
        <source>Aktuelle FormDesinger Datei:</source>
        <translation>Current Form Designer file:</translation>
    </message>
    <message>
        <source>Aktuelle Projekt Datei:</source>
        <translation>Current project file:</translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Gadget verhalten festlegen</source>
        <translation>Set gadget behaviour</translation>
    </message>
    <message>
        <source>Laden</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Diverses</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>xPos dynamisch</source>
        <translation>xPos dynamic</translation>
    </message>
    <message>
        <source>yPos dynamisch</source>
        <translation>yPos dynamic</translation>
    </message>
    <message>
        <source>Breite dynamisch</source>
        <translation>Width dynamic</translation>
    </message>
    <message>
        <source>Hoehe dynamisch</source>
        <translation>Height dynamic</translation>
    </message>
    <message>
        <source>Vorschau - </source>
        <translation>Preview - </translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Die Vorschau wieder auf die Fenstergröße der Form setzen.</source>
        <translation>Set the preview back to the form&apos;s window size.</translation>
    </message>
    <message>
        <source>Fenstergröße der Form fehlt oder ist keine Zahl größer als 0: Startgröße umfasst alle Gadgets</source>
        <translation>The form&apos;s window size is missing or no number above 0: the start size holds every gadget</translation>
    </message>
    <message>
        <source>Fenstergröße der Form auf %1 begrenzt</source>
        <translation>The form&apos;s window size limited to %1</translation>
    </message>
    <message>
        <source>Keine Probleme</source>
        <translation>No problems</translation>
    </message>
    <message>
        <source>Probleme: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>Breite ist 0 oder negativ</source>
        <translation>Width is 0 or negative</translation>
    </message>
    <message>
        <source>Höhe ist 0 oder negativ</source>
        <translation>Height is 0 or negative</translation>
    </message>
    <message>
        <source>Ragt aus dem Fenster heraus</source>
        <translation>Sticks out of the window</translation>
    </message>
    <message>
        <source>Ragt aus seinem Container heraus</source>
        <translation>Sticks out of its container</translation>
    </message>
    <message>
        <source>Der Splitter %1 platziert dieses Gadget; Markierungen werden dafür nicht geschrieben.</source>
        <translation>The splitter %1 places this gadget; no marks are written for it.</translation>
    </message>
    <message>
        <source>Überlappt jetzt „%1“</source>
        <translation>Now overlaps “%1”</translation>
    </message>
    <message>
        <source> und 1 weiteres Gadget</source>
        <translation> and 1 more gadget</translation>
    </message>
    <message>
        <source> und %1 weitere Gadgets</source>
        <translation> and %1 more gadgets</translation>
    </message>
    <message>
        <source>x %1, y %2, Breite %3, Höhe %4</source>
        <translation>x %1, y %2, width %3, height %4</translation>
    </message>
    <message>
        <source>Dehnwerk - Anleitung</source>
        <translation>Dehnwerk - Manual</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Vor</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Dehnwerk Info</source>
        <translation>Dehnwerk Info</translation>
    </message>
    <message>
        <source>(c) 2026 die Dehnwerk-Entwickler</source>
        <translation>(c) 2026 the Dehnwerk developers</translation>
    </message>
    <message>
        <source>Dehnwerk %1 dürfen Sie kostenlos nutzen und weitergeben, ohne jede Gewähr.</source>
        <translation>You may use and pass on Dehnwerk %1 free of charge, without any warranty.</translation>
    </message>
    <message>
        <source>(ohne Namen)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>Dieses Gadget steht in keiner Variablen: keine Anweisung kann es ansprechen, darum gibt es hier nichts zu markieren.</source>
        <translation>This gadget is kept in no variable: no statement can name it, so there is nothing to mark here.</translation>
    </message>
    <message>
        <source>Der Container dieses Gadgets steht in keiner Variablen und ändert seine Größe nie: das Gadget bleibt, wo es ist.</source>
        <translation>This gadget&apos;s container is kept in no variable and never changes size: the gadget stays where it is.</translation>
    </message>
    <message>
        <source>Eine FormDesinger Datei laden, von jeder Form Designer Version ab 5.0.</source>
        <translation>Load a Form Designer file, of every Form Designer release from 5.0 on.</translation>
    </message>
    <message>
        <source>Wiederholen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Häkchen bei %1</source>
        <translation>Boxes of %1</translation>
    </message>
    <message>
        <source>XY bei %1</source>
        <translation>XY for %1</translation>
    </message>
    <message>
        <source>Size bei %1</source>
        <translation>Size for %1</translation>
    </message>
    <message>
        <source>Keine bei %1</source>
        <translation>None for %1</translation>
    </message>
    <message>
        <source>Vorschlag</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Markierungen des Projekts</source>
        <translation>The project&apos;s marks</translation>
    </message>
    <message>
        <source>Form neu eingelesen: %1 (%2 neu, %3 weg)</source>
        <translation>Form read again: %1 (%2 new, %3 gone)</translation>
    </message>
    <message>
        <source>Form nicht neu eingelesen: %1 (%2); die geladene bleibt.</source>
        <translation>Form not read again: %1 (%2); the loaded one stays.</translation>
    </message>
    <message>
        <source>die Datei fehlt</source>
        <translation>the file is missing</translation>
    </message>
    <message>
        <source>keine Form des Designers</source>
        <translation>no designer form</translation>
    </message>
    <message>
        <source>unvollständig</source>
        <translation>incomplete</translation>
    </message>
    <message>
        <source>Unbekannte Art im Projekt, gelesen wie der Schlüssel ohne Art sagt: %1</source>
        <translation>Unknown kind in the project, read as the plain key says: %1</translation>
    </message>
    <message>
        <source>fest</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>am Rand</source>
        <translation>edge</translation>
    </message>
    <message>
        <source>mittig</source>
        <translation>centred</translation>
    </message>
    <message>
        <source>anteilig</source>
        <translation>proportional</translation>
    </message>
    <message>
        <source>→ am Rand, ↔ mittig, ∝ anteilig; ohne Zeichen fest.</source>
        <translation>→ edge, ↔ centred, ∝ proportional; no sign: fixed.</translation>
    </message>
    <message>
        <source>Art bei %1</source>
        <translation>Kind of %1</translation>
    </message>
    <message>
        <source>fest: bleibt, wie entworfen; am Rand: hält den Abstand zum rechten oder unteren Rand; mittig: hält den Abstand zur Mitte; anteilig: wächst und schrumpft im Verhältnis zum Fenster oder Container.</source>
        <translation>fixed: stays as designed; edge: keeps its distance to the right or bottom edge; centred: keeps its distance to the middle; proportional: grows and shrinks in proportion to the window or container.</translation>
    </message>
    <message>
        <source>an ihrer Stelle steht ein Ordner</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät</source>
        <translation>no ordinary file but a pipe or a device</translation>
    </message>
    <message>
        <source>die Datei ist nicht lesbar</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>noch ohne Gadgets</source>
        <translation>no gadgets yet</translation>
    </message>
    <message>
        <source>--handler und --lines schließen einander aus.</source>
        <translation>--handler and --lines exclude each other.</translation>
    </message>
    <message>
        <source>PureBasic Include (*.pbi)|*.pbi|Alle Dateien (*.*)|*.*</source>
        <translation>PureBasic include (*.pbi)|*.pbi|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>als Zeilen</source>
        <translation>as lines</translation>
    </message>
    <message>
        <source>als Prozedur (Include)</source>
        <translation>as procedure (include)</translation>
    </message>
    <message>
        <source>Ausgabe der Resize Befehle</source>
        <translation>Output of the resize statements</translation>
    </message>
    <message>
        <source>als Zeilen: eine ResizeGadget-Zeile je Gadget, zum Einfügen; als Prozedur: eine Include-Datei, die das Programm einmal einbindet, mit der Prozedur für das Größenereignis, WindowBounds und BindEvent.</source>
        <translation>as lines: one ResizeGadget line per gadget, to paste; as procedure: an include file the program includes once, with the procedure for the size event, WindowBounds and BindEvent.</translation>
    </message>
    <message>
        <source>Art von xPos</source>
        <translation>Kind of x position</translation>
    </message>
    <message>
        <source>Art von yPos</source>
        <translation>Kind of y position</translation>
    </message>
    <message>
        <source>Art von Breite</source>
        <translation>Kind of width</translation>
    </message>
    <message>
        <source>Art von Hoehe</source>
        <translation>Kind of height</translation>
    </message>
    <message>
        <source>Legt %1 in die Zwischenablage. Die Resize Befehle &quot;als Prozedur (Include)&quot; schreiben diese Zeile ebenfalls, in ihre Prozedur zum Binden.</source>
        <translation>Puts %1 on the clipboard. The resize statements &quot;as procedure (include)&quot; write this line too, into their procedure that binds.</translation>
    </message>
    <message>
        <source>größer als %1 MB, so groß wird keine Form des Designers</source>
        <translation>larger than %1 MB, which no designer form comes near</translation>
    </message>
    <message>
        <source>wird berechnet…</source>
        <translation>computing…</translation>
    </message>
    <message>
        <source>wird gespeichert…</source>
        <translation>saving…</translation>
    </message>
    <message>
        <source>Aufruf: dehnwerk [DATEI.pbf | DATEI.dwkp]
        dehnwerk generate PROJEKT.dwkp|FORM.pbf [-o DATEI] [--form FORM.pbf] [--strict] [--handler | --lines]
        dehnwerk list FORM.pbf
        dehnwerk suggest FORM.pbf [-o PROJEKT.dwkp] [--force]
        dehnwerk bounds PROJEKT.dwkp|FORM.pbf [--form FORM.pbf]
        dehnwerk -v | --version
        dehnwerk -h | --help
</source>
        <translation>Usage: dehnwerk [FILE.pbf | FILE.dwkp]
       dehnwerk generate PROJECT.dwkp|FORM.pbf [-o FILE] [--form FORM.pbf] [--strict] [--handler | --lines]
       dehnwerk list FORM.pbf
       dehnwerk suggest FORM.pbf [-o PROJECT.dwkp] [--force]
       dehnwerk bounds PROJECT.dwkp|FORM.pbf [--form FORM.pbf]
       dehnwerk -v | --version
       dehnwerk -h | --help
</translation>
    </message>
    <message>
        <source>
Ohne Argument startet das Fenster. Eine Form Datei (.pbf) wird importiert wie mit
&quot;Import Form&quot;, eine Projektdatei (.dwkp) geladen wie mit &quot;Projekt laden&quot;.
Gelesen werden die Form Dateien jeder Version des Form Designers ab 5.0.

generate  liest das Projekt, importiert die Form Datei, die es nennt (oder die
          mit --form angegebene), setzt die Markierungen wie &quot;Projekt laden&quot; und
          schreibt die ResizeGadget Befehle wie &quot;Speichern&quot; mit &quot;Resize Befehle
          speichern&quot;: nach DATEI (-o, ersetzt die Datei erst, wenn alles
          geschrieben ist) oder auf die Standardausgabe (ohne -o oder mit -o -).
          Markierungen für Gadgets, die nicht mehr in der Form Datei stehen,
          werden als Warnung gemeldet; mit --strict ist das ein Fehler und
          nichts wird geschrieben. Mit --handler wird statt der Zeilen die
          Include-Datei mit der Prozedur für das Größenereignis geschrieben
          (WindowBounds und BindEvent inbegriffen), mit --lines die Zeilen; ohne
          beides entscheidet das Projekt (&quot;Ausgabe = Prozedur&quot; unter [Pfad]).
list      gibt die Gadgets einer Form Datei aus, eines je Zeile, durch Tabulatoren
          getrennt: Name, Typ, x, y, Breite, Höhe und der Container, in dem es
          steht (leer für das Fenster). Ein Gadget, das in keiner Variablen
          steht, hat einen leeren Namen.
suggest   schlägt für jedes Gadget der Form Datei Markierungen vor, wie
          &quot;Markierungen vorschlagen&quot;, und schreibt das Projekt wie &quot;Projekt
          speichern&quot; nach PROJEKT (-o) oder auf die Standardausgabe. Ein vorhandenes
          Projekt wird nur mit --force ersetzt. Trägt die Form die Sperren des
          Form Designers (Procedure ResizeGadgets...), sind genau diese der Vorschlag.
bounds    gibt für das Projekt die Zeile WindowBounds(Fenster, B, H, #PB_Ignore,
          #PB_Ignore) aus: die kleinste Fenstergröße, von der an bis zur geplanten
          Größe die Markierungen kein Gadget verschwinden, herausragen oder
          überlappen lassen, in der Breite und der Höhe zugleich.
generate und bounds nehmen statt des Projekts auch eine Form Datei: dann gilt
          das Projekt gleichen Namens daneben (fenster.pbf: fenster.dwkp) mit
          dieser Form Datei. Fehlt es, sagt die Meldung, wie es entsteht (Rückgabe 2).

Meldungen stehen auf der Standardfehlerausgabe, eine Zeile je Meldung, mit
&quot;dehnwerk: &quot; davor; Steuerzeichen in Namen und Pfaden stehen dort als \n, \t, \xHH.
Rückgabewerte:
  0  erledigt
  1  falscher Aufruf, oder -o nennt das Projekt oder die Form Datei selbst
  2  Projekt oder Form Datei fehlt, ist nicht lesbar oder wird abgelehnt,
     oder generate, suggest oder bounds finden in der Form Datei keine Gadgets
  3  die Ausgabe kann nicht geschrieben werden (eine vorhandene Datei bleibt, wie sie war),
     oder suggest ohne --force auf ein vorhandenes Projekt
  4  mit --strict: Markierungen ohne Gadget, nichts geschrieben
</source>
        <translation>
Without an argument the window starts. A form file (.pbf) is imported as with
&quot;Import Form&quot;, a project file (.dwkp) loaded as with &quot;Load project&quot;.
Form files of every Form Designer release from 5.0 on are read.

generate  reads the project, imports the form file it names (or the one given
          with --form), puts the marks back as &quot;Load project&quot; does and writes
          the ResizeGadget statements as &quot;Save&quot; with &quot;Save resize statements&quot;
          does: to FILE (-o, the file is replaced only once everything is
          written) or to standard output (no -o, or -o -).
          Marks for gadgets that are no longer in the form file are reported
          as a warning; with --strict that is an error and nothing is written.
          With --handler the include file with the procedure for the size event
          (WindowBounds and BindEvent included) is written instead of the lines,
          with --lines the lines; without either the project decides
          (&quot;Ausgabe = Prozedur&quot; under [Pfad]).
list      prints the gadgets of a form file, one a line, separated by tabs:
          name, type, x, y, width, height and the container it stands in
          (empty for the window). A gadget kept in no variable has an empty
          name.
suggest   suggests marks for every gadget of the form file, as &quot;Suggest marks&quot;
          does, and writes the project as &quot;Save project&quot; does to PROJECT (-o)
          or to standard output. An existing project is replaced only with
          --force. Where the form carries the Form Designer&apos;s own locks
          (Procedure ResizeGadgets...), the suggestion is exactly those.
bounds    prints the line WindowBounds(Window, W, H, #PB_Ignore, #PB_Ignore)
          for the project: the smallest window size from which up to the
          designed size the marks let no gadget vanish, reach out or overlap,
          in width and height at once.
generate and bounds also take a form file instead of the project: the project
          of the same name beside it counts (fenster.pbf: fenster.dwkp), with
          this form file. Where there is none, the message says how to make it (exit 2).

Messages go to standard error, one line a message, with &quot;dehnwerk: &quot; in
front; control characters in names and paths show there as \n, \t, \xHH.
Exit codes:
  0  done
  1  wrong usage, or -o names the project or the form file itself
  2  project or form file missing, unreadable or refused,
     or generate, suggest or bounds find no gadgets in the form file
  3  the output cannot be written (an existing file stays as it was),
     or suggest without --force onto an existing project
  4  with --strict: marks without a gadget, nothing written
</translation>
    </message>
    <message>
        <source>Die Markierungen sind nicht als Projekt gespeichert. Jetzt speichern?</source>
        <translation>The marks are not saved as a project. Save them now?</translation>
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
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>Neben der Form Datei liegt kein Projekt: %1 fehlt. Anlegen mit &quot;dehnwerk suggest %2 -o %1&quot; oder im Fenster mit &quot;%3&quot;.</source>
        <translation>There is no project beside the form file: %1 is missing. Make one with &quot;dehnwerk suggest %2 -o %1&quot; or in the window with &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>Das Fenster %1 kann seine Größe nicht ändern: ihm fehlt der Größenrahmen, darum wirken die Resize Befehle nie. Setzen Sie im Form Designer beim Fenster das Flag &quot;SizeGadget&quot; (#PB_Window_SizeGadget).</source>
        <translation>The window %1 cannot change its size: it has no sizing border, so the resize statements never take effect. In the Form Designer, set the window&apos;s &quot;SizeGadget&quot; flag (#PB_Window_SizeGadget).</translation>
    </message>
    <message>
        <source>Das Fenster %1 ändert seine Größe nur beim Maximieren; einen Größenrahmen gibt ihm im Form Designer das Flag &quot;SizeGadget&quot; (#PB_Window_SizeGadget).</source>
        <translation>The window %1 changes its size only when maximised; the &quot;SizeGadget&quot; flag (#PB_Window_SizeGadget) in the Form Designer gives it a sizing border.</translation>
    </message>
    <message>
        <source>teilt die Variable mit einem weiteren Gadget; bewegt wird nur das letzte</source>
        <translation>shares its variable with one other gadget; only the last one moves</translation>
    </message>
    <message>
        <source>teilt die Variable mit %1 weiteren Gadgets; bewegt wird nur das letzte</source>
        <translation>shares its variable with %1 other gadgets; only the last one moves</translation>
    </message>
    <message>
        <source>Die Variable %1 steht für %2 Gadgets; im Programm hält sie nur das letzte, und nur dieses bewegen die Befehle.</source>
        <translation>The variable %1 names %2 gadgets; in the program it holds only the last one, and only that one is moved by the statements.</translation>
    </message>
    <message>
        <source>Die Prozedur %1() des Form Designers bewegt ein Gadget anders als die Markierungen</source>
        <translation>The Form Designer&apos;s procedure %1() moves one gadget otherwise than the marks</translation>
    </message>
    <message>
        <source>Die Prozedur %1() des Form Designers bewegt %2 Gadgets anders als die Markierungen</source>
        <translation>The Form Designer&apos;s procedure %1() moves %2 gadgets otherwise than the marks</translation>
    </message>
    <message>
        <source>; sie läuft nach der Include-Datei und gewinnt. Entsperren Sie diese Gadgets im Form Designer, oder übernehmen Sie seine Sperren: &quot;Keine&quot; bei diesen Gadgets, dann &quot;Markierungen vorschlagen&quot;.</source>
        <translation>; it runs after the include and wins. Unlock those gadgets in the Form Designer, or take its locks as marks: &quot;None&quot; on those gadgets, then &quot;Suggest marks&quot;.</translation>
    </message>
    <message>
        <source>Hinweis: </source>
        <translation>Note: </translation>
    </message>
    <message>
        <source>Ausgabe aktuell halten</source>
        <translation>Keep output current</translation>
    </message>
    <message>
        <source>Schreibt die Resize Befehle jedes Mal neu in die zuletzt gespeicherte Datei, sobald die Form Datei sich ändert. Das Projekt merkt sich Datei und Häkchen.</source>
        <translation>Writes the resize statements again to the file they were last saved to, every time the form file changes. The project remembers the file and the tick.</translation>
    </message>
    <message>
        <source>Zuletzt gespeichert: %1</source>
        <translation>Last saved: %1</translation>
    </message>
    <message>
        <source>Resize Befehle neu geschrieben: %1</source>
        <translation>Resize statements written again: %1</translation>
    </message>
    <message>
        <source>Die Form Datei ist unvollständig: ihre letzte Prozedur hat kein Ende. Vielleicht wird sie gerade gespeichert; versuchen Sie es gleich noch einmal.</source>
        <translation>The form file is unfinished: its last procedure has no end. It may be being saved right now; try again in a moment.</translation>
    </message>
    <message>
        <source>Die Projektdatei ist größer als %1 MB; so groß wird kein Dehnwerk Projekt.</source>
        <translation>The project file is larger than %1 MB; no Dehnwerk project grows that large.</translation>
    </message>
    <message>
        <source>Die Form Datei %1 hält ihr Fenster in keiner Variablen (OpenWindow(#PB_Any, …) ohne &quot;Fenster =&quot;) oder öffnet keins: Resize Befehle können es nicht nennen.</source>
        <translation>The form file %1 keeps its window in no variable (OpenWindow(#PB_Any, …) without &quot;Window =&quot;) or opens none: resize statements cannot name it.</translation>
    </message>
    <message>
        <source>Form eingelesen: %1 (%2 Gadgets)</source>
        <translation>Form read: %1 (%2 gadgets)</translation>
    </message>
    <message>
        <source>Unbekannte Ausgabe im Projekt, die Resize Befehle werden als Zeilen geschrieben: Ausgabe = %1</source>
        <translation>Unknown output in the project, the resize statements are written as lines: Ausgabe = %1</translation>
    </message>
    <message>
        <source>Gruppen mehrfach im Projekt, zusammengelegt (spätere Schlüssel gelten): [%1]</source>
        <translation>Groups that stand more than once in the project, merged (later keys win): [%1]</translation>
    </message>
    <message>
        <source>Die Form Datei %1 fehlt; gelesen wurde %2 neben dem Projekt. Speichern schreibt den neuen Pfad.</source>
        <translation>The form file %1 is missing; %2 beside the project was read instead. Saving writes the new path.</translation>
    </message>
</context>
</TS>
