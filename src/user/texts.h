#pragma once
// The texts of the window and its messages, in one place: titles, messages,
// labels, dialog patterns, menu items, captions and tool tips. The code and
// the tests both read them from here, so changing a text is one edit. They are
// German and kept exactly as users know them, spelling included; they are also
// the source texts of the translation (dehnwerk_en.ts beside this file), so the
// code shows them through Tr() and the functions below translate their own.
// Two sets live elsewhere: the command line's usage errors and --help are in
// src/cli/command_line.cpp (translated through the same file), and the crash
// report's texts are in src/crash: its box is English in every language, so
// they take no part in the translation.
#include "model/marks.h"
#include "project/project_format.h"
#include "user/program_version.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <cstdint>

namespace dw::texts {

// The context of every text in the translation file.
inline constexpr char kContext[] = "dw";

// The text in the language chosen at start; the German source without a translation loaded.
inline QString Tr(QStringView source) {
    return QCoreApplication::translate(kContext, source.toUtf8().constData());
}

// Titles of the message boxes.
inline constexpr QStringView kErrorTitle = u"" QT_TRANSLATE_NOOP("dw", "Fehler!");
inline constexpr QStringView kHeaderErrorTitle = u"" QT_TRANSLATE_NOOP("dw", "FEHLER!");
inline constexpr QStringView kQuestionTitle = u"" QT_TRANSLATE_NOOP("dw", "Achtung!");
inline constexpr QStringView kNoticeTitle = u"" QT_TRANSLATE_NOOP("dw", "Hinweis");

// Messages.
inline constexpr QStringView kFormRefused =
    u"" QT_TRANSLATE_NOOP("dw", "Sie haben keine Purebasic 5.21 FormDesinger Datei ausgwählt.");
inline constexpr QStringView kFormNotOpened =
    u"" QT_TRANSLATE_NOOP("dw", "PBF- Datei konnte nicht geöffnet/gefunden werden.");
// A form that ends inside a procedure, as an editor or a slow save leaves it for a moment.
inline constexpr QStringView kFormUnfinished = u"" QT_TRANSLATE_NOOP(
    "dw", "Die Form Datei ist unvollständig: ihre letzte Prozedur hat kein Ende. Vielleicht wird sie gerade "
          "gespeichert; versuchen Sie es gleich noch einmal.");
// Names the version of the file format, the one a project must have.
inline QString NotAProject() {
    return QCoreApplication::translate("dw", "Sie haben kein Dehnwerk %1 Projekt ausgewählt.")
        .arg(kProjectFormatVersion);
}
// Asked before quitting, importing or loading would drop marks not yet saved as a project.
inline constexpr QStringView kUnsavedMarks =
    u"" QT_TRANSLATE_NOOP("dw", "Die Markierungen sind nicht als Projekt gespeichert. Jetzt speichern?");
inline constexpr QStringView kAnswerSave = u"" QT_TRANSLATE_NOOP("dw", "Speichern");
inline constexpr QStringView kAnswerDiscard = u"" QT_TRANSLATE_NOOP("dw", "Verwerfen");
inline constexpr QStringView kAnswerCancel = u"" QT_TRANSLATE_NOOP("dw", "Abbrechen");
// The status line after a file was written.
inline QString Written(const QString& fileName) {
    return QCoreApplication::translate("dw", "Gespeichert: %1").arg(fileName);
}
inline QString ProjectTooLarge(std::int64_t megabytes) {
    return QCoreApplication::translate("dw", "Die Projektdatei ist größer als %1 MB; so groß wird kein Dehnwerk Projekt.")
        .arg(megabytes);
}
// reason, when known, is one of the sentences below.
inline QString WriteFailed(const QString& path, QStringView reason = {}) {
    return QCoreApplication::translate("dw", "Die Datei %1 konnte nicht geschrieben werden.").arg(path) +
           (reason.isEmpty() ? QString() : u' ' + Tr(reason));
}
// Why a file could not be written.
inline constexpr QStringView kReadOnlyFile = u"" QT_TRANSLATE_NOOP("dw", "Sie ist schreibgeschützt.");
inline constexpr QStringView kIsFolder = u"" QT_TRANSLATE_NOOP("dw", "Das ist ein Ordner.");
inline constexpr QStringView kMissingFolder = u"" QT_TRANSLATE_NOOP("dw", "Ihr Ordner fehlt.");
inline constexpr QStringView kFolderTakesNoFile = u"" QT_TRANSLATE_NOOP(
    "dw", "In ihrem Ordner kann keine neue Datei angelegt werden, und nur über eine neue ersetzt Dehnwerk eine Datei.");
inline constexpr QStringView kNameTooLong = u"" QT_TRANSLATE_NOOP("dw", "Der Name ist zu lang.");
inline constexpr QStringView kDiskFull = u"" QT_TRANSLATE_NOOP("dw", "Der Speicherplatz reicht nicht.");
inline QString Overwrite(const QString& path) {
    return QCoreApplication::translate("dw", "Die Datei %1 existiert bereits. Überschreiben?").arg(path);
}
// The same question when the chosen file is the form or the project the tool works on.
inline QString OverwriteForm(const QString& path) {
    return QCoreApplication::translate("dw", "Die Datei %1 ist die geladene Form Datei. Trotzdem überschreiben?")
        .arg(path);
}
inline QString OverwriteProject(const QString& path) {
    return QCoreApplication::translate("dw", "Die Datei %1 ist die aktuelle Projektdatei. Trotzdem überschreiben?")
        .arg(path);
}
// A file name whose bytes a text cannot hold: taking it would name another file.
inline QString NotUtf8(const QString& name) {
    return QCoreApplication::translate(
               "dw",
               "Der Dateiname %1 ist kein gültiges UTF-8. Dehnwerk liest und schreibt nur Dateien mit Namen in UTF-8.")
        .arg(name);
}
// After a project load, followed by one name a line: the gadgets the project
// holds marks for that are no longer in the form.
inline constexpr QStringView kLeftOverMarks = u"" QT_TRANSLATE_NOOP(
    "dw",
    "Diese Gadgets des Projekts gibt es in der Form Datei nicht mehr; ihre Markierungen wurden nicht übernommen:");
inline QString MoreNames(qsizetype count) {
    return QCoreApplication::translate("dw", "und %1 weitere").arg(count);
}
// The same, one line per name, for the command line.
inline QString LeftOverMark(const QString& name) {
    return QCoreApplication::translate("dw",
                                       "Warnung: Markierungen für \"%1\" gehören zu keinem Gadget der Form Datei.")
        .arg(name);
}

// The command line's own messages, where the window has no box.
inline constexpr QStringView kOutputNotWritten =
    u"" QT_TRANSLATE_NOOP("dw", "Die Ausgabe konnte nicht geschrieben werden.");
inline QString NoGadgets(const QString& path) {
    return QCoreApplication::translate("dw", "Die Form Datei %1 enthält keine Gadgets.").arg(path);
}
// A form whose window no statement can name: kept in no variable, or never opened.
inline QString NoWindowName(const QString& path) {
    return QCoreApplication::translate(
               "dw", "Die Form Datei %1 hält ihr Fenster in keiner Variablen (OpenWindow(#PB_Any, …) ohne "
                     "\"Fenster =\") oder öffnet keins: Resize Befehle können es nicht nennen.")
        .arg(path);
}
inline QString OutputIsProject(const QString& path) {
    return QCoreApplication::translate("dw", "Die Ausgabe %1 ist die Projektdatei selbst; nichts wurde geschrieben.")
        .arg(path);
}
inline QString OutputIsForm(const QString& path) {
    return QCoreApplication::translate("dw", "Die Ausgabe %1 ist die Form Datei selbst; nichts wurde geschrieben.")
        .arg(path);
}
// Follows a usage error on its line.
inline constexpr QStringView kUsageHint = u"" QT_TRANSLATE_NOOP("dw", " (Aufruf: dehnwerk --help)");

inline QString ProjectExists(const QString& path) {
    return QCoreApplication::translate("dw", "Die Datei %1 gibt es schon; --force ersetzt sie.").arg(path);
}

// The layout assistant.
inline constexpr QStringView kMenuSuggestMarks = u"" QT_TRANSLATE_NOOP("dw", "Markierungen vorschlagen");

// The history of marks: its two menu items, each naming the step it takes
// back or does again, and the names of the steps.
inline constexpr QStringView kMenuUndo = u"" QT_TRANSLATE_NOOP("dw", "Rückgängig");
inline constexpr QStringView kMenuRedo = u"" QT_TRANSLATE_NOOP("dw", "Wiederholen");
inline QString MenuWithStep(QStringView item, const QString& step) {
    return step.isEmpty() ? Tr(item) : Tr(item) + QStringLiteral(": ") + step;
}
inline QString StepBoxes(const QString& name) {
    return QCoreApplication::translate("dw", "Häkchen bei %1").arg(name);
}
inline QString StepXY(const QString& name) {
    return QCoreApplication::translate("dw", "XY bei %1").arg(name);
}
inline QString StepSize(const QString& name) {
    return QCoreApplication::translate("dw", "Size bei %1").arg(name);
}
inline QString StepNone(const QString& name) {
    return QCoreApplication::translate("dw", "Keine bei %1").arg(name);
}
inline constexpr QStringView kStepSuggestion = u"" QT_TRANSLATE_NOOP("dw", "Vorschlag");
inline constexpr QStringView kStepProjectMarks = u"" QT_TRANSLATE_NOOP("dw", "Markierungen des Projekts");

// The status line after a project with art keys this version does not know.
inline QString UnknownArts(const QStringList& keys) {
    return QCoreApplication::translate("dw", "Unbekannte Art im Projekt, gelesen wie der Schlüssel ohne Art sagt: %1")
        .arg(keys.join(QStringLiteral(", ")));
}

// The status line after a form was imported.
inline QString FormImported(const QString& file, qsizetype gadgets) {
    return QCoreApplication::translate("dw", "Form eingelesen: %1 (%2 Gadgets)").arg(file).arg(gadgets);
}

// The status line after a project whose "Ausgabe" this version does not know.
inline QString UnknownOutput(const QString& value) {
    return QCoreApplication::translate(
               "dw", "Unbekannte Ausgabe im Projekt, die Resize Befehle werden als Zeilen geschrieben: Ausgabe = %1")
        .arg(value);
}
// The status line after a project with groups of one name more than once.
inline QString DoubledGroups(const QStringList& names) {
    return QCoreApplication::translate("dw",
                                       "Gruppen mehrfach im Projekt, zusammengelegt (spätere Schlüssel gelten): [%1]")
        .arg(names.join(QStringLiteral("], [")));
}
// The status line after a project whose form was not where it says, but beside it.
inline QString FormFoundBeside(const QString& written, const QString& found) {
    return QCoreApplication::translate(
               "dw", "Die Form Datei %1 fehlt; gelesen wurde %2 neben dem Projekt. Speichern schreibt den neuen Pfad.")
        .arg(written, found);
}

// The status line after the loaded form changed on disk.
inline QString FormReadAgain(const QString& file, qsizetype came, qsizetype went) {
    return QCoreApplication::translate("dw", "Form neu eingelesen: %1 (%2 neu, %3 weg)").arg(file).arg(came).arg(went);
}
inline QString FormNotReadAgain(const QString& file, const QString& why) {
    return QCoreApplication::translate("dw", "Form nicht neu eingelesen: %1 (%2); die geladene bleibt.")
        .arg(file, why);
}
// Why a form was not read, as the status line and the error box say it.
inline constexpr QStringView kRereadMissing = u"" QT_TRANSLATE_NOOP("dw", "die Datei fehlt");
inline constexpr QStringView kReadFolder = u"" QT_TRANSLATE_NOOP("dw", "an ihrer Stelle steht ein Ordner");
inline constexpr QStringView kReadNotRegular =
    u"" QT_TRANSLATE_NOOP("dw", "keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät");
inline constexpr QStringView kReadUnreadable = u"" QT_TRANSLATE_NOOP("dw", "die Datei ist nicht lesbar");
inline QString ReadTooLarge(std::int64_t megabytes) {
    return QCoreApplication::translate("dw", "größer als %1 MB, so groß wird keine Form des Designers").arg(megabytes);
}
inline constexpr QStringView kRereadNotAForm = u"" QT_TRANSLATE_NOOP("dw", "keine Form des Designers");
inline constexpr QStringView kRereadCut = u"" QT_TRANSLATE_NOOP("dw", "unvollständig");
inline constexpr QStringView kRereadNoGadgets = u"" QT_TRANSLATE_NOOP("dw", "noch ohne Gadgets");
inline constexpr QStringView kTipSuggestMarks = u"" QT_TRANSLATE_NOOP(
    "dw", "Setzt Markierungen für jedes Gadget, das noch keine hat, nach seinem Platz im Fenster.");
inline QString SmallestSize(std::int64_t width, std::int64_t height) {
    return QCoreApplication::translate("dw", "Kleinste Größe: %1 × %2").arg(width).arg(height);
}
inline constexpr QStringView kTipSmallestSize = u"" QT_TRANSLATE_NOOP(
    "dw",
    "Setzt die Vorschau auf die kleinste Größe, bei der noch kein Gadget verschwindet, herausragt oder überlappt.");
inline constexpr QStringView kCopyBounds = u"" QT_TRANSLATE_NOOP("dw", "Kopieren");
inline QString TipCopyBounds(const QString& statement) {
    return QCoreApplication::translate(
               "dw", "Legt %1 in die Zwischenablage. Die Resize Befehle \"als Prozedur (Include)\" schreiben diese "
                     "Zeile ebenfalls, in ihre Prozedur zum Binden.")
        .arg(statement);
}

// What keeps the statements from working in the program, where the user
// works (status line, the notice below the list, the preview, standard error).
inline QString WindowCannotResize(const QString& window) {
    return QCoreApplication::translate(
               "dw", "Das Fenster %1 kann seine Größe nicht ändern: ihm fehlt der Größenrahmen, darum wirken die Resize "
                     "Befehle nie. Setzen Sie im Form Designer beim Fenster das Flag \"SizeGadget\" "
                     "(#PB_Window_SizeGadget).")
        .arg(window);
}
inline QString WindowOnlyMaximises(const QString& window) {
    return QCoreApplication::translate(
               "dw", "Das Fenster %1 ändert seine Größe nur beim Maximieren; einen Größenrahmen gibt ihm im Form "
                     "Designer das Flag \"SizeGadget\" (#PB_Window_SizeGadget).")
        .arg(window);
}
// others: how many more gadgets the variable names.
inline QString SharesVariable(qsizetype others) {
    return others == 1
               ? QCoreApplication::translate("dw", "teilt die Variable mit einem weiteren Gadget; bewegt wird nur das letzte")
               : QCoreApplication::translate("dw", "teilt die Variable mit %1 weiteren Gadgets; bewegt wird nur das letzte")
                     .arg(others);
}
inline QString VariableNamesGadgets(const QString& name, qsizetype gadgets) {
    return QCoreApplication::translate(
               "dw", "Die Variable %1 steht für %2 Gadgets; im Programm hält sie nur das letzte, und nur dieses "
                     "bewegen die Befehle.")
        .arg(name)
        .arg(gadgets);
}
inline QString DesignerProcedureWins(const QString& procedure, qsizetype gadgets) {
    return (gadgets == 1
                ? QCoreApplication::translate("dw", "Die Prozedur %1() des Form Designers bewegt ein Gadget anders als "
                                                    "die Markierungen")
                      .arg(procedure)
                : QCoreApplication::translate("dw", "Die Prozedur %1() des Form Designers bewegt %2 Gadgets anders als "
                                                    "die Markierungen")
                      .arg(procedure)
                      .arg(gadgets)) +
           QCoreApplication::translate(
               "dw", "; sie läuft nach der Include-Datei und gewinnt. Entsperren Sie diese Gadgets im Form Designer, "
                     "oder übernehmen Sie seine Sperren: \"Keine\" bei diesen Gadgets, dann \"Markierungen "
                     "vorschlagen\".");
}
// Before each of those lines on standard error.
inline constexpr QStringView kNotePrefix = u"" QT_TRANSLATE_NOOP("dw", "Hinweis: ");

// The path lines below the list.
inline constexpr QStringView kFormLabel = u"" QT_TRANSLATE_NOOP("dw", "Aktuelle FormDesinger Datei: ");
inline constexpr QStringView kProjectLabel = u"" QT_TRANSLATE_NOOP("dw", "Aktuelle Projekt Datei: ");

// File dialogs: titles and pattern lists ("label|pattern|label|pattern").
inline constexpr QStringView kOpenFormTitle = u"" QT_TRANSLATE_NOOP("dw", "FormDesinger Datei laden");
inline constexpr QStringView kFormPatterns =
    u"" QT_TRANSLATE_NOOP("dw", "PureBasic (*.pbf)|*.pbf|Alle Dateien (*.*)|*.*");
inline constexpr QStringView kOpenProjectTitle = u"" QT_TRANSLATE_NOOP("dw", "Projektdatei auswählen");
inline constexpr QStringView kOpenProjectPatterns = u"" QT_TRANSLATE_NOOP("dw", "Dehnwerk Projekt (*.dwkp)|*.dwkp");
inline constexpr QStringView kSaveProjectTitle = u"" QT_TRANSLATE_NOOP("dw", "Projektdatei speichern");
inline constexpr QStringView kSaveProjectPatterns =
    u"" QT_TRANSLATE_NOOP("dw", "Dehnwerk Projekt (*.dwkp)|*.dwkp|Alle Dateien (*.*)|*.*");
inline constexpr QStringView kSaveCommandsTitle = u"" QT_TRANSLATE_NOOP("dw", "Resitze Befehle speichern");
inline constexpr QStringView kSaveHandlerPatterns =
    u"" QT_TRANSLATE_NOOP("dw", "PureBasic Include (*.pbi)|*.pbi|Alle Dateien (*.*)|*.*");
// What "Resize Befehle speichern" writes, in the order of CommandsOutput, and
// the choice's name for screen readers.
inline constexpr std::array<QStringView, 2> kOutputNames = {u"" QT_TRANSLATE_NOOP("dw", "als Zeilen"),
                                                            u"" QT_TRANSLATE_NOOP("dw", "als Prozedur (Include)")};
inline constexpr QStringView kOutputChoiceName = u"" QT_TRANSLATE_NOOP("dw", "Ausgabe der Resize Befehle");
inline constexpr QStringView kTipOutput = u"" QT_TRANSLATE_NOOP(
    "dw", "als Zeilen: eine ResizeGadget-Zeile je Gadget, zum Einfügen; als Prozedur: eine Include-Datei, die das "
          "Programm einmal einbindet, mit der Prozedur für das Größenereignis, WindowBounds und BindEvent.");
inline constexpr QStringView kSaveCommandsPatterns =
    u"" QT_TRANSLATE_NOOP("dw", "Text (*.txt)|*.txt|Alle Dateien (*.*)|*.*");

// The program's name and version, the same in every language: the main
// window's title and what --version prints.
inline QString NameAndVersion() {
    return QStringLiteral("Dehnwerk ") + kShownVersion.toString();
}

// The main window.
inline constexpr QStringView kMenuProject = u"" QT_TRANSLATE_NOOP("dw", "Projekt");
inline constexpr QStringView kMenuHelp = u"" QT_TRANSLATE_NOOP("dw", "Hilfe");
inline constexpr QStringView kMenuLoadProject = u"" QT_TRANSLATE_NOOP("dw", "Projekt laden");
inline constexpr QStringView kMenuSaveProject = u"" QT_TRANSLATE_NOOP("dw", "Projekt speichern");
inline constexpr QStringView kMenuImportForm = u"" QT_TRANSLATE_NOOP("dw", "Form Datei importiern");
inline constexpr QStringView kMenuSaveCommands = u"" QT_TRANSLATE_NOOP("dw", "Resize Befehle speichern");
inline constexpr QStringView kMenuAbout = u"" QT_TRANSLATE_NOOP("dw", "Über");
inline constexpr QStringView kMenuManual = u"" QT_TRANSLATE_NOOP("dw", "Anleitung");
// generate or bounds was given a form, and no project of its name lies beside it.
inline QString NoProjectBesideForm(const QString& project, const QString& form) {
    return QCoreApplication::translate("dw", "Neben der Form Datei liegt kein Projekt: %1 fehlt. Anlegen mit "
                                             "\"dehnwerk suggest %2 -o %1\" oder im Fenster mit \"%3\".")
        .arg(project, form, Tr(kMenuSaveProject));
}
inline constexpr QStringView kGadgetListName = u"" QT_TRANSLATE_NOOP("dw", "Gadget Liste");
inline constexpr QStringView kColumnTitles[] = {
    u"" QT_TRANSLATE_NOOP("dw", "Bezeichnung"), u"" QT_TRANSLATE_NOOP("dw", "Typ"),
    u"" QT_TRANSLATE_NOOP("dw", "xPos"),        u"" QT_TRANSLATE_NOOP("dw", "yPos"),
    u"" QT_TRANSLATE_NOOP("dw", "Breite"),      u"" QT_TRANSLATE_NOOP("dw", "Hoehe")};

// A gadget kept in no variable, in the list, and why the boxes are closed for it.
inline constexpr QStringView kNoName = u"" QT_TRANSLATE_NOOP("dw", "(ohne Namen)");
inline constexpr QStringView kTipNoName = u"" QT_TRANSLATE_NOOP(
    "dw", "Dieses Gadget steht in keiner Variablen: keine Anweisung kann es ansprechen, darum gibt es hier nichts zu "
          "markieren.");
inline constexpr QStringView kTipInNamelessContainer = u"" QT_TRANSLATE_NOOP(
    "dw", "Der Container dieses Gadgets steht in keiner Variablen und ändert seine Größe nie: das Gadget bleibt, wo "
          "es ist.");

// Captions and tool tips of the main window's controls.
inline constexpr QStringView kButtonXY = u"" QT_TRANSLATE_NOOP("dw", "XY ");
// The kinds of a value, as the choice beside each behaviour box names them,
// in the order of MarkKind.
inline constexpr std::array<QStringView, kMarkKindCount> kKindNames = {
    u"" QT_TRANSLATE_NOOP("dw", "fest"), u"" QT_TRANSLATE_NOOP("dw", "am Rand"), u"" QT_TRANSLATE_NOOP("dw", "mittig"),
    u"" QT_TRANSLATE_NOOP("dw", "anteilig")};
inline constexpr QStringView kTipKind = u"" QT_TRANSLATE_NOOP(
    "dw", "fest: bleibt, wie entworfen; am Rand: hält den Abstand zum rechten oder unteren Rand; mittig: hält den "
          "Abstand zur Mitte; anteilig: wächst und schrumpft im Verhältnis zum Fenster oder Container.");
inline constexpr QStringView kTipKindSigns =
    u"" QT_TRANSLATE_NOOP("dw", "→ am Rand, ↔ mittig, ∝ anteilig; ohne Zeichen fest.");
// What each kind choice is for, as screen readers name it, in the order of
// the behaviour boxes (x, y, width, height).
inline constexpr std::array<QStringView, 4> kKindChoiceNames = {
    u"" QT_TRANSLATE_NOOP("dw", "Art von xPos"), u"" QT_TRANSLATE_NOOP("dw", "Art von yPos"),
    u"" QT_TRANSLATE_NOOP("dw", "Art von Breite"), u"" QT_TRANSLATE_NOOP("dw", "Art von Hoehe")};
inline QString StepKind(const QString& name) {
    return QCoreApplication::translate("dw", "Art bei %1").arg(name);
}
inline constexpr QStringView kTipXY = u"" QT_TRANSLATE_NOOP("dw", "Setzt X und Y Position dynamisch.");
inline constexpr QStringView kButtonSize = u"" QT_TRANSLATE_NOOP("dw", "Size");
inline constexpr QStringView kTipSize = u"" QT_TRANSLATE_NOOP("dw", "Setzt Breite und Hoehe auf dynamisch.");
inline constexpr QStringView kButtonNone = u"" QT_TRANSLATE_NOOP("dw", "Keine");
inline constexpr QStringView kTipNone = u"" QT_TRANSLATE_NOOP("dw", "Deselektiert alle Markierungen.");
inline constexpr QStringView kButtonSave = u"" QT_TRANSLATE_NOOP("dw", "Speichern");
inline constexpr QStringView kTipSave = u"" QT_TRANSLATE_NOOP("dw", "Speichert Projekt und/oder Resize Befehle");
inline constexpr QStringView kButtonQuit = u"" QT_TRANSLATE_NOOP("dw", "Beenden");
inline constexpr QStringView kTipQuit = u"" QT_TRANSLATE_NOOP("dw", "Das Programm beenden.");
inline constexpr QStringView kButtonLoadProject = u"" QT_TRANSLATE_NOOP("dw", "Projekt laden");
inline constexpr QStringView kTipLoadProject = u"" QT_TRANSLATE_NOOP("dw", "Eine Projekt Datei laden.");
inline constexpr QStringView kButtonImportForm = u"" QT_TRANSLATE_NOOP("dw", "Import Form");
inline constexpr QStringView kTipImportForm =
    u"" QT_TRANSLATE_NOOP("dw", "Eine FormDesinger Datei laden, von jeder Form Designer Version ab 5.0.");
inline constexpr QStringView kPathLineForm = u"" QT_TRANSLATE_NOOP("dw", "Aktuelle FormDesinger Datei:");
inline constexpr QStringView kPathLineProject = u"" QT_TRANSLATE_NOOP("dw", "Aktuelle Projekt Datei:");
inline constexpr QStringView kButtonPreview = u"" QT_TRANSLATE_NOOP("dw", "Vorschau");
inline constexpr QStringView kFrameBehaviour = u"" QT_TRANSLATE_NOOP("dw", "Gadget verhalten festlegen");
inline constexpr QStringView kFrameSave = u"" QT_TRANSLATE_NOOP("dw", "Speichern");
inline constexpr QStringView kFrameLoad = u"" QT_TRANSLATE_NOOP("dw", "Laden");
inline constexpr QStringView kFrameMisc = u"" QT_TRANSLATE_NOOP("dw", "Diverses");
inline constexpr QStringView kFrameInfo = u"" QT_TRANSLATE_NOOP("dw", "Informationen");
inline constexpr QStringView kCaptionXPos = u"" QT_TRANSLATE_NOOP("dw", "xPos dynamisch");
inline constexpr QStringView kCaptionYPos = u"" QT_TRANSLATE_NOOP("dw", "yPos dynamisch");
inline constexpr QStringView kCaptionWidth = u"" QT_TRANSLATE_NOOP("dw", "Breite dynamisch");
inline constexpr QStringView kCaptionHeight = u"" QT_TRANSLATE_NOOP("dw", "Hoehe dynamisch");
inline constexpr QStringView kCaptionSaveProject = u"" QT_TRANSLATE_NOOP("dw", "Projekt speichern");
inline constexpr QStringView kCaptionSaveCommands = u"" QT_TRANSLATE_NOOP("dw", "Resize Befehle speichern");
inline constexpr QStringView kCaptionKeepOutput = u"" QT_TRANSLATE_NOOP("dw", "Ausgabe aktuell halten");
inline constexpr QStringView kTipKeepOutput = u"" QT_TRANSLATE_NOOP(
    "dw", "Schreibt die Resize Befehle jedes Mal neu in die zuletzt gespeicherte Datei, sobald die Form Datei sich "
          "ändert. Das Projekt merkt sich Datei und Häkchen.");
inline QString TipKeepOutputTo(const QString& file) {
    return Tr(kTipKeepOutput) + u' ' + QCoreApplication::translate("dw", "Zuletzt gespeichert: %1").arg(file);
}
// The status line after the statements were written again for a changed form.
inline QString OutputKeptCurrent(const QString& file) {
    return QCoreApplication::translate("dw", "Resize Befehle neu geschrieben: %1").arg(file);
}

// The preview.
inline constexpr QStringView kPreviewTitle =
    u"" QT_TRANSLATE_NOOP("dw", "Vorschau - ");  // followed by the form file's name
inline constexpr QStringView kOriginalSize = u"" QT_TRANSLATE_NOOP("dw", "Originalgröße");
inline constexpr QStringView kTipOriginalSize =
    u"" QT_TRANSLATE_NOOP("dw", "Die Vorschau wieder auf die Fenstergröße der Form setzen.");
inline constexpr QStringView kNoWindowSize = u"" QT_TRANSLATE_NOOP(
    "dw", "Fenstergröße der Form fehlt oder ist keine Zahl größer als 0: Startgröße umfasst alle Gadgets");
// In the preview's bar while a newer smallest size is being found: the size
// shown is the last one found; in the status line while the suggestion is.
inline constexpr QStringView kComputing = u"" QT_TRANSLATE_NOOP("dw", "wird berechnet…");
// In the status line while files the user chose to save are still being written.
inline constexpr QStringView kSaving = u"" QT_TRANSLATE_NOOP("dw", "wird gespeichert…");
inline QString WindowSizeLimited(int side) {
    return QCoreApplication::translate("dw", "Fenstergröße der Form auf %1 begrenzt").arg(side);
}
inline QString PreviewSize(int width, int height) {
    return QStringLiteral("%1 × %2").arg(width).arg(height);
}
inline QString ProblemCount(int count) {
    return count == 0 ? QCoreApplication::translate("dw", "Keine Probleme")
                      : QCoreApplication::translate("dw", "Probleme: %1").arg(count);
}
inline constexpr QStringView kNoWidth = u"" QT_TRANSLATE_NOOP("dw", "Breite ist 0 oder negativ");
inline constexpr QStringView kNoHeight = u"" QT_TRANSLATE_NOOP("dw", "Höhe ist 0 oder negativ");
inline constexpr QStringView kOutside = u"" QT_TRANSLATE_NOOP("dw", "Ragt aus dem Fenster heraus");
inline constexpr QStringView kOutsideParent = u"" QT_TRANSLATE_NOOP("dw", "Ragt aus seinem Container heraus");
inline QString PlacedBySplitter(const QString& splitter) {
    return QCoreApplication::translate(
               "dw", "Der Splitter %1 platziert dieses Gadget; Markierungen werden dafür nicht geschrieben.")
        .arg(splitter);
}
// Shown on both gadgets of a pair, so it says nothing about which one lies on top.
inline QString NowOverlaps(const QString& name) {
    return QCoreApplication::translate("dw", "Überlappt jetzt „%1“").arg(name);
}
inline QString AndMoreGadgets(int count) {
    return count == 1 ? QCoreApplication::translate("dw", " und 1 weiteres Gadget")
                      : QCoreApplication::translate("dw", " und %1 weitere Gadgets").arg(count);
}
inline QString GadgetGeometry(int x, int y, int width, int height) {
    return QCoreApplication::translate("dw", "x %1, y %2, Breite %3, Höhe %4").arg(x).arg(y).arg(width).arg(height);
}

// The manual window.
inline constexpr QStringView kManualTitle = u"" QT_TRANSLATE_NOOP("dw", "Dehnwerk - Anleitung");
inline constexpr QStringView kManualBack = u"" QT_TRANSLATE_NOOP("dw", "Zurück");
inline constexpr QStringView kManualForward = u"" QT_TRANSLATE_NOOP("dw", "Vor");
inline constexpr QStringView kManualContents = u"" QT_TRANSLATE_NOOP("dw", "Inhalt");

// The info window: its lines, indented with blanks as the window shows them.
inline constexpr QStringView kInfoTitle = u"" QT_TRANSLATE_NOOP("dw", "Dehnwerk Info");
inline QStringList InfoLines() {
    return {
        QString(34, u' ') + QStringLiteral("Dehnwerk Version ") + kSpacedVersion.toString(),
        QString(37, u' ') + QCoreApplication::translate("dw", "(c) 2026 die Dehnwerk-Entwickler"),
        QStringLiteral("  "),
        // The licence in full: it grants use and passing on, nothing more, so the line names no more.
        QCoreApplication::translate("dw", "Dehnwerk %1 dürfen Sie kostenlos nutzen und weitergeben, ohne jede Gewähr.")
            .arg(kSpacedVersion),
    };
}

}  // namespace dw::texts
