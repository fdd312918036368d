#pragma once
// Every text the user sees, in one place: titles, messages, labels, dialog
// patterns, menu items, captions and tool tips. The code and the tests both
// read them from here, so changing a text is one edit. They are German and
// kept exactly as users know them, spelling included.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace dw::texts {

// Titles of the message boxes.
inline constexpr QStringView kErrorTitle = u"Fehler!";
inline constexpr QStringView kHeaderErrorTitle = u"FEHLER!";
inline constexpr QStringView kQuestionTitle = u"Achtung!";
inline constexpr QStringView kNoticeTitle = u"Hinweis";

// Messages.
inline constexpr QStringView kFormRefused = u"Sie haben keine Purebasic 5.21 FormDesinger Datei ausgwählt.";
inline constexpr QStringView kFormNotOpened = u"PBF- Datei konnte nicht geöffnet/gefunden werden.";
inline constexpr QStringView kNotAProject = u"Sie haben kein Dehnwerk 0.6 Projekt ausgewählt.";
inline constexpr QStringView kAlreadyOpen = u"Es ist bereits eine Datei geöffnet. Möchten Sie trotzdem fortfahren?";
inline constexpr QStringView kQuitWithData = u"Sie haben Daten geladen. Trotzdem beenden?";
// reason, when known, is one of the sentences below.
inline QString WriteFailed(const QString& path, QStringView reason = {}) {
    return QStringLiteral("Die Datei ") + path + QStringLiteral(" konnte nicht geschrieben werden.") +
           (reason.isEmpty() ? QString() : u' ' + reason.toString());
}
// Why a file could not be written.
inline constexpr QStringView kReadOnlyFile = u"Sie ist schreibgeschützt.";
inline constexpr QStringView kIsFolder = u"Das ist ein Ordner.";
inline constexpr QStringView kMissingFolder = u"Ihr Ordner fehlt.";
inline constexpr QStringView kFolderTakesNoFile =
    u"In ihrem Ordner kann keine neue Datei angelegt werden, und nur über eine neue ersetzt Dehnwerk eine Datei.";
inline constexpr QStringView kNameTooLong = u"Der Name ist zu lang.";
inline constexpr QStringView kDiskFull = u"Der Speicherplatz reicht nicht.";
inline QString Overwrite(const QString& path) {
    return QStringLiteral("Die Datei ") + path + QStringLiteral(" existiert bereits. Überschreiben?");
}
// The same question when the chosen file is the form or the project the tool works on.
inline QString OverwriteForm(const QString& path) {
    return QStringLiteral("Die Datei ") + path + QStringLiteral(" ist die geladene Form Datei. Trotzdem überschreiben?");
}
inline QString OverwriteProject(const QString& path) {
    return QStringLiteral("Die Datei ") + path + QStringLiteral(" ist die aktuelle Projektdatei. Trotzdem überschreiben?");
}
// A file name whose bytes a text cannot hold: taking it would name another file.
inline QString NotUtf8(const QString& name) {
    return QStringLiteral("Der Dateiname ") + name +
           QStringLiteral(" ist kein gültiges UTF-8. Dehnwerk liest und schreibt nur Dateien mit Namen in UTF-8.");
}
// After a project load: marks whose gadget is no longer in the form.
inline constexpr QStringView kLeftOverMarks =
    u"Diese Markierungen des Projekts gehören zu keinem Gadget der Form Datei mehr und wurden nicht übernommen:";
inline QString MoreNames(qsizetype count) {
    return QStringLiteral("und ") + QString::number(count) + QStringLiteral(" weitere");
}
// The same, one line per name, for the command line.
inline QString LeftOverMark(const QString& name) {
    return QStringLiteral("Warnung: Markierungen für \"") + name +
           QStringLiteral("\" gehören zu keinem Gadget der Form Datei.");
}

// The command line's own messages, where the window has no box.
inline constexpr QStringView kOutputNotWritten = u"Die Ausgabe konnte nicht geschrieben werden.";
inline QString NoGadgets(const QString& path) {
    return QStringLiteral("Die Form Datei ") + path + QStringLiteral(" enthält keine Gadgets.");
}
inline QString OutputIsProject(const QString& path) {
    return QStringLiteral("Die Ausgabe ") + path + QStringLiteral(" ist die Projektdatei selbst; nichts wurde geschrieben.");
}
inline QString OutputIsForm(const QString& path) {
    return QStringLiteral("Die Ausgabe ") + path + QStringLiteral(" ist die Form Datei selbst; nichts wurde geschrieben.");
}
// Follows a usage error on its line.
inline constexpr QStringView kUsageHint = u" (Aufruf: dehnwerk --help)";

