<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>dw</name>
    <message>
        <source>%1 braucht einen Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannte Option: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 liest nur eine Datei, nicht auch: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>generate braucht eine Projektdatei (.dwkp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>suggest braucht eine Form Datei (.pbf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bounds braucht eine Projektdatei (.dwkp).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list braucht genau eine Form Datei (.pbf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Argumente: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufruf: dehnwerk [DATEI.pbf | DATEI.dwkp]
        dehnwerk generate PROJEKT.dwkp [-o DATEI] [--form FORM.pbf] [--strict]
        dehnwerk list FORM.pbf
        dehnwerk suggest FORM.pbf [-o PROJEKT.dwkp] [--force]
        dehnwerk bounds PROJEKT.dwkp [--form FORM.pbf]
        dehnwerk --version | --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Ohne Argument startet das Fenster. Eine Form Datei (.pbf) wird importiert wie mit
&quot;Import Form&quot;, eine Projektdatei (.dwkp) geladen wie mit &quot;Projekt laden&quot;.

generate  liest das Projekt, importiert die Form Datei, die es nennt (oder die
          mit --form angegebene), setzt die Markierungen wie &quot;Projekt laden&quot; und
          schreibt die ResizeGadget Befehle wie &quot;Speichern&quot; mit &quot;Resize Befehle
          speichern&quot;: nach DATEI (-o, ersetzt die Datei erst, wenn alles
          geschrieben ist) oder auf die Standardausgabe (ohne -o oder mit -o -).
          Gruppen des Projekts ohne passendes Gadget werden als Warnung gemeldet;
          mit --strict ist das ein Fehler und nichts wird geschrieben.
list      gibt die Gadgets einer Form Datei aus, eines je Zeile, durch Tabulatoren
          getrennt: Name, Typ, x, y, Breite, Hoehe und der Container, in dem es
          steht (leer für das Fenster).
suggest   schlägt für jedes Gadget der Form Datei Markierungen vor, wie
          &quot;Markierungen vorschlagen&quot;, und schreibt das Projekt wie &quot;Projekt
          speichern&quot; nach PROJEKT (-o) oder auf die Standardausgabe. Ein vorhandenes
          Projekt wird nur mit --force ersetzt.
bounds    gibt für das Projekt die Zeile WindowBounds(Fenster, B, H, #PB_Ignore,
          #PB_Ignore) aus: die kleinste Fenstergröße, bei der die Markierungen noch
          kein Gadget verschwinden, herausragen oder überlappen lassen.

Meldungen stehen auf der Standardfehlerausgabe, eine Zeile je Meldung, mit
&quot;dehnwerk: &quot; davor; Steuerzeichen in Namen und Pfaden stehen dort als \n, \t, \xHH.
Rueckgabewerte:
  0  erledigt
  1  falscher Aufruf, oder -o nennt das Projekt oder die Form Datei selbst
  2  Projekt oder Form Datei fehlt, ist nicht lesbar oder wird abgelehnt
  3  die Ausgabe kann nicht geschrieben werden (eine vorhandene Datei bleibt, wie sie war),
     oder suggest ohne --force auf ein vorhandenes Projekt
  4  mit --strict: Markierungen ohne Gadget, nichts geschrieben
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEHLER!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben keine Purebasic 5.21 FormDesinger Datei ausgwählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PBF- Datei konnte nicht geöffnet/gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben kein Dehnwerk 0.6 Projekt ausgewählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es ist bereits eine Datei geöffnet. Möchten Sie trotzdem fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie haben Daten geladen. Trotzdem beenden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sie ist schreibgeschützt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist ein Ordner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Ordner fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In ihrem Ordner kann keine neue Datei angelegt werden, und nur über eine neue ersetzt Dehnwerk eine Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name ist zu lang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Speicherplatz reicht nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 existiert bereits. Überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist die geladene Form Datei. Trotzdem überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 ist die aktuelle Projektdatei. Trotzdem überschreiben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Dateiname %1 ist kein gültiges UTF-8. Dehnwerk liest und schreibt nur Dateien mit Namen in UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Markierungen des Projekts gehören zu keinem Gadget der Form Datei mehr und wurden nicht übernommen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>und %1 weitere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung: Markierungen für &quot;%1&quot; gehören zu keinem Gadget der Form Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Form Datei %1 enthält keine Gadgets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ausgabe %1 ist die Projektdatei selbst; nichts wurde geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Ausgabe %1 ist die Form Datei selbst; nichts wurde geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Aufruf: dehnwerk --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 gibt es schon; --force ersetzt sie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markierungen vorschlagen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt Markierungen für jedes Gadget, das noch keine hat, nach seinem Platz im Fenster.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleinste Größe: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt die Vorschau auf die kleinste Größe, bei der noch kein Gadget verschwindet, herausragt oder überlappt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legt %1 in die Zwischenablage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle FormDesinger Datei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Projekt Datei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormDesinger Datei laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdatei auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk Projekt (*.dwkp)|*.dwkp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk Projekt (*.dwkp)|*.dwkp|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resitze Befehle speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk 0.6beta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Datei importiern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Befehle speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gadget Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yPos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt X und Y Position dynamisch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt Breite und Hoehe auf dynamisch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselektiert alle Markierungen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichert Projekt und/oder Resize Befehle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm beenden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Projekt Datei laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine FormDesinger Datei laden. PB 5.21 oder hoeher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle FormDesinger Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuelle Projekt Datei:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gadget verhalten festlegen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diverses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>xPos dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yPos dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoehe dynamisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschau - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Vorschau wieder auf die Fenstergröße der Form setzen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenstergröße der Form fehlt oder ist keine Zahl: Startgröße umfasst alle Gadgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenstergröße der Form auf %1 begrenzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Probleme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probleme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite ist 0 oder negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe ist 0 oder negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ragt aus dem Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ragt aus seinem Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Splitter %1 platziert dieses Gadget; Markierungen werden dafür nicht geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überdeckt jetzt „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und 1 weiteres Gadget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und %1 weitere Gadgets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x %1, y %2, Breite %3, Höhe %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk - Anleitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(c) 2026 die Dehnwerk-Entwickler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dehnwerk 0.6 beta ist freie Software: Sie dürfen das Programm kostenlos nutzen und weitergeben, ohne jede Gewähr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fragen oder Feedback bitte gerne an:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