inline QString ProjectExists(const QString& path) {
    return QStringLiteral("Die Datei ") + path + QStringLiteral(" gibt es schon; --force ersetzt sie.");
}

// The layout assistant.
inline constexpr QStringView kMenuSuggestMarks = u"Markierungen vorschlagen";
inline constexpr QStringView kMenuUndo = u"Rückgängig";
inline constexpr QStringView kTipSuggestMarks =
    u"Setzt Markierungen für jedes Gadget, das noch keine hat, nach seinem Platz im Fenster.";
inline QString SmallestSize(std::int64_t width, std::int64_t height) {
    return QStringLiteral("Kleinste Größe: %1 × %2").arg(width).arg(height);
}
inline constexpr QStringView kTipSmallestSize =
    u"Setzt die Vorschau auf die kleinste Größe, bei der noch kein Gadget verschwindet, herausragt oder überlappt.";
inline constexpr QStringView kCopyBounds = u"Kopieren";
inline QString TipCopyBounds(const QString& statement) {
    return QStringLiteral("Legt ") + statement + QStringLiteral(" in die Zwischenablage.");
}

// The path lines below the list.
inline constexpr QStringView kFormLabel = u"Aktuelle FormDesinger Datei: ";
inline constexpr QStringView kProjectLabel = u"Aktuelle Projekt Datei: ";

// File dialogs: titles and pattern lists ("label|pattern|label|pattern").
inline constexpr QStringView kOpenFormTitle = u"FormDesinger Datei laden";
inline constexpr QStringView kFormPatterns = u"PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*";
inline constexpr QStringView kOpenProjectTitle = u"Projektdatei auswählen";
inline constexpr QStringView kOpenProjectPatterns = u"Dehnwerk Projekt (*.dwkp)|*.dwkp";
inline constexpr QStringView kSaveProjectTitle = u"Projektdatei speichern";
inline constexpr QStringView kSaveProjectPatterns = u"Dehnwerk Projekt (*.dwkp)|*.dwkp|Alle Dateien (*.*)|*.*";
inline constexpr QStringView kSaveCommandsTitle = u"Resitze Befehle speichern";
inline constexpr QStringView kSaveCommandsPatterns = u"Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*";

// The main window.
inline constexpr QStringView kMainWindowTitle = u"Dehnwerk 0.6beta";
inline constexpr QStringView kMenuProject = u"Projekt";
inline constexpr QStringView kMenuHelp = u"Hilfe";
inline constexpr QStringView kMenuItems[] = {u"Projekt laden",        u"Projekt speichern", u"Form Datei importiern",
                                             u"Resize Befehle speichern", u"Über",          u"Anleitung"};
inline constexpr QStringView kGadgetListName = u"Gadget Liste";
inline constexpr QStringView kColumnTitles[] = {u"Bezeichnung", u"Typ", u"xPos", u"yPos", u"Breite", u"Hoehe"};

// Captions and tool tips of the main window's controls.
inline constexpr QStringView kButtonXY = u"XY ";
inline constexpr QStringView kTipXY = u"Setzt X und Y Position dynamisch.";
inline constexpr QStringView kButtonSize = u"Size";
inline constexpr QStringView kTipSize = u"Setzt Breite und Hoehe auf dynamisch.";
inline constexpr QStringView kButtonNone = u"Keine";
inline constexpr QStringView kTipNone = u"Deselektiert alle Markierungen.";
inline constexpr QStringView kButtonSave = u"Speichern";
inline constexpr QStringView kTipSave = u"Speichert Projekt und/oder Resize Befehle";
inline constexpr QStringView kButtonQuit = u"Beenden";
inline constexpr QStringView kTipQuit = u"Das Programm beenden.";
inline constexpr QStringView kButtonLoadProject = u"Projekt laden";
inline constexpr QStringView kTipLoadProject = u"Eine Projekt Datei laden.";
inline constexpr QStringView kButtonImportForm = u"Import Form";
inline constexpr QStringView kTipImportForm = u"Eine FormDesinger Datei laden. PB 5.21 oder hoeher.";
inline constexpr QStringView kPathLineForm = u"Aktuelle FormDesinger Datei:";
inline constexpr QStringView kPathLineProject = u"Aktuelle Projekt Datei:";
inline constexpr QStringView kButtonPreview = u"Vorschau";
inline constexpr QStringView kFrameBehaviour = u"Gadget verhalten festlegen";
inline constexpr QStringView kFrameSave = u"Speichern";
inline constexpr QStringView kFrameLoad = u"Laden";
inline constexpr QStringView kFrameMisc = u"Diverses";
inline constexpr QStringView kFrameInfo = u"Informationen";
inline constexpr QStringView kCaptionXPos = u"xPos dynamisch";
inline constexpr QStringView kCaptionYPos = u"yPos dynamisch";
inline constexpr QStringView kCaptionWidth = u"Breite dynamisch";
inline constexpr QStringView kCaptionHeight = u"Hoehe dynamisch";
inline constexpr QStringView kCaptionSaveProject = u"Projekt speichern";
inline constexpr QStringView kCaptionSaveCommands = u"Resize Befehle speichern";

// The preview.
inline constexpr QStringView kPreviewTitle = u"Vorschau - ";  // followed by the form file's name
inline constexpr QStringView kOriginalSize = u"Originalgröße";
inline constexpr QStringView kTipOriginalSize = u"Die Vorschau wieder auf die Fenstergröße der Form setzen.";
inline constexpr QStringView kNoWindowSize =
    u"Fenstergröße der Form fehlt oder ist keine Zahl: Startgröße umfasst alle Gadgets";
inline QString WindowSizeLimited(int side) {
    return QStringLiteral("Fenstergröße der Form auf %1 begrenzt").arg(side);
}
inline QString PreviewSize(int width, int height) {
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}
inline QString ProblemCount(int count) {
    return count == 0 ? QStringLiteral("Keine Probleme") : QStringLiteral("Probleme: %1").arg(count);
}
inline constexpr QStringView kNoWidth = u"Breite ist 0 oder negativ";
inline constexpr QStringView kNoHeight = u"Höhe ist 0 oder negativ";
inline constexpr QStringView kOutside = u"Ragt aus dem Fenster";
inline constexpr QStringView kOutsideParent = u"Ragt aus seinem Container";
inline QString PlacedBySplitter(const QString& splitter) {
    return QStringLiteral("Der Splitter ") + splitter +
           QStringLiteral(" platziert dieses Gadget; Markierungen werden dafür nicht geschrieben.");
}
inline QString NowCovers(const QString& name) {
    return QStringLiteral("Überdeckt jetzt „%1“").arg(name);
}
inline QString AndMoreGadgets(int count) {
    return count == 1 ? QStringLiteral(" und 1 weiteres Gadget") : QStringLiteral(" und %1 weitere Gadgets").arg(count);
}
inline QString GadgetGeometry(int x, int y, int width, int height) {
    return QStringLiteral("x %1, y %2, Breite %3, Höhe %4").arg(x).arg(y).arg(width).arg(height);
}

// The manual window.
inline constexpr QStringView kManualTitle = u"Dehnwerk - Anleitung";
inline constexpr QStringView kManualBack = u"Zurück";
inline constexpr QStringView kManualForward = u"Vor";
inline constexpr QStringView kManualContents = u"Inhalt";

// The info window: its lines, indented with blanks as the window shows them.
inline constexpr QStringView kInfoTitle = u"Dehnwerk Info";
inline QStringList InfoLines() {
    return {
        QString(34, u' ') + QStringLiteral("Dehnwerk Version 0.6 beta"),
        QString(37, u' ') + QStringLiteral("(c) 2026 die Dehnwerk-Entwickler"),
        QStringLiteral("  "),
        QStringLiteral("Dehnwerk 0.6 beta ist freie Software: Sie dürfen das Programm kostenlos nutzen und "
                       "weitergeben, ohne jede Gewähr."),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QString(),
        QStringLiteral(" "),
        QStringLiteral(" "),
        QStringLiteral("Fragen oder Feedback bitte gerne an:"),
        QStringLiteral("feedback@dehnwerk.invalid"),
    };
}

} // namespace dw::texts
